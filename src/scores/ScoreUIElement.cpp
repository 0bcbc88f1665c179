#include "scores/ScoreUIElement.h"

namespace fs {

void ScoreUIElement::SetData(const std::string& name, std::int32_t value) {
    if (UIText* t = score.get()) t->text = std::to_string(value);
    if (UIText* t = playerName.get()) t->text = name;
}

void ScoreUIElement::SetHighlighted(bool on) {
    highlighted_ = on;
    if (UIImage* b = background.get()) b->color = on ? highlightColor : normalColor;
    if (GameObject* m = newMark.get()) m->SetActive(on);
}

} // namespace fs

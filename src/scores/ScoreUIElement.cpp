/*
 * Fills one score row with its number and display-ready name, and switches the row's highlight.
 * Each widget reference is optional: an unset one is skipped.
 */
#include "scores/ScoreUIElement.h"

#include "scores/ShownName.h"

namespace fs {

void ScoreUIElement::SetData(const std::string& name, std::int32_t value) {
    if (UIText* t = score.get()) t->text = std::to_string(value);
    if (UIText* t = playerName.get()) t->text = ShownName(name);
}

void ScoreUIElement::SetHighlighted(bool on) {
    // Kept apart from the widgets, so highlighted() answers correctly even for a row without
    // background or mark.
    highlighted_ = on;
    if (UIImage* b = background.get()) b->color = on ? highlightColor : normalColor;
    if (GameObject* m = newMark.get()) m->SetActive(on);
}

} // namespace fs

#include "scores/ScoreUIElement.h"

#include "scores/ShownName.h"

namespace fs {

void ScoreUIElement::SetData(const std::string& name, std::int32_t value) {
    if (UIText* t = score.get()) t->text = std::to_string(value);
    if (UIText* t = playerName.get()) t->text = ShownName(name);
}

} // namespace fs

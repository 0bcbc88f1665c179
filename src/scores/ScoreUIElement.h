// One row of the scores list: the entry's name and score. It sits on the root of the
// row template that ScoresPanel copies once per entry. The row of the score entered last
// is marked: a warmer ground and a star before the name (not the colour alone).
//
//   row.GetComponent<ScoreUIElement>()->SetData("Ana", 120);
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

#include <cstdint>
#include <string>

namespace fs {

class ScoreUIElement : public Behaviour {
public:
    Ref<UIText> playerName;
    Ref<UIText> score;
    Ref<UIImage> background;
    Ref<GameObject> newMark;
    Color normalColor{1, 1, 1, 0.55f};
    Color highlightColor{1, 0.82f, 0.35f, 1};

    // The name exactly as typed; the score as a plain decimal number.
    void SetData(const std::string& name, std::int32_t value);
    void SetHighlighted(bool on);
    bool highlighted() const { return highlighted_; }

private:
    bool highlighted_ = false;
};

} // namespace fs

// One row of the scores list: the entry's name and score. It sits on the root of the
// row template that ScoresPanel copies once per entry.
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

    // The name exactly as typed; the score as a plain decimal number.
    void SetData(const std::string& name, std::int32_t value);
};

} // namespace fs

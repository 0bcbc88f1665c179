// The end-of-game panel: orders served, satisfaction, final score; replay or quit.
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

#include <cstdint>

namespace fs {

class EndGameUI : public Behaviour {
public:
    Ref<UIText> textOrdersCount;
    Ref<UIText> textSatisfaction;
    Ref<UIText> textFinalScore;

    void Enable(bool on) { gameObject().SetActive(on); }
    void SetStats(std::int32_t ordersNo, std::int32_t satisfaction, std::int32_t score);
    void ReplayGame();
    void QuitToMenu();
};

} // namespace fs

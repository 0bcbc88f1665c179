// Offers the name entry on the end panel only when it means something: the game's final
// score would enter its table (never after a relaxed game), and only once per ended game.
// It shows or hides the end panel's name button when a game ends; the button hides again
// as soon as the player opens the name entry with it.
//
//   auto& offer = holder.AddComponent<NameEntryOffer>();
//   offer.offerButton = endPanelNameButton;        // its click calls OpenNameEntry
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class NameEntryOffer : public Behaviour {
public:
    Ref<GameObject> offerButton;

    void Awake() override;
    void OnDestroy() override;
    void Game_onGameEnded();
    void OpenNameEntry();
    // Whether the score of the game just ended would enter its table.
    static bool ScoreQualifies();
};

} // namespace fs

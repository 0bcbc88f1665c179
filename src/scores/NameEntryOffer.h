// Offers the name entry on the end panel only when it means something: the game's final
// score would enter its table (never after a relaxed game), and only once per ended game.
// It shows or hides the end panel's name button when a game ends; the button hides while
// the name entry is open and stays hidden once a name is submitted. A player who closes
// the entry without submitting finds the button again; one who submits sees a short
// confirmation in its place.
//
//   auto& offer = holder.AddComponent<NameEntryOffer>();
//   offer.offerButton = endPanelNameButton;        // its click calls OpenNameEntry
//   offer.enterNamePanel = panel;                  // its cancel calls CancelNameEntry
#pragma once

#include "engine/Behaviour.h"

namespace fs {

class NameEntryOffer : public Behaviour {
public:
    Ref<GameObject> offerButton;
    Ref<GameObject> enterNamePanel;
    Ref<GameObject> savedNotice; // on the end panel, where the offer was

    void Awake() override;
    void OnDestroy() override;
    void Game_onGameEnded();
    void OpenNameEntry();
    void CancelNameEntry();
    // Bound after the submit itself: the name went in.
    void NameSubmitted();
    // Whether the score of the game just ended would enter its table.
    static bool ScoreQualifies();
};

} // namespace fs

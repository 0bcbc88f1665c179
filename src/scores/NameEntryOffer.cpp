/*
 * Ties the end panel's name button to the moment a game ends. The game-ended event sets the button
 * by ScoreQualifies and clears the saved notice; from there OpenNameEntry hides the button,
 * CancelNameEntry brings it back, and NameSubmitted shows the notice instead.
 */
#include "scores/NameEntryOffer.h"

#include "adventure/Adventure.h"
#include "game/Game.h"
#include "game/GameStats.h"
#include "game/Relaxed.h"
#include "scores/ScoresPanel.h"

namespace fs {

void NameEntryOffer::Awake() {
    Game::onGameEnded.Add(Delegate<>::Bind<&NameEntryOffer::Game_onGameEnded>(this));
    if (GameObject* b = offerButton.get()) b->SetActive(false);
    if (GameObject* n = savedNotice.get()) n->SetActive(false);
}

void NameEntryOffer::OnDestroy() {
    // Takes off the delegate added in Awake by binding the same method and object again; left on,
    // the event would still call into this object after its destruction.
    Game::onGameEnded.Remove(Delegate<>::Bind<&NameEntryOffer::Game_onGameEnded>(this));
}

bool NameEntryOffer::ScoreQualifies() {
    const ScoresPanel* panel = ScoresPanel::instance.get();
    // Without a scores panel there is no table to enter, so nothing is offered.
    if (!panel) return false;
    const std::int32_t score = GameStats::GetFinalScore();
    if (Adventure::isEnabled) return panel->IsNewAdventureScore(score);
    return !Relaxed::IsEnabled && panel->IsNewClassicScore(score);
}

void NameEntryOffer::Game_onGameEnded() {
    if (GameObject* b = offerButton.get()) b->SetActive(ScoreQualifies());
    if (GameObject* n = savedNotice.get()) n->SetActive(false);
}

void NameEntryOffer::NameSubmitted() {
    if (GameObject* n = savedNotice.get()) n->SetActive(true);
}

void NameEntryOffer::OpenNameEntry() {
    if (GameObject* b = offerButton.get()) b->SetActive(false);
    Game::OpenEnterNamePanel();
}

void NameEntryOffer::CancelNameEntry() {
    if (GameObject* panel = enterNamePanel.get()) panel->SetActive(false);
    if (GameObject* b = offerButton.get()) b->SetActive(true);
}

} // namespace fs

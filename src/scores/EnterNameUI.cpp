/*
 * Takes a typed name to the score table of the game just played. OnEnterNameValueChanged copies
 * each edit of the field into playerName and unlocks the submit button while it isn't empty;
 * SubmitScore reads that copy, not the field, and hides the panel even when no ScoresPanel exists.
 */
#include "scores/EnterNameUI.h"

#include "adventure/Adventure.h"
#include "engine/EscapedText.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "game/GameStats.h"
#include "game/Relaxed.h"
#include "scores/ScoresPanel.h"

namespace fs {

void EnterNameUI::Awake() {
    if (UIButton* b = submitButton.get()) b->interactable = false;
}

void EnterNameUI::OnEnable() {
    if (UIInputField* f = inputName.get()) Input::FocusField(*f);
}

void EnterNameUI::OnEnterNameValueChanged(const std::string& name) {
    playerName = name;
    // The name itself stays as typed; only its log line is made safe.
    Log::Write("Name changed: " + Escaped(playerName));
    if (UIButton* b = submitButton.get()) b->interactable = !playerName.empty();
}

void EnterNameUI::SubmitScore() {
    if (ScoresPanel* panel = ScoresPanel::instance.get()) {
        // Adventure is tested first, so the relaxed flag counts only outside adventure;
        // NameEntryOffer::ScoreQualifies decides in the same order.
        if (Adventure::isEnabled)
            panel->AddNewAdventureScore(playerName, GameStats::GetFinalScore());
        else if (!Relaxed::IsEnabled)
            panel->AddNewClassicScore(playerName, GameStats::GetFinalScore());
    }
    gameObject().SetActive(false);
}

} // namespace fs

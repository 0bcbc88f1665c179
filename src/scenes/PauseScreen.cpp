#include "scenes/PauseScreen.h"

#include "game/InGameUI.h"
#include "localization/LanguageManager.h"
#include "scenes/UiFactory.h"

namespace fs {

namespace {
// Over the screens' canvas, so that nothing another screen later adds to the in-game
// interface (a shop button, a counter) can be drawn over the pause panel or pressed
// through it.
constexpr int kPauseCanvasOrder = 20;
} // namespace

void BuildPauseScreen(GameObject& inGameUI) {
    auto& ui = inGameUI.AddComponent<InGameUI>();

    // Small and high enough to leave the price over the rail's last plate clear.
    GameObject& pauseButton =
        ui::Panel(inGameUI, "PauseButton", {870, 480}, {96, 96}, {1, 1, 1, 1}, "Sprites/UI/pause");
    ui::KeepToEdge(pauseButton, {1, 1});
    pauseButton.AddComponent<UIButton>().onClick.Add(
        Delegate<>::Bind<&InGameUI::PauseGamePressed>(&ui));
    ui::Feel(pauseButton);

    GameObject& panel = ui::ModalPanel(inGameUI, "PausePanel", {800, 560});
    panel.SetActive(false);
    panel.AddComponent<fs::Canvas>().sortOrder = kPauseCanvasOrder;
    ui.gamePausedPanelObj = panel;
    ui::TextLabel(panel, "Title", "pause_title", {0, 180}, {700, 110}, 80);
    ui::Button(panel, "Resume", "pause_resume", {0, 10}, {480, 120},
               Delegate<>::Bind<&InGameUI::ResumeGame>(&ui));
    ui::Button(panel, "QuitToMenu", "pause_quit", {0, -160}, {480, 120},
               Delegate<>::Bind<&InGameUI::AskToQuit>(&ui));

    // Asked once before a running game is thrown away; staying is the way back.
    GameObject& question = ui::ModalPanel(panel, "QuitQuestion", {760, 400});
    question.SetActive(false);
    question.AddComponent<fs::Canvas>().sortOrder = kPauseCanvasOrder + 1;
    ui.quitQuestionObj = question;
    // Room for two lines: some languages wrap the question.
    ui::TextLabel(question, "Prompt", "pause_quit_prompt", {0, 85}, {700, 150}, 56);
    // Leaving is read first: on the left, or on the right in a right-to-left language.
    const float first = LanguageManager::RightToLeft() ? 180.0f : -180.0f;
    ui::Button(question, "LeaveGame", "pause_quit_leave", {first, -90}, {320, 120},
               Delegate<>::Bind<&InGameUI::QuitToMenuPressed>(&ui));
    ui::Button(question, "StayInGame", "pause_quit_stay", {-first, -90}, {320, 120},
               Delegate<>::Bind<&InGameUI::CancelQuit>(&ui));
}

} // namespace fs

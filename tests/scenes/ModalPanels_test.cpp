// Modal screens take every press: whatever lies beneath them — a menu button, a drawer,
// the pause button — is never pressed through them, on the card or beside it.
#include "engine/Platform.h"
#include "support/KitchenHarness.h"

#include <functional>

namespace fs {
namespace {

enum class Modal { None, ModePanel, PausePanel, EndPanel };

struct ModalCase {
    const char* name;
    Modal modal;
    const char* beneath; // a button of a screen under the modal, or a kitchen object
    bool kitchen;
};

class ModalPanels : public ::testing::TestWithParam<ModalCase>, public testing::KitchenHarness {
public:
    ModalPanels() { Platform::ResetQuit(); }
    ~ModalPanels() override { Platform::ResetQuit(); }

    void Open(Modal modal) {
        TickSeconds(0.2);
        if (modal == Modal::ModePanel || GetParam().kitchen) TapWidget("NewGame");
        if (GetParam().kitchen) TapWidget("Classic");
        if (modal == Modal::PausePanel) TapWidget("PauseButton");
        if (modal == Modal::EndPanel) Game::GameEnded(); // the kitchen runs on behind it
    }
    Vector2 PointOf(const std::string& name) {
        if (!GetParam().kitchen || name == "PauseButton") return ScreenPointOf(name);
        return Screen::WorldToScreen(Object(name).transform.position());
    }
};

TEST_P(ModalPanels, NothingBeneathIsPressed) {
    const ModalCase& c = GetParam();
    Open(c.modal);
    const bool pausedBefore = Game::gameplayPaused;
    headless->Press(PointOf(c.beneath));
    Tick();
    GameObject* pressed = engine->input().pressedObject();
    headless->Release();
    Tick();
    if (c.modal == Modal::None) {
        // The control: without a modal the same spot does press the object beneath.
        EXPECT_TRUE(pressed || Platform::quitRequested() || Game::gameplayPaused) << c.beneath;
        return;
    }
    EXPECT_EQ(pressed, nullptr) << c.beneath;
    EXPECT_FALSE(Platform::quitRequested());
    EXPECT_EQ(Game::gameplayPaused, pausedBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ModalPanels,
    ::testing::Values(ModalCase{"MenuExitAlone", Modal::None, "Exit", false},
                      ModalCase{"MenuExitUnderTheModePanel", Modal::ModePanel, "Exit", false},
                      ModalCase{"DrawerAlone", Modal::None, "Drawer_Meat", true},
                      ModalCase{"DrawerUnderThePausePanel", Modal::PausePanel, "Drawer_Meat", true},
                      ModalCase{"DrawerUnderTheEndPanel", Modal::EndPanel, "Drawer_Meat", true},
                      ModalCase{"PauseButtonAlone", Modal::None, "PauseButton", true},
                      ModalCase{"PauseButtonUnderTheEndPanel", Modal::EndPanel, "PauseButton",
                                true}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace fs

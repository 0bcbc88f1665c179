/*
 * Builds the game's objects in one pass and wires them to each other by reference. The language
 * service comes first, then camera and sounds, the canvas screens, the adventure service, the
 * playing field and the game object that ties them together. The screen builder hands its objects
 * to the later steps through a small struct of pointers. Several objects are switched off while
 * they are filled in, so moving a SetActive call changes what a component finds when it wakes.
 */
#include "scenes/GameScene.h"

#include "adventure/Adventure.h"
#include "audio/GameSounds.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "game/CameraFixedWidth.h"
#include "game/EndGameUI.h"
#include "game/Game.h"
#include "game/MainMenu.h"
#include "game/NewGamePanel.h"
#include "game/Relaxed.h"
#include "game/TapToDeselect.h"
#include "localization/LanguageManager.h"
#include "localization/LanguagePair.h"
#include "scenes/AdvertBreak.h"
#include "scenes/CounterIcons.h"
#include "scenes/HelpChefScreens.h"
#include "scenes/KitchenLayout.h"
#include "scenes/MenuBackdrop.h"
#include "scenes/ModeFromCommandLine.h"
#include "scenes/PauseScreen.h"
#include "scenes/ScoreScreens.h"
#include "scenes/SettingsScreen.h"
#include "scenes/ShopScreen.h"
#include "scenes/SocialScreens.h"
#include "scenes/SoundSources.h"
#include "scenes/SoundSwitch.h"
#include "scenes/TutorialScreens.h"
#include "scenes/UiFactory.h"

namespace fs {

namespace {
constexpr Color kPanel{1.0f, 0.95f, 0.85f, 0.96f};

void AddLanguageService(World& world) {
    GameObject& o = world.CreateObject("LanguageManager");
    // Switched off so that the component wakes only when its languages and fonts are set; active
    // from the start, it would load before they were there.
    o.SetActive(false);
    auto& lm = o.AddComponent<LanguageManager>();
    lm.useDeviceLanguage = true;
    using L = DeviceLanguage;
    // Every language that has a file, in the table's order: adding a language is one row there.
    lm.supportedLanguages.clear();
    for (const auto& [language, tag] : LanguagePair::languageTags())
        lm.supportedLanguages.push_back(language);
    lm.defaultFont = Font{"DejaVu Sans"};
    // DejaVu Sans has no Chinese, Japanese or Korean glyphs, so these languages are given a font
    // that does.
    lm.specialFonts = {FontCategory{
        Font{"WenQuanYi Micro Hei"},
        {L::Chinese, L::ChineseTraditional, L::ChineseSimplified, L::Japanese, L::Korean}}};
    o.SetActive(true); // loads the language file now, before any text asks for it
}

// What BuildScreens hands on for wiring. The pointers own nothing, and all of them are set when it
// returns, so the caller uses them without a null check.
struct Screens {
    GameObject* menu = nullptr;
    GameObject* newGamePanel = nullptr;
    NewGamePanel* panel = nullptr;
    GameObject* inGame = nullptr;
    EndGameUI* endGame = nullptr;
    GameObject* enterName = nullptr;
    GameObject* creditPanel = nullptr;
    UIText* creditLabel = nullptr;
};

Screens BuildScreens(World& world) {
    Screens s;
    GameObject& canvas = ui::Canvas(world, "Screens", 10);
    // The widest card (the shop) and the tallest (the scores) are always seen whole.
    canvas.GetComponent<Canvas>()->safeSize = {1560, 1000};

    GameObject& menu = world.CreateObject("MainMenu", &canvas);
    menu.SetActive(false); // until its sound switch is set up
    s.menu = &menu;
    BuildMenuBackdrop(menu);
    // Label is given the words themselves, while TextLabel and Button take a language key; the
    // title is therefore not translated.
    ui::Label(menu, "Title", "Frying Station", {0, 330}, {1400, 160}, 120, {1, 0.9f, 0.6f, 1});
    auto& mainMenu = menu.AddComponent<MainMenu>();
    ui::Button(menu, "NewGame", "menu_new_game", {0, 110}, {560, 120},
               Delegate<>::Bind<&MainMenu::PressNewGame>(&mainMenu));
    ui::Button(menu, "Scores", "menu_scores", {0, -30}, {560, 120},
               Delegate<>::Bind<&MainMenu::PressScores>(&mainMenu));
    // The buttons step down by 140, from 110 to -30; the place at -170 is left free here, and Exit
    // takes the next one at -310.
    ui::Button(menu, "Exit", "menu_exit", {0, -310}, {560, 120},
               Delegate<>::Bind<&MainMenu::PressExit>(&mainMenu));
    BuildSoundSwitch(menu, mainMenu);
    BuildSettingsScreen(canvas, menu, mainMenu);
    menu.SetActive(true);

    // Tall enough to cover the menu's title whole: a title cut by the card's edge reads
    // as part of the panel.
    GameObject& panelObj = ui::ModalPanel(canvas, "NewGamePanel", {1140, 880});
    panelObj.SetActive(false);
    auto& panel = panelObj.AddComponent<NewGamePanel>();
    s.newGamePanel = &panelObj;
    // Set after the menu was activated above, so code that runs during that activation does not
    // have the panel yet.
    mainMenu.newGamePanelObj = panelObj;
    s.panel = &panel;
    ui::TextLabel(panelObj, "Title", "mode_title", {0, 338}, {800, 96}, 62);
    // Each mode with a line or two under it on what sets it apart.
    constexpr Vector2 kModeButton{520, 106}, kAbout{1040, 76};
    struct Mode {
        const char* name;
        const char* key;
        float y;
        Delegate<> press;
    };
    // Each row makes a button and a text whose name and key are derived from it: the first gives
    // Classic with mode_classic at 232, and ClassicAbout with mode_classic_about at 137. Rows are
    // 175 apart. The last text ends at -251 and Back begins at -287, so a fourth mode needs a
    // tighter spacing or a taller card.
    for (const Mode& m : {Mode{"Classic", "mode_classic", 232,
                               Delegate<>::Bind<&NewGamePanel::PressClassic>(&panel)},
                          Mode{"Relaxed", "mode_relaxed", 57,
                               Delegate<>::Bind<&NewGamePanel::PressRelaxed>(&panel)},
                          Mode{"Adventure", "mode_adventure", -118,
                               Delegate<>::Bind<&NewGamePanel::PressAdventure>(&panel)}}) {
        ui::Button(panelObj, m.name, m.key, {0, m.y}, kModeButton, m.press);
        ui::TextLabel(panelObj, std::string(m.name) + "About", std::string(m.key) + "_about",
                      {0, m.y - 95}, kAbout, 28);
    }
    ui::Button(panelObj, "Back", "mode_back", {0, -335}, {360, 96},
               Delegate<>::Bind<&NewGamePanel::PressBack>(&panel));

    GameObject& inGame = world.CreateObject("InGameUI", &canvas);
    inGame.SetActive(false);
    s.inGame = &inGame;
    GameObject& credit =
        ui::Panel(inGame, "CreditPanel", {-760, 480}, {360, 90}, kPanel, "Sprites/UI/panel");
    ui::KeepToEdge(credit, {-1, 1});
    s.creditPanel = &credit;
    s.creditLabel = &ui::Label(credit, "Credit", "", {0, 0}, {340, 80}, 48);
    // Must come after the label above: it looks for a text under the panel and shifts it from 0 to
    // 36 to make room for the coins. Called earlier, it would find none and the sum would stay
    // centred.
    BuildCreditIcon(credit);
    BuildPauseScreen(inGame);
    inGame.AddComponent<TapToDeselect>();

    // Under the figures, room for the name entry's button and the rating offer, one above
    // the other, before the two answers.
    GameObject& endObj = ui::ModalPanel(canvas, "EndGamePanel", {900, 900});
    endObj.SetActive(false);
    auto& end = endObj.AddComponent<EndGameUI>();
    s.endGame = &end;
    ui::TextLabel(endObj, "Title", "end_game_over", {0, 348}, {800, 100}, 72);
    // Captions wide enough for the longest language; the numbers beside them are short.
    ui::TextLabel(endObj, "OrdersCaption", "end_orders", {-150, 232}, {520, 80}, 44);
    ui::TextLabel(endObj, "SatisfactionCaption", "end_satisfaction", {-150, 147}, {520, 80}, 44);
    ui::TextLabel(endObj, "ScoreCaption", "end_score", {-150, 62}, {520, 80}, 44);
    // Each number shares its caption's height. Captions reach from -410 to 110 and numbers from
    // 140 to 380, which leaves a gap of 30 and stays within the card's half width of 450.
    end.textOrdersCount = ui::Label(endObj, "Orders", "0", {260, 232}, {240, 80}, 52);
    end.textSatisfaction = ui::Label(endObj, "Satisfaction", "0 %", {260, 147}, {240, 80}, 52);
    end.textFinalScore = ui::Label(endObj, "Score", "0", {260, 62}, {240, 80}, 52);
    // The score row ends at 22 and these buttons begin at -250; the band between them is the room
    // kept for the name entry and the rating offer.
    ui::Button(endObj, "Replay", "end_replay", {-200, -305}, {340, 110},
               Delegate<>::Bind<&EndGameUI::ReplayGame>(&end));
    ui::Button(endObj, "Quit", "end_quit", {200, -305}, {340, 110},
               Delegate<>::Bind<&EndGameUI::QuitToMenu>(&end));

    // Only the bare card is made here; BuildGameScene passes it to BuildScoreScreens and later to
    // Game.
    GameObject& enterName = ui::ModalPanel(canvas, "EnterNamePanel", {900, 600});
    enterName.SetActive(false);
    s.enterName = &enterName;
    BuildShopScreen(canvas, credit);
    return s;
}
} // namespace

void BuildGameScene(World& world, const SceneOptions& options) {
    AddLanguageService(world);

    GameObject& cam = world.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    // Half the height in view, so 13.6 world units in all. The helper chef's screen converts field
    // units to canvas units with 1080 / 13.6, so its rail strip must be worked out again if this
    // changes.
    cam.AddComponent<Camera>().orthographicSize = 6.8f;
    cam.AddComponent<CameraFixedWidth>();

    BuildGameSounds(world);
    world.CreateObject("Relaxed").AddComponent<Relaxed>();

    Screens screens = BuildScreens(world);
    BuildScoreScreens(*screens.menu, screens.endGame->gameObject(), *screens.enterName);
    BindAdvertBreak(screens.endGame->gameObject());
    BuildSocialScreens(world, *screens.menu, screens.endGame->gameObject());

    GameObject& adventureObj = world.CreateObject("Adventure");
    // The credit panel and its label come from BuildScreens, which must therefore run first; both
    // are set before Adventure wakes.
    adventureObj.SetActive(false);
    auto& adventure = adventureObj.AddComponent<Adventure>();
    adventure.creditPanel = screens.creditPanel;
    adventure.creditLabel = screens.creditLabel;
    adventureObj.SetActive(true);

    // The playing field is shown only during a game; the order rail lives under it so
    // that it never runs in the menu. The kitchen lets it start once before hiding it.
    GameObject& field = world.CreateObject("PlayingField");
    field.SetActive(false);
    BuildKitchen(world, field);
    // BuildKitchen leaves the field active for its warm-up, so an object added to it from here on
    // wakes at once unless it is switched off first, as the chef's own object is.
    BuildHelpChef(world, field, *screens.inGame);

    GameObject& gameObj = world.CreateObject("Game");
    // Stays off until the field and all four screens are assigned. A further reference that Game
    // needs on waking belongs before the activation below.
    gameObj.SetActive(false);
    auto& game = gameObj.AddComponent<Game>();
    game.gameMainObject = field;
    game.menuUIObject = screens.menu;
    game.inGameUIObject = screens.inGame;
    game.endGameUIPanel = screens.endGame;
    game.enterNamePanel = screens.enterName;
    gameObj.SetActive(true);

    // The field did not exist when the panel was built, so these are filled in late. That works
    // because the panel was switched off before its component was added.
    screens.panel->mainMenuObject = screens.menu;
    screens.panel->gameRootObject = field;
    BuildTutorialScreens(world);

    // With no mode given, no starter is made. This object is active from the moment it is created,
    // so its fields are set only after the component is added; they are there for its Start, not
    // for anything that runs while it is being added.
    if (!options.mode.empty()) {
        auto& starter =
            world.CreateObject("ModeFromCommandLine").AddComponent<ModeFromCommandLine>();
        starter.mode = options.mode;
        starter.delay = options.modeStartDelay;
        starter.newGamePanelObj = screens.newGamePanel;
        starter.panel = screens.panel;
    }
    // Comes last, when the sounds, screens and field that a setting may touch have been built.
    ApplyStoredSettings();
}

} // namespace fs

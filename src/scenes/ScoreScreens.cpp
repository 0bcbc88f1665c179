#include "scenes/ScoreScreens.h"

#include "engine/SocialService.h"
#include "engine/UILayout.h"
#include "game/Game.h"
#include "game/MainMenu.h"
#include "localization/LanguageManager.h"
#include "scenes/BackKeyClick.h"
#include "scenes/ShowObjectButton.h"
#include "scenes/UiFactory.h"
#include "scores/EnterNameUI.h"
#include "scores/NameEntryOffer.h"
#include "scores/ScoreUIElement.h"
#include "scores/ScoresPanel.h"

namespace fs {

namespace {
// Sixteen characters hold any name a person gives in a kitchen and fit the list's column.
constexpr int kNameCharacters = 16;
constexpr Vector2 kListSize{1200, 560};
constexpr Vector2 kRowSize{1140, 60};
constexpr Color kInk{0.15f, 0.1f, 0.08f, 1};

GameObject& RowTemplate(GameObject& parent) {
    GameObject& row = ui::Panel(parent, "ScoreRow", {0, 0}, kRowSize, {1, 1, 1, 0.55f});
    row.SetActive(false);                               // a template never runs or shows itself
    row.GetComponent<UIImage>()->raycastTarget = false; // the list under it takes the drag
    auto& element = row.AddComponent<ScoreUIElement>();
    element.background = *row.GetComponent<UIImage>();
    element.normalColor = element.background->color;
    UIText& mark = ui::Label(row, "NewMark", "\u2605", {-540, 0}, {44, 56}, 40, kInk);
    mark.gameObject().SetActive(false);
    element.newMark = mark.gameObject();
    UIText& name = ui::Label(row, "Name", "", {-100, 0}, {820, 56}, 40, kInk);
    name.alignment = TextAnchor::MiddleLeft;
    UIText& score = ui::Label(row, "Score", "", {430, 0}, {240, 56}, 40, kInk);
    score.alignment = TextAnchor::MiddleRight;
    element.playerName = name;
    element.score = score;
    return row;
}

struct List {
    UIScrollView* view;
    GameObject* content;
};

List ScrollList(GameObject& parent, const std::string& name, Vector2 pos) {
    GameObject& frame = ui::Panel(parent, name, pos, kListSize, {0.98f, 0.9f, 0.75f, 1});
    auto& view = frame.AddComponent<UIScrollView>();
    GameObject& content = frame.world().CreateObject("Content", &frame);
    content.transform.localPosition = {0, kListSize.y / 2, 0}; // the rows hang from the top
    auto& layout = content.AddComponent<UIVerticalLayout>();
    layout.spacing = 6;
    layout.padding = 8;
    layout.scrollView = view;
    view.content = content;
    return {&view, &content};
}

GameObject& ScoresScreen(GameObject& canvas, ScoresPanel& panel) {
    GameObject& screen = ui::ModalPanel(canvas, "ScoresScreen", {1400, 980});
    screen.SetActive(false);
    GameObject& classicTitle =
        ui::TextLabel(screen, "ClassicTitle", "scores_classic", {0, 400}, {1200, 100}, 68)
            .gameObject();
    GameObject& adventureTitle =
        ui::TextLabel(screen, "AdventureTitle", "scores_adventure", {0, 400}, {1200, 100}, 68)
            .gameObject();
    ui::Button(screen, "ClassicTab", "mode_classic", {-260, 290}, {480, 96},
               Delegate<>::Bind<&ScoresPanel::ClassicPressed>(&panel));
    ui::Button(screen, "AdventureTab", "mode_adventure", {260, 290}, {480, 96},
               Delegate<>::Bind<&ScoresPanel::AdventurePressed>(&panel));
    const List classic = ScrollList(screen, "ClassicList", {0, -30});
    const List adventure = ScrollList(screen, "AdventureList", {0, -30});
    // A bar under the tab whose table is shown, in the gap between the tabs and the list.
    panel.classicTabMarker = ui::Panel(screen, "ClassicTabMarker", {-260, 245}, {440, 12}, kInk);
    panel.adventureTabMarker = ui::Panel(screen, "AdventureTabMarker", {260, 245}, {440, 12}, kInk);
    // Last, so it sits above the lists' rows wherever they have scrolled to.
    UIButton& back = ui::Button(screen, "Back", "scores_back", {0, -400}, {360, 100},
                                Delegate<>::Bind<&ScoresPanel::BackPressed>(&panel));
    screen.AddComponent<BackKeyClick>().button = back;

    panel.scoresScreenObj = screen;
    panel.classicPanel = classic.view;
    panel.classicPanelContainer = classic.content;
    panel.adventurePanel = adventure.view;
    panel.adventurePanelContainer = adventure.content;
    panel.classicTitle = classicTitle;
    panel.adventureTitle = adventureTitle;
    return screen;
}

void MenuButtons(GameObject& menu, GameObject& scoresScreen) {
    auto* mainMenu = menu.GetComponent<MainMenu>();
    if (!mainMenu) return;
    mainMenu->scoresPanelObj = scoresScreen;
    // The menu's Scores button shows our own tables.
    if (GameObject* scores = menu.FindChild("Scores")) {
        if (auto* button = scores->GetComponent<UIButton>()) {
            auto& open = scores->AddComponent<ShowObjectButton>();
            open.target = scoresScreen;
            button->onClick.Remove(Delegate<>::Bind<&MainMenu::PressScores>(mainMenu));
            button->onClick.Add(Delegate<>::Bind<&ShowObjectButton::Press>(&open));
        }
    }
    // The platform's own leaderboard, where there is one.
    UIButton& leaderboard =
        ui::Button(menu, "Leaderboard", "scores_leaderboard", {480, -30}, {360, 120},
                   Delegate<>::Bind<&MainMenu::PressScores>(mainMenu));
    // Smaller than a menu button's word, so a long name takes two lines inside the button.
    leaderboard.gameObject().GetComponentInChildren<UIText>(true)->fontSize = 40;
    leaderboard.gameObject().SetActive(SocialService::Current().available());
}

void NameEntry(GameObject& panelObj) {
    auto& entry = panelObj.AddComponent<EnterNameUI>();
    ui::TextLabel(panelObj, "Title", "name_title", {0, 200}, {800, 100}, 64);
    GameObject& fieldObj = ui::Panel(panelObj, "NameField", {0, 40}, {640, 100}, {1, 1, 1, 1},
                                     "Sprites/UI/input_field");
    auto& field = fieldObj.AddComponent<UIInputField>();
    field.characterLimit = kNameCharacters;
    field.textComponent = ui::Label(fieldObj, "Text", "", {0, 0}, {600, 90}, 48, kInk);
    UIText& hint = ui::TextLabel(fieldObj, "Placeholder", "name_placeholder", {0, 0}, {600, 90}, 44,
                                 {0.45f, 0.4f, 0.35f, 1});
    field.placeholder = hint;
    // A caret from the moment the panel opens: the field takes the keyboard then.
    UIText& caret = ui::Label(fieldObj, "Caret", "|", {0, 0}, {20, 90}, 48, kInk);
    caret.gameObject().SetActive(false);
    field.caret = caret;
    field.onValueChanged.Add(
        Delegate<const std::string&>::Bind<&EnterNameUI::OnEnterNameValueChanged>(&entry));
    UIButton& submit = ui::Button(panelObj, "Submit", "name_submit", {200, -170}, {360, 110},
                                  Delegate<>::Bind<&EnterNameUI::SubmitScore>(&entry));
    // Enter submits as the button does, and only when it could be pressed.
    field.onSubmit.Add(Delegate<>::Bind<&UIButton::Press>(&submit));
    entry.submitButton = submit;
    entry.inputName = field;
}

void OfferOnEndPanel(GameObject& holder, GameObject& endPanel, GameObject& enterNamePanel) {
    auto& offer = holder.AddComponent<NameEntryOffer>();
    UIButton& button = ui::Button(endPanel, "EnterName", "end_enter_name", {0, -40}, {520, 80},
                                  Delegate<>::Bind<&NameEntryOffer::OpenNameEntry>(&offer));
    offer.offerButton = button.gameObject();
    offer.enterNamePanel = enterNamePanel;
    // A short word where the offer was, once the name went in by button or Enter.
    UIText& saved =
        ui::TextLabel(endPanel, "NameSaved", "name_saved", {0, -40}, {700, 80}, 44, kInk);
    saved.gameObject().SetActive(false);
    offer.savedNotice = saved.gameObject();
    if (GameObject* submitObj = enterNamePanel.FindChild("Submit"))
        if (auto* submit = submitObj->GetComponent<UIButton>())
            submit->onClick.Add(Delegate<>::Bind<&NameEntryOffer::NameSubmitted>(&offer));
    // A way out without a name, by button or back key; the offer stands until a submit.
    UIButton& cancel = ui::Button(enterNamePanel, "Cancel", "name_cancel", {-200, -170}, {360, 110},
                                  Delegate<>::Bind<&NameEntryOffer::CancelNameEntry>(&offer));
    enterNamePanel.AddComponent<BackKeyClick>().button = cancel;
}
} // namespace

void BuildScoreScreens(GameObject& menu, GameObject& endPanel, GameObject& enterNamePanel) {
    GameObject& canvas = menu.parent() ? *menu.parent() : menu;
    // The tables are read when this holder comes alive, inside the scene's build: no name
    // can be submitted before that.
    GameObject& holder = canvas.world().CreateObject("ScoresPanel", &canvas);
    holder.SetActive(false);
    auto& panel = holder.AddComponent<ScoresPanel>();
    panel.rowTemplate = RowTemplate(holder);
    panel.nameCharacters = kNameCharacters;
    GameObject& screen = ScoresScreen(canvas, panel);
    MenuButtons(menu, screen);
    NameEntry(enterNamePanel);
    OfferOnEndPanel(holder, endPanel, enterNamePanel);
    holder.SetActive(true);
}

} // namespace fs

/*
 * Keeps two score tables in memory, mirrors them to the key-value store and draws one of them as
 * rows. On Awake the tables are filled with defaults, overlaid with stored values, sorted and
 * shown. A new score passes Qualifies, overwrites the lowest entry, then is sorted in, saved and
 * displayed through SetupScores and FillScrollView. Both tables must stay sorted from highest to
 * lowest between calls, because the last entry is taken as the one to beat and replace.
 */
#include "scores/ScoresPanel.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI.h"
#include "engine/UILayout.h"
#include "scores/ScoreUIElement.h"

#include <algorithm>

namespace fs {

Ref<ScoresPanel> ScoresPanel::instance;

namespace {
constexpr const char* kDefaultName = "Zestra";

// CompareTo is negative for the higher score, so the table runs downwards and back() is the lowest
// entry, which Qualifies and AddNewScore rely on.
void SortTable(std::vector<ScoreEntry>& table) {
    // Stable, so a run gives the same order of tied entries every time it is replayed.
    std::stable_sort(table.begin(), table.end(),
                     [](const ScoreEntry& a, const ScoreEntry& b) { return a.CompareTo(b) < 0; });
}

void SetShown(const Ref<GameObject>& o, bool shown) {
    if (GameObject* obj = o.get()) obj->SetActive(shown);
}

// For references to components: what is shown or hidden is the whole object that carries the
// component.
template <class T> void SetShown(const Ref<T>& c, bool shown) {
    if (T* comp = c.get()) comp->gameObject().SetActive(shown);
}
} // namespace

// InitScores must come before ReadSavedScores, since the size of the filled table decides how many
// stored positions are read and its entries serve as fallbacks.
void ScoresPanel::Awake() {
    instance = this;
    InitScores();
    ReadSavedScores();
    SetupScores(false);
}

void ScoresPanel::InitScores() {
    // Filled afresh, so a second call can never leave a table longer than scoresNo.
    classicScores.clear();
    adventureScores.clear();
    for (std::int32_t p = 0; p < scoresNo; ++p) {
        // Gives 1, 10, 20 and so on: with twenty entries p = 0 yields 1 rather than 0, and p = 19
        // yields 190. SortTables then turns the rising order round.
        const std::int32_t score = 10 * p < 10 ? 1 : 10 * p;
        classicScores.push_back({kDefaultName, score});
        adventureScores.push_back({kDefaultName, score});
    }
    SortTables();
}

void ScoresPanel::ReadTable(std::vector<ScoreEntry>& table, const std::string& nameKey,
                            const std::string& scoreKey, std::vector<std::string>& cut) {
    KeyValueStore& store = Engine::Current().store();
    for (std::size_t p = 0; p < table.size(); ++p) {
        const std::string position = std::to_string(p);
        // The entry already in the table is the default, so a position absent from the store keeps
        // its initial name and score.
        table[p].name = store.GetString(nameKey + position, table[p].name);
        table[p].score = store.GetInt(scoreKey + position, table[p].score);
        // A name nobody could type would be kept, rewritten at every save and laid out in
        // the list at full length.
        if (nameCharacters <= 0) continue;
        std::string kept = UIInputField::TruncateCharacters(
            table[p].name, static_cast<std::size_t>(nameCharacters));
        // Truncation only ever shortens, so an equal byte count means the name was within the
        // limit and needs no report.
        if (kept.size() == table[p].name.size()) continue;
        table[p].name = std::move(kept);
        cut.push_back(nameKey + position);
    }
}

void ScoresPanel::ReadSavedScores() {
    std::vector<std::string> cut;
    ReadTable(classicScores, classicKeyName, classicKeyScore, cut);
    ReadTable(adventureScores, advKeyName, advKeyScore, cut);
    if (!cut.empty())
        Log::Write("Stored names longer than " + std::to_string(nameCharacters) +
                   " characters were cut to that length: " + std::to_string(cut.size()) +
                   ", the first under \"" + cut.front() + "\"");
    // Stored positions are not trusted to be in order; sorting restores the lowest-last rule
    // before any score is compared.
    SortTables();
}

void ScoresPanel::WriteTable(const std::vector<ScoreEntry>& table, const std::string& nameKey,
                             const std::string& scoreKey) {
    KeyValueStore& store = Engine::Current().store();
    for (std::size_t p = 0; p < table.size(); ++p) {
        const std::string position = std::to_string(p);
        store.SetString(nameKey + position, table[p].name);
        store.SetInt(scoreKey + position, table[p].score);
    }
}

void ScoresPanel::SaveScores() {
    Engine::Current().store().Batch([this] {
        WriteTable(classicScores, classicKeyName, classicKeyScore);
        WriteTable(adventureScores, advKeyName, advKeyScore);
    });
}

void ScoresPanel::SortTables() {
    SortTable(classicScores);
    SortTable(adventureScores);
}

bool ScoresPanel::Qualifies(const std::vector<ScoreEntry>& table, std::int32_t score) {
    // A tie with the lowest entry is enough: against a last score of 1, a score of 1 enters and 0
    // does not. The empty check guards back().
    return !table.empty() && score >= table.back().score;
}

bool ScoresPanel::IsNewClassicScore(std::int32_t score) const {
    return Qualifies(classicScores, score);
}

bool ScoresPanel::IsNewAdventureScore(std::int32_t score) const {
    return Qualifies(adventureScores, score);
}

bool ScoresPanel::AddNewScore(std::vector<ScoreEntry>& table, const std::string& name,
                              std::int32_t score) {
    if (!Qualifies(table, score)) return false;
    // The newcomer takes the last slot, so the table keeps its length. This reference names a
    // slot, not an entry: after SortTables it may refer to someone else's score.
    ScoreEntry& lowest = table.back();
    lowest.score = score;
    lowest.name = name;
    newestTable_ = &table;
    // Copied before the sort, while the slot still holds the newcomer; NewestIn later finds the
    // row again by this name and score.
    newest_ = lowest;
    SortTables();
    SaveScores();
    return true;
}

void ScoresPanel::AddNewClassicScore(const std::string& name, std::int32_t score) {
    if (AddNewScore(classicScores, name, score)) SetupScores(false);
}

void ScoresPanel::AddNewAdventureScore(const std::string& name, std::int32_t score) {
    if (AddNewScore(adventureScores, name, score)) SetupScores(true);
}

// Titles, panels and tab markers switch in opposite pairs, so one table shows at a time. The rows
// are rebuilt on each call, which is how a fresh score reaches the list.
void ScoresPanel::SetupScores(bool adventure) {
    SetShown(classicTitle, !adventure);
    SetShown(adventureTitle, adventure);
    SetShown(classicPanel, !adventure);
    SetShown(adventurePanel, adventure);
    SetShown(classicTabMarker, !adventure);
    SetShown(adventureTabMarker, adventure);
    if (adventure)
        FillScrollView(adventureScores, adventurePanelContainer.get());
    else
        FillScrollView(classicScores, classicPanelContainer.get());
}

void ScoresPanel::BackPressed() {
    SetShown(scoresScreenObj, false);
}

void ScoresPanel::FillScrollView(const std::vector<ScoreEntry>& table, GameObject* container) {
    if (!container) return;
    World& world = container->world();
    // Outside a frame a destroy is immediate, so the children are listed before any goes.
    std::vector<Ref<GameObject>> rows;
    for (std::size_t i = 0; i < container->childCount(); ++i)
        rows.emplace_back(container->child(i));
    for (const Ref<GameObject>& row : rows)
        if (GameObject* o = row.get()) world.Destroy(*o);
    const GameObject* tmpl = rowTemplate.get();
    // Without a template the list stays empty, as the old rows are already gone.
    if (!tmpl) return;
    const int newest = NewestIn(table);
    GameObject* newestRow = nullptr;
    for (std::size_t i = 0; i < table.size(); ++i) {
        GameObject& row = world.Instantiate(*tmpl, container);
        if (auto* element = row.GetComponent<ScoreUIElement>()) {
            element->SetData(table[i].name, table[i].score);
            element->SetHighlighted(static_cast<int>(i) == newest);
        }
        if (static_cast<int>(i) == newest) newestRow = &row;
    }
    // Rows must be laid out before ScrollTo, which reads the new row's position.
    if (auto* layout = container->GetComponent<UIVerticalLayout>()) layout->Arrange();
    if (newestRow) ScrollTo(*container, *newestRow);
}

int ScoresPanel::NewestIn(const std::vector<ScoreEntry>& table) const {
    // Tables are told apart by address, so this works only when given the member table itself; a
    // copy with the same entries gets -1. With no score added yet the pointer is null and no row
    // is marked.
    if (newestTable_ != &table) return -1;
    // The sort keeps ties in order and the newcomer came in last: the last equal entry.
    for (std::size_t i = table.size(); i-- > 0;)
        if (table[i].score == newest_.score && table[i].name == newest_.name)
            return static_cast<int>(i);
    return -1;
}

// The list's content hangs from the view's top and scrolls up: the row is brought to the
// middle of the view, as far as the list reaches.
void ScoresPanel::ScrollTo(GameObject& container, const GameObject& row) {
    GameObject* frame = container.parent();
    UIScrollView* view = frame ? frame->GetComponent<UIScrollView>() : nullptr;
    const auto* viewRect = frame ? frame->GetComponent<RectWidget>() : nullptr;
    // Scrolls only when the parent's view has this very container as its content; otherwise the
    // position would belong to another list.
    if (!view || !viewRect || view->content.get() != &container) return;
    const float rowY = row.transform.localPosition.y; // below the top: negative
    // With a row at -500 in a view 400 high, 500 - 200 scrolls to 300, if MaxScroll allows. A row
    // at -100 would give -100 and is held at 0, the top.
    view->scrollPosition = std::clamp(-rowY - viewRect->size.y / 2, 0.0f, view->MaxScroll());
}

} // namespace fs

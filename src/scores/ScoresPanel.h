// The two high score tables (classic and adventure) of twenty entries each, kept in the
// store under "ZestraScores.ClassicName0" ... "ZestraScores.AdvScore19", and the scores
// screen that shows one table at a time.
//
//   ScoresPanel* panel = ScoresPanel::instance.get();           // set once it is awake
//   if (panel && panel->IsNewClassicScore(score)) offerNameEntry();
//   panel->AddNewClassicScore(name, score);                     // sorts, saves, shows
//
// The scene fills the references and then activates the object: the tables are read at
// that moment, before any frame, so a name can never be submitted to a table not yet
// loaded. Both tables are always written together in one store batch, so a crash keeps
// either the old pair of tables or the new one, never a mix.
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"
#include "scores/ScoreEntry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fs {

class ScoresPanel : public Behaviour {
public:
    static Ref<ScoresPanel> instance;

    // Scene settings.
    Ref<GameObject> rowTemplate; // carries a ScoreUIElement on its root
    Ref<GameObject> scoresScreenObj;
    Ref<UIScrollView> classicPanel;
    Ref<GameObject> classicPanelContainer;
    Ref<UIScrollView> adventurePanel;
    Ref<GameObject> adventurePanelContainer;
    Ref<GameObject> classicTitle;
    Ref<GameObject> adventureTitle;
    // Under the tab of the table shown: which one is selected, by shape as well as place.
    Ref<GameObject> classicTabMarker;
    Ref<GameObject> adventureTabMarker;

    std::int32_t scoresNo = 20;
    // A stored name longer than a typed one may be (the name field's limit) is cut to it
    // when read; 0 keeps every name whole.
    std::int32_t nameCharacters = 0;
    std::vector<ScoreEntry> classicScores;
    std::vector<ScoreEntry> adventureScores;
    std::string classicKeyName = "ZestraScores.ClassicName";
    std::string classicKeyScore = "ZestraScores.ClassicScore";
    std::string advKeyName = "ZestraScores.AdvName";
    std::string advKeyScore = "ZestraScores.AdvScore";

    void Awake() override;

    void InitScores();
    void ReadSavedScores();
    void SaveScores();
    void SortTables();
    bool IsNewClassicScore(std::int32_t score) const;
    bool IsNewAdventureScore(std::int32_t score) const;
    void AddNewClassicScore(const std::string& name, std::int32_t score);
    void AddNewAdventureScore(const std::string& name, std::int32_t score);
    void SetupScores(bool adventure);
    void ClassicPressed() { SetupScores(false); }
    void AdventurePressed() { SetupScores(true); }
    void BackPressed();
    // Replaces the rows under container by one row per entry, in table order.
    // The row of the score entered last is highlighted and the list scrolled to it.
    void FillScrollView(const std::vector<ScoreEntry>& table, GameObject* container);

private:
    static bool Qualifies(const std::vector<ScoreEntry>& table, std::int32_t score);
    bool AddNewScore(std::vector<ScoreEntry>& table, const std::string& name, std::int32_t score);
    // Names cut to nameCharacters are added to cut by key.
    void ReadTable(std::vector<ScoreEntry>& table, const std::string& nameKey,
                   const std::string& scoreKey, std::vector<std::string>& cut);
    void WriteTable(const std::vector<ScoreEntry>& table, const std::string& nameKey,
                    const std::string& scoreKey);
    // Where the entry added last stands in this table, or -1.
    int NewestIn(const std::vector<ScoreEntry>& table) const;
    static void ScrollTo(GameObject& container, const GameObject& row);
    const std::vector<ScoreEntry>* newestTable_ = nullptr;
    ScoreEntry newest_;
};

} // namespace fs

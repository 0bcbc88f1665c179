// A scores panel on a bare scene (its row template, two lists and two titles) over a store
// that records how it is written. The store is filled first where a case needs stored keys.
//
//   ScoresFixture f;  f.Seed("ZestraScores.ClassicScore3", 1000);  ScoresPanel& p = f.Panel();
#pragma once

#include "engine/MemoryStore.h"
#include "scores/ScoreUIElement.h"
#include "scores/ScoresPanel.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace fs::testing {

// Counts batches and any write made outside one.
class RecordingStore : public MemoryStore {
public:
    void SetInt(const std::string& key, int value) override {
        Count();
        MemoryStore::SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        Count();
        MemoryStore::SetString(key, value);
    }
    void Batch(const std::function<void()>& fn) override {
        ++batches;
        ++depth_;
        MemoryStore::Batch(fn);
        --depth_;
    }
    int batches = 0;
    int writes = 0;
    int writesOutsideBatch = 0;

private:
    void Count() {
        ++writes;
        if (depth_ == 0) ++writesOutsideBatch;
    }
    int depth_ = 0;
};

class ScoresHarness : public EngineHarness {
public:
    explicit ScoresHarness(
        std::unique_ptr<KeyValueStore> store = std::make_unique<RecordingStore>())
        : EngineHarness(std::move(store)) {
        recording = dynamic_cast<RecordingStore*>(&engine->store());
    }

    // Builds the panel and activates it: it reads the store now.
    ScoresPanel& Panel(std::int32_t nameCharacters = 0) {
        GameObject& holder = world().CreateObject("ScoresPanel");
        holder.SetActive(false);
        auto& panel = holder.AddComponent<ScoresPanel>();
        panel.nameCharacters = nameCharacters;
        GameObject& row = world().CreateObject("Row", &holder);
        row.SetActive(false);
        auto& element = row.AddComponent<ScoreUIElement>();
        element.playerName = world().CreateObject("Name", &row).AddComponent<UIText>();
        element.score = world().CreateObject("Score", &row).AddComponent<UIText>();
        panel.rowTemplate = row;
        panel.scoresScreenObj = world().CreateObject("Screen", &holder);
        GameObject& classic = world().CreateObject("ClassicList", panel.scoresScreenObj.get());
        GameObject& adventure = world().CreateObject("AdventureList", panel.scoresScreenObj.get());
        panel.classicPanel = classic.AddComponent<UIScrollView>();
        panel.adventurePanel = adventure.AddComponent<UIScrollView>();
        panel.classicPanelContainer = world().CreateObject("Content", &classic);
        panel.adventurePanelContainer = world().CreateObject("Content", &adventure);
        panel.classicTitle = world().CreateObject("ClassicTitle", panel.scoresScreenObj.get());
        panel.adventureTitle = world().CreateObject("AdventureTitle", panel.scoresScreenObj.get());
        holder.SetActive(true);
        return panel;
    }

    KeyValueStore& store() { return engine->store(); }

    // The rows under a list as they read, skipping those on their way out.
    static std::vector<std::pair<std::string, std::string>> Rows(const GameObject& container) {
        std::vector<std::pair<std::string, std::string>> rows;
        for (std::size_t i = 0; i < container.childCount(); ++i) {
            const GameObject& row = container.child(i);
            if (row.destroying()) continue;
            const auto* e = row.GetComponent<ScoreUIElement>();
            rows.emplace_back(e->playerName->text, e->score->text);
        }
        return rows;
    }

    static std::vector<std::int32_t> Scores(const std::vector<ScoreEntry>& table) {
        std::vector<std::int32_t> out;
        for (const ScoreEntry& e : table)
            out.push_back(e.score);
        return out;
    }

    // 190, 180, ..., 20, 10, 1.
    static std::vector<std::int32_t> DefaultScores() {
        std::vector<std::int32_t> out;
        for (int p = 0; p < 19; ++p)
            out.push_back(10 * (19 - p));
        out.push_back(1);
        return out;
    }

    RecordingStore* recording = nullptr;
};

} // namespace fs::testing

// The real game given a saved match that no play could reach: it is kept
// aside, the player is told, and a new match starts in its place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "NodeDump.h"
#include "app/components/DataKey.h"
#include "app/components/GameData.h"
#include "app/components/Preferences.h"
#include "engine/tarn/StateBuilder.h"
#include "gx/data/Data.h"

namespace lanterra {
namespace {

using engine::tarn::PointMode;
using thirteen::testing::GameProcess;
using thirteen::testing::GameRun;
using thirteen::testing::readDump;

// The seat to move holds no cards and has not finished: the search would
// index past its moves at every opening of the table.
void saveBrokenMatch(const GameProcess& game, PointMode mode) {
    Preferences store(game.dataDir() + "/thirteen-save.dx");
    store.initialize();
    gx::set<Data<DataKey::Difficulty>>(1u);
    engine::tarn::State state = engine::tarn::StateBuilder(mode).build();
    state.setCollection(state.getNextPlayerIndex(), {});
    GameData data;
    data.setThirteenState(state);
    data.setGameMode(mode);
    store.saveGame(mode, data);
}

std::string textOf(const nlohmann::json& dump, const std::string& name) {
    for (const auto& node : dump["nodes"]) {
        if (node.value("name", "") == name)
            return node.value("text", "");
    }
    return "<no " + name + ">";
}

TEST(UnresumableMatchGameTest, TheTableTellsThePlayerAndStartsANewMatch) {
    struct Row {
        PointMode mode;
        const char* screen;
        const char* aside;
    } rows[] = {
        {PointMode::Casino, "table-casino", "chips.1"},
        {PointMode::Score, "table-score", "points.1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        GameProcess game;
        saveBrokenMatch(game, row.mode);
        const std::string told = game.file("told.json");
        const std::string later = game.file("later.json");
        const std::string script = game.file("steps.script");
        std::ofstream(script) << "wait-for infoDialog 300\ndump " << told
                              << "\ntap-node leftButton\nwait 300\n";
        const GameRun first = game.run({"--fixed-step", "--open", row.screen, "--script", script});
        ASSERT_EQ(first.status, 0) << first.err;
        const nlohmann::json dump = readDump(told);
        EXPECT_EQ(dump["dialogs"], nlohmann::json::array({"InfoDialog"}));
        EXPECT_EQ(textOf(dump, "description").rfind("Không thể chơi tiếp ván đã lưu", 0), 0u)
            << textOf(dump, "description");
        EXPECT_TRUE(std::filesystem::is_regular_file(game.dataDir() + "/thirteen-save.dx" +
                                                     Preferences::UnresumableSuffix + row.aside));
        // The new match was saved in its place, and resumes without a word.
        const GameRun second = game.run(
            {"--fixed-step", "--open", row.screen, "--frames", "120", "--dump-nodes", later});
        ASSERT_EQ(second.status, 0) << second.err;
        EXPECT_EQ(readDump(later)["dialogs"], nlohmann::json::array());
    }
}

}  // namespace
}  // namespace lanterra

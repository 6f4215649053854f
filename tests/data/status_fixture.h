#pragma once

#include "data/pro.h"
#include "data/save/sqlite_manager.h"
#include "data/status_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"
#include "frame/util.h"
#include "platform/folders.h"
#include "support/saves.h"
#include "support/temporary_home.h"
#include "support/time_limit.h"

#include <cstdlib>
#include <gmock/gmock.h>

namespace kelp {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The status alone, in an engine without scenes, with a data folder and a wall clock of its own.
class StatusTest : public testing::Test {
protected:
    using Achievement = Pro::ACHIEVEMENT_TYPE;
    using Stage = Pro::FSTAGE_STAT;

    ~StatusTest() override {
        end();
        EXPECT_THAT(takeFailures(), testing::IsEmpty());
    }

    // Ends the running game, without a save, and starts the next.
    StatusManager& launch() {
        end();
        game.emplace(
            EngineConfig{.assetFolder = assetFolder(), .clock = [this] { return now.time_since_epoch().count(); }});
        SQLiteManager::build(sceneTree().root());
        return StatusManager::Instance();
    }
    StatusManager& launch(SaveKind kind, const std::function<void(MyData&)>& adjust = {}) {
        end();
        writeSave(kind, adjust, now);
        return launch();
    }
    void end() { game.reset(); }

    void step(int frames = 1) {
        while (frames-- > 0)
            game->step();
    }

    void goAway(std::chrono::milliseconds span) {
        StatusManager::Instance()._chudan();
        now += span;
        StatusManager::Instance()._active();
    }

    static std::filesystem::path saveFile() { return dataFolder() / "save.db"; }

    // Runs the sqlite3 shell and gives what it printed. "$T" stands for the game's table.
    std::string sql(std::string script, const std::filesystem::path& file = saveFile()) {
        for (std::size_t at; (at = script.find("$T")) != script.npos;)
            script.replace(at, 2, "etc_data_game_kelw");
        const auto in = home.path() / "in.sql";
        const auto out = home.path() / "out.txt";
        writeFile(in, script);
        const auto command = fmt::format("sqlite3 -bail '{}' <'{}' >'{}'", file.string(), in.string(), out.string());
        EXPECT_EQ(std::system(command.c_str()), 0) << script;
        std::string printed = readFile(out);
        if (printed.ends_with('\n'))
            printed.pop_back();
        return printed;
    }
    // As "type value".
    std::string stored(const std::string& key) {
        return sql("SELECT type || ' ' || value FROM $T WHERE key = '" + key + "';");
    }

    // The save and its files beside it may be pipes or held by another connection, which must not keep a test waiting.
    TimeLimit timeLimit{30s};
    TemporaryHome home;
    LogCapture log;
    LocalTime now = preparedSaveTime;
    std::optional<Engine> game;
};

} // namespace kelp

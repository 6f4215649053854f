#include "data/status_fixture.h"

#include "data/save/save_database.h"
#include "data/save/shared_object_manager.h"
#include "engine/core/error.h"
#include "support/amf_bytes.h"
#include "support/closed_on_exec.h"

#include <SQLiteCpp/Database.h>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelp {
namespace {

using namespace amf_bytes;

class Import : public StatusTest {
protected:
    Import() {
        std::filesystem::create_directories(folder);
        std::filesystem::create_directory(temporary);
        setenv("TMPDIR", temporary.c_str(), 1);
    }
    ~Import() override {
        end();
        if (previousTemporary)
            setenv("TMPDIR", previousTemporary->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    void writeOldDatabase(const std::string& rows) {
        std::filesystem::remove(oldDatabase);
        sql("CREATE TABLE $T(key, value, type); INSERT INTO $T VALUES ('ini', '1', 'PI'), ('smoney', '55', 'PI')" +
                rows + ";",
            oldDatabase);
    }

    // The game stops with a sentence that names `file` and how to move on, and makes no table, so the next start
    // imports again.
    void expectStop(const std::filesystem::path& file, const std::string& advice = "") {
        EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<FatalError>(testing::AllOf(
                                           HasSubstr(file.string()),
                                           HasSubstr(advice.empty() ? "move the folder " + folder.string() : advice),
                                           testing::Not(HasSubstr("the file can be written")))));
        end();
        EXPECT_EQ(sql("SELECT count(*) FROM sqlite_master;"), "0");
    }

    void expectNewGameAndAReport(const std::filesystem::path& source) {
        end();
        std::filesystem::remove(saveFile());
        log.lines.clear();
        const std::string before = readFile(source);
        EXPECT_EQ(launch().smoney(), 0);
        EXPECT_EQ(log.count(source.string() + " could not be imported"), 1);
        EXPECT_TRUE(readFile(source) == before);
    }

    const std::filesystem::path folder = dataFolder().parent_path() / "jp.tessark.kelw/Local Store";
    const std::filesystem::path oldDatabase = folder / "kelwDB.db";
    const std::filesystem::path recordFile = folder / "game_kelw_prim";
    const std::string recordStart = name3("ini") + bytes({0x04, 1}) + name3("smoney") + bytes({0x04, 44});
    // The import's copies go here, away from those of other programs.
    const std::filesystem::path temporary = home.path() / "tmp";
    const std::optional<std::string> previousTemporary =
        std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
};

TEST_F(Import, TheDatabaseIsPreferredAndTakenOnlyOnce) {
    writeOldDatabase(", ('note', NULL, 'ZZ')");
    writeFile(recordFile, object3(recordStart));
    StatusManager& status = launch();
    EXPECT_EQ(status.smoney(), 55);
    EXPECT_EQ(sql("SELECT value IS NULL FROM $T WHERE key = 'note';"), "1");

    status.setSmoney(3);
    status._save("test");
    EXPECT_EQ(launch().smoney(), 3);
}

TEST_F(Import, ADatabaseThatFailsHalfWayGivesNoRows) {
    for (const char* badRow : {", ('gem', 5, 'PL')", ", ('smoney', '1', 'PI')", ", (NULL, '1', 'PI')"}) {
        writeOldDatabase(badRow);
        expectNewGameAndAReport(oldDatabase);
    }
    std::filesystem::remove(oldDatabase);
    sql("CREATE TABLE other(key);", oldDatabase);
    expectNewGameAndAReport(oldDatabase);
}

TEST_F(Import, ADatabaseThatCannotBeReadStopsTheGameUntilItCanBeImported) {
    writeOldDatabase("");
    const std::string whole = readFile(oldDatabase);
    {
        SQLite::Database otherProgram(oldDatabase.string(), SQLite::OPEN_READWRITE);
        otherProgram.exec("BEGIN EXCLUSIVE");
        expectStop(oldDatabase.string() + " is in use", "close that program and start again");
        EXPECT_TRUE(readFile(oldDatabase) == whole);
    }
    EXPECT_EQ(launch().smoney(), 55);

    for (const std::string& damaged : {std::string(2000, 'x'), whole.substr(0, whole.size() / 2)}) {
        end();
        std::filesystem::remove(saveFile());
        writeFile(oldDatabase, damaged);
        expectStop(oldDatabase.string() + " cannot be read");
        EXPECT_TRUE(readFile(oldDatabase) == damaged);
    }
}

// A link to nothing may lead to a disk that is not mounted, and a folder that cannot be entered may well hold the save:
// neither is the same as no save. A loop of links stands for every other answer than "no such file", since tests also
// run as root, whom no permission stops.
TEST_F(Import, AnEarlierFileThatCannotBeExaminedOrReadStopsTheGameUntilItCan) {
    const std::filesystem::path elsewhere = folder.parent_path() / "on a disk not mounted";
    for (const auto& file : {oldDatabase, recordFile}) {
        std::filesystem::create_symlink(file.filename(), file);
        expectStop(file);
        std::filesystem::remove(file);
        std::filesystem::create_symlink(elsewhere / file.filename(), file);
        expectStop(file);
        std::filesystem::remove(file);
    }
    std::filesystem::create_directory(recordFile);
    expectStop(recordFile);
    std::filesystem::remove(recordFile);
    ASSERT_EQ(mkfifo(recordFile.c_str(), 0600), 0);
    expectStop(recordFile);
    std::filesystem::remove(recordFile);
    // Write-only even to root.
    std::filesystem::create_symlink("/proc/sys/vm/compact_memory", recordFile);
    expectStop(recordFile);
    std::filesystem::remove(recordFile);

    std::filesystem::remove(folder);
    std::filesystem::create_symlink(elsewhere, folder);
    expectStop(folder);
    std::filesystem::create_directory(elsewhere);
    writeOldDatabase("");
    EXPECT_EQ(launch().smoney(), 55);
}

// The earlier edition's folder is only ever read, so a database that needs recovery is recovered in a copy of its own.
TEST_F(Import, AnEarlierDatabaseThatNeedsRecoveryIsImportedAndLeftAsItWas) {
    const auto files = [&] {
        std::map<std::string, std::size_t> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            found[entry.path().filename().string()] = std::hash<std::string>{}(readFile(entry.path()));
        return found;
    };
    const auto expectImported = [&](int smoney) {
        const auto before = files();
        EXPECT_EQ(launch().smoney(), smoney);
        EXPECT_EQ(files(), before);
        EXPECT_TRUE(std::filesystem::is_empty(temporary));
        end();
        std::filesystem::remove(saveFile());
    };
    const std::filesystem::path journal = oldDatabase.string() + "-journal";

    // A crash after the database was written but before its journal was deleted: the journal brings back the 55.
    writeOldDatabase("");
    {
        SQLite::Database writer(oldDatabase.string(), SQLite::OPEN_READWRITE);
        writer.exec("PRAGMA synchronous = OFF; BEGIN; UPDATE etc_data_game_kelw SET value = '99' WHERE key = 'smoney'");
        const std::string unfinished = readFile(journal);
        writer.exec("COMMIT");
        writeFile(journal, unfinished);
    }
    expectImported(55);

    // A crash that leaves `change` to a new database in the log alone.
    const std::filesystem::path logFile = oldDatabase.string() + "-wal";
    const auto crashWithALog = [&](const std::string& change) {
        std::filesystem::remove(logFile);
        writeOldDatabase("");
        std::string databaseBytes;
        std::string logBytes;
        {
            SQLite::Database writer(oldDatabase.string(), SQLite::OPEN_READWRITE);
            writer.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; " + change);
            databaseBytes = readFile(oldDatabase);
            logBytes = readFile(logFile);
        }
        writeFile(oldDatabase, databaseBytes);
        writeFile(logFile, logBytes);
    };
    std::filesystem::remove(journal);
    crashWithALog("UPDATE etc_data_game_kelw SET value = '77' WHERE key = 'smoney'");
    expectImported(77);

    // Without a folder for the copy.
    const std::filesystem::path notAFolder = temporary / "not a folder";
    writeFile(notAFolder, "");
    setenv("TMPDIR", notAFolder.c_str(), 1);
    expectStop(oldDatabase, "cannot be copied into " + notAFolder.string());
    setenv("TMPDIR", temporary.c_str(), 1);
    std::filesystem::remove(notAFolder);

    // Without room for the copy of the database or of its log, which is no fault of the earlier save's, though a copy
    // cut short may be told as an input/output error.
    const std::string padding = "CREATE TABLE padding AS SELECT randomblob(100000) AS bytes";
    for (const bool inTheLog : {false, true}) {
        if (inTheLog) {
            crashWithALog(padding);
        } else {
            std::filesystem::remove(logFile);
            writeOldDatabase("");
            sql(padding + ";", oldDatabase);
        }
        {
            const FileSizeLimit full(64 * 1024);
            expectStop(oldDatabase, "cannot be copied into " + temporary.string());
        }
        EXPECT_TRUE(std::filesystem::is_empty(temporary));
    }

    // A pipe would keep the copy waiting for ever.
    std::filesystem::remove(logFile);
    writeOldDatabase("");
    ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0);
    expectStop(journal);
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

// A start that was killed while it imported left a copy of the earlier save in the temporary folder. The next start
// removes it, and nothing else: not the folder of another copy of the game that is importing now, nor anything that is
// not surely such a copy.
TEST_F(Import, TheCopyThatAKilledImportLeftIsRemovedAndNothingElse) {
    namespace fs = std::filesystem;
    const auto copyIn = [&](const fs::path& at) {
        writeFile(at / "kelwDB.db", "a copy");
        return at;
    };
    const fs::path left = copyIn(temporary / "kelpwick-import-a1B2c3");
    writeFile(left / "kelwDB.db-journal", "a journal");
    writeFile(left / "kelwDB.db-shm", "an index of the log");
    const fs::path outside = home.path() / "outside";
    writeFile(outside, "not ours");
    fs::create_symlink(outside, left / "kelwDB.db-wal");
    // An import that is running holds a lock on its folder.
    const fs::path running = copyIn(temporary / "kelpwick-import-Zz9Yy8");
    const int lock = open(running.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(lock, LOCK_EX), 0);

    std::vector<fs::path> kept{running};
    for (const char* name :
         {"kelpwick-import-a1B2c", "kelpwick-import-a1B2c3d", "kelpwick-import-a1B.c3", "other-kelpwick-import-a1B2c3"})
        kept.push_back(copyIn(temporary / name));
    const fs::path elsewhere = copyIn(home.path() / "elsewhere");
    kept.push_back(temporary / "kelpwick-import-Link00");
    fs::create_directory_symlink(elsewhere, kept.back());
    kept.push_back(temporary / "kelpwick-import-File00");
    writeFile(kept.back(), "");
    // Folders of the player's own that the import would never leave so.
    const fs::path notes = temporary / "kelpwick-import-Usr123/notes.txt";
    writeFile(notes, "mine");
    const fs::path withACopy = copyIn(temporary / "kelpwick-import-Usr456");
    writeFile(withACopy / "notes.txt", "mine");
    fs::create_directory(copyIn(temporary / "kelpwick-import-Usr789") / "kelwDB.db-journal");

    // A program that the game started meanwhile would get no descriptor of the folders that it looks into.
    EXPECT_THAT(keptOnExec([&] { launch(); }), testing::IsEmpty());
    EXPECT_FALSE(fs::exists(fs::symlink_status(left)));
    for (const fs::path& path : kept)
        EXPECT_TRUE(fs::exists(fs::symlink_status(path))) << path;
    EXPECT_EQ(readFile(notes) + readFile(withACopy / "notes.txt") + readFile(withACopy / "kelwDB.db") +
                  readFile(temporary / "kelpwick-import-Usr789/kelwDB.db"),
              "mineminea copya copy");
    EXPECT_EQ(readFile(running / "kelwDB.db") + readFile(elsewhere / "kelwDB.db") + readFile(outside),
              "a copya copynot ours");
    close(lock);
}

// Root, who may remove any folder, removes only its own; the folder of another user is that user's import.
TEST_F(Import, TheCopyOfAnotherUsersImportIsKept) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root, to give a folder to another user";
    const std::filesystem::path left = temporary / "kelpwick-import-a1B2c3",
                                other = temporary / "kelpwick-import-Other0";
    for (const auto& folder : {left, other})
        writeFile(folder / "kelwDB.db", "a copy");
    ASSERT_EQ(chown(other.c_str(), 65534, 65534), 0);

    launch();
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_EQ(readFile(other / "kelwDB.db"), "a copy");
}

// SQLite opens no file of too long a name, and then says no more than that it cannot open it. Nothing else is wrong
// with the temporary folder.
TEST_F(Import, ATemporaryFolderOfTooLongANameIsNamedAsTheCause) {
    writeOldDatabase("");
    const std::size_t longest = SaveDatabase::longestName();
    const std::size_t fits = longest - std::string("/kelpwick-import-a1B2c3/kelwDB.db").size();
    const std::string tooLong = fmt::format("because the name of that folder is too long (SQLite opens no file whose "
                                            "full name is longer than {} bytes); set TMPDIR to a folder with a shorter "
                                            "name, and start again.",
                                            longest);

    setenv("TMPDIR", folderOfLength(temporary, fits).c_str(), 1);
    EXPECT_EQ(launch().smoney(), 55);
    end();
    std::filesystem::remove(saveFile());

    for (const std::string& variable :
         {folderOfLength(temporary, fits + 1).string(),
          fmt::format("{}/{}", temporary.string(), fmt::join(std::vector(21, std::string(200, 'x')), "/"))}) {
        setenv("TMPDIR", variable.c_str(), 1);
        expectStop(oldDatabase, fmt::format("cannot be copied into {} to be read, {}", variable, tooLong));
    }
}

TEST_F(Import, ARecordsValuesBecomeTheKindsThatTheGameKeeps) {
    // Twelve elements, so that the order of the index texts is not the order of the indexes.
    std::string stocks = bytes({0x09, 12 * 2 + 1, 0x01, 0x00});
    for (int kind = 1; kind < 12; ++kind)
        stocks += bytes({0x04, kind});
    writeFile(recordFile,
              object3(recordStart + name3("money") + bytes({0x04, 100}) + name3("lastTime") + bytes({0x05}) +
                      real(64'029'096'000'000) + name3("reviewFlg") + bytes({0x03}) + name3("charstocks") + stocks +
                      name3("charsteps") + bytes({0x09, 0x01}) + name3("2") + bytes({0x05}) + real(9) + bytes({0x01}) +
                      // The layout of 50 tanks, of which two are open.
                      name3("tankLevels") + bytes({0x09, 3 * 2 + 1, 0x01, 0x04, 0, 0x04, 2, 0x04, 3})));
    const auto expectImported = [&](const StatusManager& status) {
        EXPECT_EQ(std::tuple(status.smoney(), status.money(), status.ReviewFlg()), std::tuple(44, 100.0, 1));
        EXPECT_EQ(std::tuple(status.getCharStock(2), status.getCharStock(11), status.getCharStock(200)),
                  std::tuple(2, 11, 0));
        EXPECT_EQ(std::pair(status.getCharSteps(1), status.getCharSteps(2)), std::pair(1, 9));
        EXPECT_THAT(status.resetsAtLaunch.recovered, testing::IsEmpty()) << "the import's type codes are its own";
        EXPECT_EQ(std::tuple(status.GetTankLevel(2), status.GetTankLevel(60), status.GetFishingStageStat(17)),
                  std::tuple(3, -1, Stage::UNRELEASED));
    };

    // A game that ends right after the import reads the same from the rows.
    game.emplace();
    SQLiteManager::build(sceneTree().root());
    MySqlLiteManager::getLocal("SQLManager", "game_kelw", false);
    EXPECT_THAT(stored("charstocks"), testing::StartsWith("A &key1=0&value=null\n&key1=1&value=1\n&key1=10&"));
    expectImported(launch());

    end();
    std::filesystem::remove(saveFile());
    expectImported(launch());
    EXPECT_THAT(stored("charstocks"), testing::StartsWith("VI 0\n1\n2\n"));
    EXPECT_EQ(stored("money") + stored("lastTime"), "PD 100PL 64029096000000");
}

TEST_F(Import, ARecordInTheOlderEncodingIsFoundAmongOtherFiles) {
    writeFile(recordFile, object0(name0("ini") + bytes({0}) + real(1) + name0("smoney") + bytes({0}) + real(33)));
    writeFile(folder / "a_prim", "garbage");
    writeFile(folder / "game_kelw_prim.sol", "garbage");
    EXPECT_EQ(launch().smoney(), 33);
    EXPECT_EQ(log.count(".sol"), 0);
}

TEST_F(Import, AHostileRecordGivesNoRows) {
    const std::string cycle = name3("self") + bytes({0x0A, 0x00});
    for (const std::string& file : {object3(recordStart + cycle), object3(recordStart + recordStart),
                                    bytes({0x0A, 0x0B, 0x01}) + recordStart, std::string()}) {
        writeFile(recordFile, file);
        expectNewGameAndAReport(recordFile);
    }
}

TEST_F(Import, ARefusalNamesTheFolderThatWouldBringTheDamageBack) {
    writeFile(recordFile, object3(recordStart + name3("charstocks") + bytes({0x09, 0x01}) + name3("4000000000") +
                                  bytes({0x04, 1, 0x01})));
    EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<FatalError>(
                                       testing::AllOf(HasSubstr("charstocks"), HasSubstr(folder.string()))));
}

TEST_F(Import, TheSharedObjectManagerReadsUntilTheFirstFailure) {
    writeFile(recordFile, object3(recordStart + name3("gone") + bytes({0x01})));
    writeFile(folder / "m_prim", "garbage");
    writeFile(folder / "z_prim", object3(recordStart));
    game.emplace();
    const auto& manager = SharedObjectManager::Instance();
    EXPECT_TRUE(manager.isReady);
    EXPECT_EQ(manager.sharedObjects.size(), 1u);
    EXPECT_EQ(manager.sharedObjects.at("game_kelw").entries.size(), 2u);
    EXPECT_EQ(log.count("★"), 1);
}

} // namespace
} // namespace kelp

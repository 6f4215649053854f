#include "data/status_fixture.h"

#include "data/save/save_database.h"
#include "data/save/save_table.h"
#include "data/save/unfinished_file.h"
#include "data/save_notice.h"
#include "engine/core/error.h"
#include "frame/value_text.h"
#include "support/closed_on_exec.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <functional>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <map>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace kelp {
namespace {

class Save : public StatusTest {
protected:
    // Where in the file the pointers to the last two cells of a page of the game's rows are.
    std::size_t lastCellsOfAPageOfRows() {
        EXPECT_EQ(sql("PRAGMA page_size;"), "4096");
        std::istringstream found(sql("SELECT pageno || ' ' || ncell FROM dbstat WHERE name = '$T' AND pagetype = "
                                     "'leaf' AND ncell > 2 LIMIT 1;"));
        std::size_t page = 0;
        std::size_t cells = 0;
        found >> page >> cells;
        // A page of rows starts with a header of 8 bytes and then points to each cell with 2.
        return (page - 1) * 4096 + 8 + (cells - 2) * 2;
    }

    // As a kill leaves a file that the game was writing under a new name, or had just renamed.
    static void markUnfinished(const std::filesystem::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY);
        kelp::markUnfinished(descriptor);
        close(descriptor);
    }

    // The game marks the files that are to take a name with an extended attribute, which some file systems do not
    // keep.
    static bool keepsExtendedAttributes() {
        if (setxattr(saveFile().c_str(), "user.probe", "", 0, 0) != 0 && errno == ENOTSUP)
            return false;
        removexattr(saveFile().c_str(), "user.probe");
        return true;
    }

    // As the player closes the notice of a repaired save.
    static void closeNotice() { RepairNotice::drop(saveFile().string() + ".notice"); }

    // Files that were to take the save's place.
    static std::ptrdiff_t newFilesLeft() {
        return std::ranges::count_if(std::filesystem::directory_iterator(dataFolder()), [](const auto& entry) {
            return entry.path().filename().string().starts_with("save.db.new-");
        });
    }
};

// What the notice of the last start names, a line each; nothing where it tells nothing.
std::string noticeLines(const StatusManager& status) {
    return status.noticeAtLaunch ? fmt::format("{}", fmt::join(status.noticeAtLaunch->lines, "\n")) : "";
}

const std::string createTable = "CREATE TABLE $T(key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))";

std::string change(const std::string& key, const std::string& assignment) {
    return "UPDATE $T SET " + assignment + " WHERE key = '" + key + "';";
}

// Moves the rows into a table of another definition, without checking them against it.
std::string rebuild(const std::string& definition, const std::string& columns = "key, value, type") {
    return "PRAGMA ignore_check_constraints = ON; CREATE TABLE x" + definition + "; INSERT INTO x SELECT " + columns +
           " FROM $T; DROP TABLE $T; ALTER TABLE x RENAME TO $T;";
}

// Ends the process at its next rename, before the file has taken its new name, as a kill at that instant would.
bool killAtTheNextRename() {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const long call : {SYS_rename, SYS_renameat, SYS_renameat2}) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Leaves a page that nothing uses, as a save cut short while it was moving pages might; every row still reads.
const std::string lostPage =
    "PRAGMA writable_schema = ON; CREATE TABLE spare(x); DELETE FROM sqlite_master WHERE name = 'spare';";

// Gives the key's index the entries of another index, as a stray write of pages would: one without money, and one that
// names money otherwise.
const std::string indexWithoutMoney =
    "CREATE INDEX part ON $T(key) WHERE key <> 'money'; PRAGMA writable_schema = ON; UPDATE sqlite_master SET "
    "rootpage = (SELECT rootpage FROM sqlite_master WHERE name = 'part') WHERE name = 'sqlite_autoindex_$T_1'; "
    "DELETE FROM sqlite_master WHERE name = 'part';";
const std::string indexWithAnotherName =
    "CREATE TABLE other(key TEXT); INSERT INTO other (rowid, key) SELECT rowid, replace(key, 'money', 'monex') FROM "
    "$T; CREATE INDEX part ON other(key); PRAGMA writable_schema = ON; UPDATE sqlite_master SET rootpage = (SELECT "
    "rootpage FROM sqlite_master WHERE name = 'part') WHERE name = 'sqlite_autoindex_$T_1'; DELETE FROM "
    "sqlite_master WHERE name IN ('part', 'other');";

// The rows of the game's table in `file` as SQLite reads them from the table itself, a line "key|type|value in hex"
// each; none where they cannot all be read, or a key reads twice with two values.
std::optional<std::set<std::string>> rowsThatRead(const std::filesystem::path& file) {
    try {
        SQLite::Database database("file:" + file.string() + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        SQLite::Statement query(database, "SELECT key, key || '|' || ifnull(type, '') || '|' || hex(value) FROM "
                                          "etc_data_game_kelw NOT INDEXED");
        std::set<std::string> rows;
        std::set<std::string> keys;
        while (query.executeStep())
            if (query.getColumn(0).isNull() || (rows.insert(query.getColumn(1).getString()).second &&
                                                !keys.insert(query.getColumn(0).getString()).second))
                return std::nullopt;
        return rows;
    } catch (const SQLite::Exception&) {
        return std::nullopt;
    }
}

// Every file in the data folder but the lock, with what it holds.
std::map<std::string, std::string> filesOfDataFolder() {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
        if (entry.is_regular_file() && entry.path().filename() != "lock")
            files[entry.path().filename().string()] = readFile(entry.path());
    return files;
}

// Renames the key's row, while the key's index still names the key: the row is gone from the table.
std::string rowGoneButIndexed(const std::string& key) {
    return fmt::format("UPDATE $T SET key = 'gone' WHERE key = '{0}'; CREATE TABLE other(key TEXT); INSERT INTO other "
                       "(rowid, key) SELECT rowid, replace(key, 'gone', '{0}') FROM $T; CREATE INDEX part ON "
                       "other(key); PRAGMA writable_schema = ON; UPDATE sqlite_master SET rootpage = (SELECT rootpage "
                       "FROM sqlite_master WHERE name = 'part') WHERE name = 'sqlite_autoindex_$T_1'; DELETE FROM "
                       "sqlite_master WHERE name IN ('part', 'other');",
                       key);
}

TEST_F(Save, AFirstLaunchStoresANewGame) {
    StatusManager& status = launch();
    EXPECT_TRUE(status.isAwaken);
    EXPECT_EQ(sql("SELECT sql || ';' = '" + createTable + ";' FROM sqlite_master WHERE type = 'table';"), "1");
    EXPECT_EQ(stored("ini") + stored("chicket") + stored("lastShowBonus"), "PI 1PL 3PD 1");
    EXPECT_EQ(stored("lastTime"), "PL 64029096000000");
    EXPECT_THAT(stored("tankLevels"), testing::StartsWith("VI 0\n2\n-1\n"));
    EXPECT_EQ(status.GetSetFish(1), std::vector{1});
    EXPECT_EQ(std::pair(status.GameVer(), status.UnitTutFlg()), std::pair(2, 1));

    step(120);
    EXPECT_EQ(status.money(), 0) << "nothing is earned before the opening story";
    status.SetStopMoneyFlg(false);
    EXPECT_EQ(status.getPERSEC(), 1000);

    status._save("test");
    EXPECT_EQ(sql("SELECT type, count(*) FROM $T GROUP BY type;"), "PD|2\nPI|37\nPL|15\nVI|27\nVL|1\nVS|1");
}

TEST_F(Save, AHandWrittenSaveLoadsEarnsAndKeepsItsKeysAndTypes) {
    sql(createTable + R"(; INSERT INTO $T VALUES
        ('ini', '1', 'PI'), ('tutorialFlg', '1', 'PI'), ('smoney', '7', 'PI'), ('money', '1.5E+06', 'PD'),
        ('lastTime', '64029096000000', 'PL'), ('consentDialog', '1', 'PI'),
        ('charstocks', replace('0 3 2 ', ' ', char(10)), 'VI'), ('charsteps', replace('1 10 4 ', ' ', char(10)), 'VI'),
        ('fishSetTankIDs', replace('-1 1 -1 ', ' ', char(10)), 'VI'), ('tankLevels', replace('0 4 ', ' ', char(10)), 'VI'),
        ('rankGradeList', replace('1 3 ', ' ', char(10)), 'VI'), ('bonusItemStats', replace('-1 2 ', ' ', char(10)), 'VI'),
        ('bCharstocks', replace('0 1 ', ' ', char(10)), 'VI'), ('note', 'mine', 'PS'), ('odd', '?', 'XYZ');
        CREATE TABLE before AS SELECT key, type FROM $T;)");
    StatusManager& status = launch();
    const Pro& pro = Pro::Instance();

    const double bonus =
        double{pro.bonusItems[1].bonusPer / 100.0f + 1} * double{pro.bCharaDatas[1].bonusPer / 100.0f + 1};
    const double grade = pro.gradeAbiList[1].GetEffect(3);
    const double income = grade * (pro.tankAbiList[4] * (pro.charDatas.getData(1).getPerformance(10) * 3 * bonus)) +
                          grade * (pro.charDatas.getData(2).getPerformance(4) * 2 * bonus);
    EXPECT_EQ(status.getPERSEC(), income);
    step(10 * 61);
    EXPECT_NEAR(status.money(), 1.5e6 + 10.17 * income, 0.2 * income);

    EXPECT_TRUE(status.isBigTankEnable);
    EXPECT_EQ(status.getConsetDialogFlg(), 1);
    EXPECT_EQ(status.getTutorialFlg(), 2) << "whoever has heart coins is past the tutorial";
    EXPECT_EQ(std::pair(status.GameVer(), status.UnitTutFlg()), std::pair(1, 2));
    EXPECT_EQ(status.GetAcceStat(2), 1);

    status._save("test");
    EXPECT_EQ(sql("SELECT * FROM before EXCEPT SELECT key, type FROM $T;"), "");
    EXPECT_EQ(stored("note") + stored("odd"), "PS mineXYZ ?");
}

TEST_F(Save, EveryFieldSurvivesARelaunch) {
    StatusManager& status = launch(SaveKind::Middle);
    status.setMoney(123456.5);
    status.setSmoney(77);
    status.setCharSteps(3, 42);
    status.SetRankGrade(2, 5);
    step();
    status.setMoney(1e30);
    status._save("test");
    const MyData saved = status.record();
    EXPECT_TRUE(launch().record() == saved);
    EXPECT_EQ(std::tuple(saved.money, saved.smoney, saved.charsteps[3]), std::tuple(1e30, 77, 42));
}

TEST_F(Save, AFlushWritesOnlyTheDifferences) {
    SaveDatabase database(saveFile());
    MySQL& table = database.table("game_kelw");
    EXPECT_EQ(&table, &database.table("game_kelw"));
    for (const char* key : {"same", "changed", "widened", "removed"})
        table.data[key] = 1;
    table.data["zero"] = 0.0;
    ASSERT_TRUE(table.flush());
    sql("CREATE TABLE updated(key); CREATE TRIGGER t AFTER UPDATE ON $T BEGIN INSERT INTO updated VALUES (new.key); "
        "END;");

    table.data["changed"] = 2;
    table.data["widened"] = std::int64_t{1};
    table.data["zero"] = -0.0;
    table.data["added"] = true;
    table.data.erase("removed");
    ASSERT_TRUE(table.flush());
    EXPECT_EQ(sql("SELECT * FROM updated;"), "changed\nwidened\nzero");
    EXPECT_EQ(sql("SELECT * FROM $T;"), "same|1|PI\nchanged|2|PI\nwidened|1|PL\nzero|-0|PD\nadded|True|PB");

    table.clear();
    EXPECT_EQ(sql("SELECT * FROM $T;"), "");
}

// SQLite cannot have the memory that it needs to open or to read the save, and that is no damage to the file.
TEST_F(Save, WantOfMemoryIsNoDamage) {
    SaveDatabase(saveFile()).table("game_kelw").flush();
    const std::string whole = readFile(saveFile());
    for (const bool isOpen : {false, true}) {
        std::optional<SaveDatabase> database;
        if (isOpen)
            database.emplace(saveFile());
        const auto limit = sqlite3_hard_heap_limit64(1);
        EXPECT_THROW(isOpen ? database->table("game_kelw") : SaveDatabase(saveFile()).table("game_kelw"),
                     std::bad_alloc)
            << isOpen;
        sqlite3_hard_heap_limit64(limit);
    }
    EXPECT_EQ(readFile(saveFile()), whole);
}

TEST_F(Save, AFailedSaveLeavesTheOldOneAndTheNextMakesUpForIt) {
    StatusManager& status = launch(SaveKind::PastOpening);
    sql("CREATE TRIGGER full BEFORE UPDATE ON $T WHEN new.key = 'bgmType' BEGIN SELECT RAISE(FAIL, 'disk full'); END;");
    status.setMoney(5);
    status.SetBGMType(2);
    status._save("test");
    EXPECT_EQ(log.count("could not be saved"), 1);
    EXPECT_EQ(stored("money") + stored("bgmType"), "PD 0PI 0");

    sql("DROP TRIGGER full;");
    status._save("test");
    EXPECT_EQ(stored("money") + stored("bgmType"), "PD 5PI 2");
}

TEST_F(Save, AProcessKilledWhileItSavesLeavesAWholeSave) {
    int round = 0;
    for (int kill = 0; kill < 25; ++kill) {
        end();
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(started[0]);
            StatusManager& status = launch();
            close(started[1]);
            // Keys from the start, the middle and the end of the record move together.
            for (int n = round + 1;; ++n) {
                status.setMoney(n);
                status.SetFishingExp(n);
                status.SetDxGachaPlayCnt(n);
                status.SetAcceStat(500, n % 2);
                status._save("test");
            }
        }
        close(started[1]);
        // The first few die during their first launch, the rest once they have begun saving.
        char nothing = 0;
        if (kill >= 5)
            ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(kill * 1300us);
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        StatusManager& status = launch();
        round = status.FishingExp();
        ASSERT_EQ(status.money(), round);
        ASSERT_EQ(status.DxGachaPlayCnt(), round);
        ASSERT_EQ(status.GetAcceStat(500), round == 0 ? -1 : round % 2);
        if (kill < 4)
            std::filesystem::remove(saveFile());
        round = kill < 4 ? 0 : round;
    }
    EXPECT_GT(round, 0);
}

TEST_F(Save, DamageThatWouldCostProgressStopsTheGameAndLeavesTheFile) {
    writeSave(SaveKind::Middle);
    const std::string whole = readFile(saveFile());
    // SQLite passes over a journal whose first byte is 0, and the game's own writes would remove it.
    const std::string journal = saveFile().string() + "-journal";
    const std::string notHot(512, '\0');
    const auto expectRefusal = [&](const std::string& cause) {
        const std::string damaged = readFile(saveFile());
        writeFile(journal, notHot);
        EXPECT_THAT([&] { launch(); },
                    testing::ThrowsMessage<FatalError>(
                        testing::AllOf(HasSubstr(saveFile().string()), HasSubstr(cause), HasSubstr("start afresh"))));
        end();
        EXPECT_TRUE(readFile(saveFile()) == damaged) << cause;
        EXPECT_TRUE(std::filesystem::exists(journal) && readFile(journal) == notHot) << cause;
        std::filesystem::remove(journal);
        EXPECT_FALSE(std::filesystem::exists(saveFile().string() + ".damaged")) << cause;
        EXPECT_EQ(newFilesLeft(), 0) << cause;
        writeFile(saveFile(), whole);
    };
    const std::string rowsLost = "cannot be used (it is damaged, and not all of its rows can be read: ";
    const std::string rowsGone = "cannot be used (it is damaged, and some rows have gone from its table)";
    // The table has lost the money row, which its key's index still points to.
    const std::string moneyRowGone =
        "CREATE TABLE less(key TEXT NOT NULL, value TEXT, type TEXT); INSERT INTO less (rowid, key, value, type) "
        "SELECT rowid, * FROM $T WHERE key <> 'money'; PRAGMA writable_schema = ON; UPDATE sqlite_master SET "
        "rootpage = (SELECT rootpage FROM sqlite_master WHERE name = 'less') WHERE name = '$T'; DELETE FROM "
        "sqlite_master WHERE name = 'less';";

    const std::pair<std::string, std::string> cases[] = {
        {rowGoneButIndexed("ini"), "\"ini\""},
        {"ALTER TABLE $T RENAME COLUMN value TO other;", "cannot be used"},
        // Tables that would refuse the game's rows, or change them, at every save.
        {"DELETE FROM $T; ALTER TABLE $T DROP COLUMN type;", "has no column \"type\""},
        {rebuild("(key TEXT NOT NULL, value REAL, type TEXT, PRIMARY KEY (key ASC))"), "\"value\" of its table"},
        // The same with its type damaged, which the message shows without the byte that a message box cannot.
        {rebuild("(key TEXT NOT NULL, value REAL, type TEXT, PRIMARY KEY (key ASC))") +
             "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = replace(sql, 'value REAL', 'value ' || "
             "CAST(x'52C5414C' AS TEXT)) WHERE name = '$T';",
         "is R\\xC5AL, not TEXT"},
        {"DELETE FROM $T;" + rebuild("(key TEXT, value INTEGER, type TEXT) STRICT"), "is INTEGER, not TEXT"},
        {rebuild("(key TEXT NOT NULL, value TEXT CHECK (value <> '1'), type TEXT, PRIMARY KEY (key ASC))"),
         "CHECK constraint failed"},
        {rebuild("(key TEXT NOT NULL, value TEXT, type TEXT, since TEXT NOT NULL, PRIMARY KEY (key ASC))", "*, 'then'"),
         "NOT NULL constraint failed"},
        // Every save would fail, or land other than as it was written.
        {"ALTER TABLE $T RENAME TO kept; CREATE VIEW $T AS SELECT * FROM kept;", "is a view"},
        {"CREATE TRIGGER keep BEFORE UPDATE ON $T BEGIN SELECT RAISE(IGNORE); END;", "trigger \"keep\""},
        {"CREATE TRIGGER zero AFTER UPDATE ON ETC_DATA_game_kelw BEGIN UPDATE $T SET value = '0' WHERE key = "
         "'money'; END;",
         "trigger \"zero\""},
        {"CREATE TRIGGER \"a\"\"\u202eb\" BEFORE UPDATE ON $T BEGIN SELECT RAISE(IGNORE); END;",
         "trigger \"a\\\"\\u202eb\""},
        // Either row may be the one that the player last saved.
        {rebuild("(key TEXT NOT NULL, value TEXT, type TEXT)") + "INSERT INTO $T VALUES ('money', '5', 'PD');",
         "cannot be used (its table etc_data_game_kelw holds \"money\" twice)"},
        {rebuild("(key TEXT, value TEXT, type TEXT)") + "INSERT INTO $T VALUES (NULL, '5', 'PD');",
         "has a row without a key"},
        // In a damaged file too, where a key that reads twice with one value is one row.
        {rebuild("(key TEXT NOT NULL, value TEXT, type TEXT)") + "INSERT INTO $T VALUES ('money', '5', 'PD');" +
             lostPage,
         rowsLost},
        // The same where SQLite names the damage by a byte that a message box cannot show.
        {rebuild("(key TEXT NOT NULL, value TEXT, type TEXT)") + "INSERT INTO $T VALUES ('money', '5', 'PD'); " +
             "CREATE TABLE \"n\xC5tes\"(line); INSERT INTO \"n\xC5tes\" VALUES (NULL); PRAGMA writable_schema = ON; "
             "UPDATE sqlite_master SET sql = replace(sql, 'line', 'line NOT NULL') WHERE name = 'n\xC5tes';",
         rowsLost + "NULL value in n\\xC5tes.line)"},
        // A list of a kind that the game cannot read, which is refused only after the trial write has written a page.
        {change("fishSetTankIDs", "value = '&key1=a&value=1' || char(10), type = 'A'"),
         "is damaged at \"fishSetTankIDs\""},
        // Damage that took the table, its rows or the game in it: a new file would be a new game.
        {"PRAGMA writable_schema = ON; DELETE FROM sqlite_master WHERE tbl_name = '$T';",
         "cannot be used (it is damaged, and its table is gone)"},
        {"DELETE FROM $T;" + lostPage, "cannot be used (it is damaged, and the game is gone from its table)"},
        // The table and its index both point to a smaller tree, and the pages of money and gems are left out.
        {"CREATE TABLE less(key TEXT NOT NULL, value TEXT, type TEXT, PRIMARY KEY (key ASC)); INSERT INTO less SELECT "
         "* FROM $T WHERE key NOT IN ('money', 'gem'); PRAGMA writable_schema = ON; UPDATE sqlite_master SET "
         "rootpage = (SELECT rootpage FROM sqlite_master WHERE name = 'less') WHERE name = '$T'; UPDATE "
         "sqlite_master SET rootpage = (SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_less_1') "
         "WHERE name = 'sqlite_autoindex_$T_1'; DELETE FROM sqlite_master WHERE tbl_name = 'less';",
         rowsGone},
        // As after the journal of another file was rolled into the save.
        {"DROP TABLE $T; CREATE TABLE notes(line TEXT); INSERT INTO notes VALUES ('mine');",
         "cannot be used (it holds tables of another program, but not the game's)"},
        {moneyRowGone, rowsGone},
        // The same with the row's bytes zeroed, so that only the index still names money.
        {"PRAGMA secure_delete = ON; CREATE TABLE other(key TEXT); INSERT INTO other (rowid, key) SELECT rowid, key "
         "FROM $T; CREATE INDEX part ON other(key); DELETE FROM $T WHERE key = 'money'; PRAGMA writable_schema = ON; "
         "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM sqlite_master WHERE name = 'part') WHERE name = "
         "'sqlite_autoindex_$T_1'; DELETE FROM sqlite_master WHERE name = 'part'; PRAGMA writable_schema = RESET; "
         "DROP TABLE other;",
         rowsGone},
    };
    for (const auto& [damage, cause] : cases) {
        sql(damage);
        expectRefusal(cause);
    }
    for (const std::string& content : {std::string(5000, 'x'), whole.substr(0, whole.size() / 2)}) {
        writeFile(saveFile(), content);
        expectRefusal("cannot be used");
    }
    // Two cells of a page of rows point outside it, as after a stray write: the rows read as others without a key.
    std::string damaged = whole;
    damaged.replace(lastCellsOfAPageOfRows(), 4, std::string("\0\0\1\0", 4));
    writeFile(saveFile(), damaged);
    expectRefusal(rowsLost);
    // The same loss in a file that SQLite cannot open, and that a repair reads: with its magic string put back.
    sql(moneyRowGone);
    damaged = readFile(saveFile());
    damaged[3] = static_cast<char>(~damaged[3]);
    writeFile(saveFile(), damaged);
    expectRefusal(rowsGone);

    // An "ini" that says no save exists, in a table without progress, asks for a new game.
    for (const char* damage : {"value = '0'", "value = 'one'", "value = 'x', type = 'ZZ'"}) {
        end();
        writeFile(saveFile(), whole);
        sql("DELETE FROM $T WHERE key NOT IN ('ini', 'persec');" + change("ini", damage));
        const StatusManager& status = launch();
        EXPECT_EQ(status.GetHaveCharaCnt(), 1) << damage;
        EXPECT_TRUE(status.resetsAtLaunch.isEmpty()) << damage;
        EXPECT_EQ(stored("ini"), "PI 1");
    }
}

// Before, such a game saved over the damage, or failed every save, or wrote a second money row beside the first.
TEST_F(Save, ADamagedFileWhoseRowsAllReadIsWrittenAnewOnceACopyIsKept) {
    writeSave(SaveKind::Middle);
    const std::string rows = sql("SELECT * FROM $T ORDER BY key;");
    const std::string whole = readFile(saveFile());
    const std::string copy = saveFile().string() + ".damaged";
    const std::string journal = saveFile().string() + "-journal";
    const std::string wal = saveFile().string() + "-wal";
    const std::string shm = saveFile().string() + "-shm";
    // At `at`, what a disk may have written there in place of the save's bytes.
    const auto bytes = [&](std::size_t at, const std::string& written) {
        return [at, written] {
            std::string damaged = readFile(saveFile());
            damaged.replace(at, written.size(), written);
            writeFile(saveFile(), damaged);
        };
    };
    // Counts one more cell on the page at `page`, whose header has `header` bytes, pointing again to the last one.
    const auto repeatLastCell = [&](std::size_t page, std::size_t header) {
        return [page, header] {
            std::string damaged = readFile(saveFile());
            const auto cells = static_cast<std::size_t>(static_cast<unsigned char>(damaged[page + 3]) << 8 |
                                                        static_cast<unsigned char>(damaged[page + 4]));
            damaged.replace(page + header + 2 * cells, 2, damaged.substr(page + header + 2 * cells - 2, 2));
            damaged[page + 3] = static_cast<char>((cells + 1) >> 8);
            damaged[page + 4] = static_cast<char>((cells + 1) & 0xff);
            writeFile(saveFile(), damaged);
        };
    };
    const std::size_t pageOfRows = lastCellsOfAPageOfRows() / 4096 * 4096;
    std::istringstream leaves(
        sql("SELECT pageno FROM dbstat WHERE name = '$T' AND pagetype = 'leaf' ORDER BY pageno LIMIT 2;"));
    std::size_t leaf[2] = {};
    leaves >> leaf[0] >> leaf[1];
    const std::string schema = sql("SELECT type, name, sql FROM sqlite_master ORDER BY name;");
    // The byte at `at` inverted.
    const auto inverted = [&](std::size_t at) { return bytes(at, std::string(1, static_cast<char>(~whole[at]))); };
    // The rows of the schema: the table's type, name and name again, then the index's type, name, table and root page.
    const std::size_t tableRow = whole.find("tableetc_data_game_kelwetc_data_game_kelw");
    const std::size_t indexRow = whole.find("indexsqlite_autoindex_etc_data_game_kelw_1etc_data_game_kelw");
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"a page that nothing uses", [&] { sql(lostPage); }},
        {"an index without money", [&] { sql(indexWithoutMoney); }},
        {"an index that names money otherwise", [&] { sql(indexWithAnotherName); }},
        // The integrity check itself fails on such a file.
        {"the index's page zeroed", bytes(2 * 4096, std::string(4096, '\0'))},
        {"the index's page zeroed, beside a journal that is not hot",
         [&] {
             bytes(2 * 4096, std::string(4096, '\0'))();
             writeFile(journal, std::string(4096, '\0'));
         }},
        // SQLite reads no log that is shorter than its header.
        {"the index's page zeroed, beside a log of 0 bytes",
         [&] {
             bytes(2 * 4096, std::string(4096, '\0'))();
             writeFile(wal, "");
         }},
        // As a program that had the file open in WAL mode leaves them when it ends without closing it; before, every
        // start refused the file.
        {"the index's page zeroed, beside a log of 0 bytes and its index, which no program holds",
         [&] {
             bytes(2 * 4096, std::string(4096, '\0'))();
             writeFile(wal, "");
             writeFile(shm, std::string(32768, '\0'));
         }},
        // Header fields that the game does not use: the pointer map and incremental vacuum, and the version that
        // SQLite may write.
        {"a largest root page", bytes(52, std::string("\0\0\0\2", 4))},
        {"incremental vacuum", bytes(64, std::string("\0\0\0\1", 4))},
        {"a write version of 3", bytes(18, "\3")},
        // The list of free pages begins with a page of rows.
        {"a page of rows among the free ones", bytes(32, std::string("\0\0\0\5\0\0\0\1", 8))},
        {"the free list beginning at the table's root", bytes(32, std::string("\0\0\0\2\0\0\0\1", 8))},
        {"every page reserving 255 bytes", bytes(20, "\xff")},
        // The index reads a key twice, and so counts one key more than the table has rows.
        {"a cell of the index's leaf counted twice", repeatLastCell(2 * 4096, 8)},
        // The table reads a row twice, with one value.
        {"a cell of a page of rows counted twice", repeatLastCell(pageOfRows, 8)},
        // Bookkeeping on the table's own pages, which SQLite's check names, and which changes no row.
        {"a page of rows miscounting its fragments",
         [&] {
             bytes(pageOfRows + 7, std::string(1, static_cast<char>(readFile(saveFile())[pageOfRows + 7] ^ 0x11)))();
         }},
        {"a row number out of order",
         [&] {
             std::string damaged = readFile(saveFile());
             const std::size_t pointer = lastCellsOfAPageOfRows() + 2;
             std::size_t at = pageOfRows + (static_cast<unsigned char>(damaged[pointer]) << 8 |
                                            static_cast<unsigned char>(damaged[pointer + 1]));
             while (static_cast<unsigned char>(damaged[at]) & 0x80) // the size of the record
                 ++at;
             damaged[at + 1] = 1;
             writeFile(saveFile(), damaged);
         }},
        {"two leaves of the table swapped",
         [&] {
             std::string damaged = readFile(saveFile());
             const std::string first = damaged.substr((leaf[0] - 1) * 4096, 4096);
             damaged.replace((leaf[0] - 1) * 4096, 4096, damaged.substr((leaf[1] - 1) * 4096, 4096));
             damaged.replace((leaf[1] - 1) * 4096, 4096, first);
             writeFile(saveFile(), damaged);
         }},
        // SQLite's check finds nothing wrong, and the table still reads as the game's three columns of text.
        {"a declared type damaged",
         [&] {
             const std::string damaged = readFile(saveFile());
             bytes(damaged.find("type  TEXT") + 7, "\xba")();
         }},
        // A program whose SQLite leaves deleted rows on the pages that it frees.
        {"freed rows on free pages, and the index's page zeroed",
         [&] {
             sql("PRAGMA secure_delete = OFF; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                 "60) INSERT INTO $T SELECT printf('%0300d', i), 'x', 'PS' FROM n; DELETE FROM $T WHERE length(key) = "
                 "300;");
             bytes(2 * 4096, std::string(4096, '\0'))();
         }},
        // SQLite refuses to open such a file, which reads whole as a repair reads it: past faults of the schema.
        {"the type of the table's row in the schema", inverted(tableRow + 2)},
        {"the name of the table's row in the schema", inverted(tableRow + 5 + 4)},
        {"the table's name again in its row in the schema", inverted(tableRow + 5 + 18 + 13)},
        {"the size of the index's row in the schema", inverted(indexRow - 8)},
        {"the index's name in the schema", inverted(indexRow + 5 + 8)},
        {"the index's root page in the schema", inverted(indexRow + 5 + 37 + 18)},
        {"the schema's page counting more cells", inverted(104)},
        {"a pointer to a cell of the schema's page", inverted(111)},
        // From the file's own length.
        {"a count of pages larger than the file", inverted(31)},
        // And with the fields of the header that the game writes alike in every save put back.
        {"the header's magic string", inverted(3)},
        {"the header's page size", inverted(16)},
        {"the version that reads the file", inverted(19)},
        {"the largest fraction of a page for a payload", inverted(21)},
        {"the smallest fraction of a page for a payload", inverted(23)},
        {"the schema's format", inverted(47)},
        {"the text encoding", inverted(59)},
    };
    ASSERT_EQ(whole.substr(0, 16), std::string("SQLite format 3\0", 16));
    ASSERT_NE(tableRow, whole.npos);
    ASSERT_NE(indexRow, whole.npos);
    ASSERT_EQ(sql("SELECT rootpage FROM sqlite_master WHERE type = 'index';"), "3");
    ASSERT_EQ(sql("SELECT pagetype FROM dbstat WHERE name = 'sqlite_autoindex_$T_1';"), "leaf");
    ASSERT_GT(std::stoi(sql("SELECT count(*) FROM dbstat WHERE name = '$T' AND pagetype = 'leaf';")), 1);
    for (const auto& [damage, make] : cases) {
        end();
        writeFile(saveFile(), whole);
        std::filesystem::remove(copy);
        std::filesystem::remove(journal);
        std::filesystem::remove(wal);
        std::filesystem::remove(shm);
        closeNotice();
        make();
        const std::string damaged = readFile(saveFile());
        // As a player may have set it; the copy and the new file keep it.
        const auto mode = std::filesystem::perms(0640);
        std::filesystem::permissions(saveFile(), mode);
        log.lines.clear();

        StatusManager* launched = nullptr;
        try {
            launched = &launch();
        } catch (const FatalError& error) {
            ADD_FAILURE() << damage << ": " << error.what();
            continue;
        }
        StatusManager& status = *launched;
        EXPECT_TRUE(readFile(copy) == damaged) << damage;
        EXPECT_EQ(std::filesystem::status(copy).permissions(), mode) << damage;
        EXPECT_EQ(std::filesystem::status(saveFile()).permissions(), mode) << damage;
        EXPECT_EQ(sql("PRAGMA integrity_check;"), "ok") << damage;
        EXPECT_EQ(sql("SELECT * FROM $T ORDER BY key;"), rows) << damage;
        EXPECT_EQ(sql("SELECT type, name, sql FROM sqlite_master ORDER BY name;"), schema) << damage;
        EXPECT_EQ(noticeLines(status), "Every value that it held is now in a new file") << damage;
        EXPECT_EQ(status.noticeAtLaunch->copy, copy) << damage;
        EXPECT_EQ(log.count("is damaged ("), 1) << damage;
        EXPECT_EQ(newFilesLeft(), 0) << damage;
        EXPECT_FALSE(isUnfinished(saveFile())) << "a copy of the save would be taken for a new file left behind";

        status.setMoney(5);
        status._save("test");
        EXPECT_EQ(sql("SELECT value FROM $T WHERE key = 'money';"), "5") << damage;
        EXPECT_TRUE(launch().resetsAtLaunch.isEmpty()) << damage;
    }

    // The money row names another key, which the game does not know: money is lost, as a value that cannot be read.
    end();
    closeNotice();
    writeFile(saveFile(), whole);
    std::filesystem::remove(copy);
    sql(rowGoneButIndexed("money"));
    const StatusManager& status = launch();
    EXPECT_EQ(status.money(), 0);
    EXPECT_EQ(noticeLines(status), "Money: 0");
}

// The pages of a damaged save in WAL mode are judged with what its log changed: here the log removed the player's own
// rows, and the pages that held them, which the file alone still shows.
TEST_F(Save, ADamagedSaveInWalModeIsJudgedWithItsLog) {
    writeSave(SaveKind::Middle);
    const std::string rows = sql("SELECT * FROM $T ORDER BY key;");
    sql("PRAGMA journal_mode = WAL; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
        "INSERT INTO $T SELECT 'mine' || i, printf('%.1000c', 'x'), 'PS' FROM n;");
    // As a program killed after it wrote to the log leaves the file and the log.
    const std::string file = saveFile().string();
    const std::filesystem::path kept = home.path() / "kept";
    sql("PRAGMA wal_autocheckpoint = 0; PRAGMA secure_delete = ON; DELETE FROM $T WHERE key LIKE 'mine%';" + lostPage +
        fmt::format("\n.system cp '{}' '{}'\n.system cp '{}-wal' '{}-wal'\n", file, kept.string(), file,
                    kept.string()));
    std::filesystem::copy_file(kept, saveFile(), std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(kept.string() + "-wal", file + "-wal");

    EXPECT_TRUE(launch().resetsAtLaunch.isWrittenAnew);
    end();
    EXPECT_EQ(sql("SELECT * FROM $T ORDER BY key;"), rows);
    EXPECT_EQ(sql("SELECT * FROM $T ORDER BY key;", file + ".damaged"), rows);
}

// A save in WAL mode beside the log that a program killed after it wrote there left. A start that refuses the file
// leaves it and its log byte for byte as they were; before, closing the file put the log into it and removed it. One
// that plays the file reads the log, and leaves what it played in the file itself.
TEST_F(Save, ASaveInWalModeIsReadWithItsLogAndKeepsItWhenRefused) {
    writeSave(SaveKind::Middle);
    const std::string whole = readFile(saveFile());
    const std::string file = saveFile().string();
    const std::filesystem::path kept = home.path() / "kept";
    const auto killedAfter = [&](const std::string& change) {
        writeFile(saveFile(), whole);
        sql("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;" + change +
            fmt::format("\n.system cp '{0}' '{1}'\n.system cp '{0}-wal' '{1}-wal'\n", file, kept.string()));
        for (const char* suffix : {"", "-wal"})
            std::filesystem::copy_file(kept.string() + suffix, file + suffix,
                                       std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(file + "-shm");
        ASSERT_GT(std::filesystem::file_size(file + "-wal"), 0u);
    };
    // What makes the file refused is in the log alone.
    const std::pair<std::string, std::string> refusals[] = {
        {"CREATE TRIGGER keep BEFORE UPDATE ON $T BEGIN SELECT RAISE(IGNORE); END;", "trigger \"keep\""},
        {rebuild("(key TEXT NOT NULL, value TEXT, type TEXT)") + "INSERT INTO $T VALUES ('money', '5', 'PD');",
         "holds \"money\" twice"},
    };
    for (const auto& [damage, cause] : refusals) {
        end();
        killedAfter(damage);
        const std::string damaged = readFile(saveFile());
        const std::string log = readFile(file + "-wal");
        EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<FatalError>(HasSubstr(cause)));
        end();
        EXPECT_TRUE(readFile(saveFile()) == damaged) << cause;
        EXPECT_TRUE(std::filesystem::exists(file + "-wal") && readFile(file + "-wal") == log) << cause;
        std::filesystem::remove(file + "-wal");
        std::filesystem::remove(file + "-shm");
    }

    end();
    killedAfter(change("money", "value = '77'"));
    StatusManager& status = launch();
    EXPECT_EQ(status.money(), 77);
    status.setMoney(78);
    status._save("test");
    end();
    // The file alone, as a copy of it would hold it.
    const auto rows = rowsThatRead(saveFile());
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->contains("money|PD|3738")); // "78" in hex
    EXPECT_EQ(launch().money(), 78);
}

// Each page zeroed or inverted, and each field of the header, as a disk may damage them, and the damage that SQLite's
// check names on pages whose rows it still reads. A start refuses and leaves every file as it was, or plays with every
// row that the damaged file reads and every value that the undamaged one held, or names the value in its notice; and a
// file whose rows all read as before plays.
// Where a loaded record breaks what play keeps true: an animal in a tank is owned, an owned one has a tank, and a new
// find has a tank to arrive in.
std::vector<std::string> brokenRules(const MyData& record) {
    std::vector<std::string> broken;
    for (int kind = 1; kind <= Pro::FISH_NUM; ++kind)
        if ((record.fishSetTankIDs.at(kind) >= 1) != (record.charstocks.at(kind) > 0))
            broken.push_back(fmt::format("animal {} in tank {} with a stock of {}", kind, record.fishSetTankIDs[kind],
                                         record.charstocks[kind]));
    for (const int kind : record.newGetList)
        if (kind < 1 || kind > Pro::FISH_NUM || record.fishSetTankIDs.at(kind) < 1)
            broken.push_back(fmt::format("new find {} without a tank", kind));
    return broken;
}

TEST_F(Save, ADiskDamagedSaveIsRefusedOrKeepsEveryValueThatItHolds) {
    const std::pair<std::size_t, std::size_t> headerFields[] = {
        {0, 16}, {16, 2}, {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 1}, {24, 4},  {28, 4}, {32, 4}, {36, 4},
        {40, 4}, {44, 4}, {48, 4}, {52, 4}, {56, 4}, {60, 4}, {64, 4}, {68, 4}, {72, 20}, {92, 4}, {96, 4}};
    const auto clear = [] {
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
            if (entry.path().filename().string().starts_with("save.db"))
                std::filesystem::remove(entry.path());
    };
    std::map<std::string, int> outcomes;
    for (const SaveKind kind : {SaveKind::Middle, SaveKind::Complete}) {
        end();
        clear();
        writeSave(kind);
        const std::string whole = readFile(saveFile());
        const std::set<std::string> pristine = rowsThatRead(saveFile()).value();
        launch()._save("test");
        end();
        const std::set<std::string> saved = rowsThatRead(saveFile()).value();
        const auto keyOf = [](const std::string& row) { return row.substr(0, row.find('|')); };
        // The keys that a start changes by itself.
        std::set<std::string> moved;
        for (const std::string& row : pristine)
            if (!saved.contains(row))
                moved.insert(keyOf(row));

        std::vector<std::pair<std::string, std::function<void(std::string&)>>> damages;
        const auto spanOf = [&](std::size_t at, std::size_t size, char mask) {
            damages.emplace_back(fmt::format("bytes {} to {} {}", at, at + size - 1, mask == 0 ? "zeroed" : "inverted"),
                                 [=](std::string& damaged) {
                                     for (std::size_t i = at; i < at + size; ++i)
                                         damaged[i] = mask == 0 ? '\0' : static_cast<char>(damaged[i] ^ mask);
                                 });
        };
        for (const char mask : {'\0', '\xff'}) {
            for (const auto& [at, size] : headerFields)
                spanOf(at, size, mask);
            // Each page, and each byte of the header that begins its tree's part of the page (after the file's header
            // on page 1): its kind, its free space, its count and place of cells and the page to its right.
            for (std::size_t page = 0; page < whole.size() / 4096; ++page) {
                spanOf(page * 4096, 4096, mask);
                for (std::size_t at = page == 0 ? 100 : 0; at < (page == 0 ? 112 : 12); ++at)
                    spanOf(page * 4096 + at, 1, mask);
            }
        }
        const auto bytes = [&](std::size_t at, std::string written) {
            damages.emplace_back(fmt::format("bytes from {} written", at),
                                 [=](std::string& damaged) { damaged.replace(at, written.size(), written); });
        };
        bytes(20, "\xff");
        bytes(32, std::string("\0\0\0\2\0\0\0\1", 8));
        // Each byte of the declared types.
        for (std::size_t type = whole.find("  TEXT"); type != whole.npos; type = whole.find("  TEXT", type + 1))
            for (std::size_t at = type + 2; at < type + 6; ++at)
                spanOf(at, 1, '\xff');

        for (const auto& [damage, make] : damages) {
            std::string damaged = whole;
            make(damaged);
            if (damaged == whole)
                continue;
            const std::string what = fmt::format("{}, {}", kind == SaveKind::Middle ? "middle" : "complete", damage);
            end();
            clear();
            writeFile(saveFile(), damaged);
            const std::map<std::string, std::string> files = filesOfDataFolder();
            const std::optional<std::set<std::string>> read = rowsThatRead(saveFile());
            log.lines.clear();
            SaveResets resets;
            try {
                resets = launch().resetsAtLaunch;
                EXPECT_THAT(brokenRules(StatusManager::Instance().record()), testing::IsEmpty()) << what;
                // What it changed is in the file already: the next start finds nothing more to change.
                EXPECT_TRUE(launch().resetsAtLaunch.isEmpty()) << what;
                StatusManager::Instance()._save("test");
            } catch (const FatalError& error) {
                end();
                EXPECT_TRUE(filesOfDataFolder() == files) << what;
                EXPECT_NE(read, pristine) << what << ": every row reads, and yet " << error.what();
                ++outcomes["refused"];
                continue;
            }
            end();
            EXPECT_EQ(log.count("could not be saved"), 0) << what;
            if (!resets.isEmpty())
                EXPECT_TRUE(readFile(resets.copy) == damaged) << what;
            // What the damaged file reads, and what the undamaged one held, unless the notice named it.
            const std::set<std::string> after = rowsThatRead(saveFile()).value_or(std::set<std::string>{});
            std::vector<std::string> lost;
            for (const std::string& row : saved)
                if (!after.contains(row) && !resets.keys.contains(keyOf(row)))
                    lost.push_back(keyOf(row));
            for (const std::string& row : read.value_or(std::set<std::string>{}))
                if (!after.contains(row) && !moved.contains(keyOf(row)) && !resets.keys.contains(keyOf(row)))
                    lost.push_back(keyOf(row));
            EXPECT_THAT(lost, testing::IsEmpty()) << what;
            ++outcomes[resets.isWrittenAnew ? "written anew" : resets.isEmpty() ? "unharmed" : "values reset"];
        }
    }
    EXPECT_GT(outcomes["written anew"], 0);
}

// A start killed before the file written anew took the save's place leaves it behind; the next start removes it, and no
// file of the player's, whatever its name.
TEST_F(Save, TheNewFileThatAKilledStartLeftIsRemovedAndNothingElse) {
    writeSave(SaveKind::Middle);
    end();
    const std::filesystem::path folder = dataFolder();
    if (!keepsExtendedAttributes())
        GTEST_SKIP() << folder << " keeps no extended attributes";
    const std::string whole = readFile(saveFile());
    sql(lostPage);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Ends as a kill would, once the rows are in the new file and before it takes the save's place.
        SaveDatabase database(saveFile());
        database.table(GAME_SAVE_SET);
        _exit(database.isWrittenAnew() ? 0 : 1);
    }
    int exit = -1;
    ASSERT_EQ(waitpid(child, &exit, 0), child);
    ASSERT_EQ(exit, 0);
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("save.db.new-"))
            left.push_back(entry.path());
    ASSERT_EQ(left.size(), 1u);
    const std::string journal = left[0].string() + "-journal";
    writeFile(journal, "as a kill while the rows were written leaves it");
    writeFile(saveFile(), whole);

    // A backup, a copy of what was left, and other names of that shape.
    std::vector<std::string> kept = {"save.db.new-backup",         "save.db.new-backup-journal", "save.db.new-Ab12Cd",
                                     "save.db.new-Ab12Cd-journal", "save.db.new-Ab12C",          "save.db.new-Ab1.Cd",
                                     "other.db.new-Ab12Cd"};
    for (const std::string& name : kept)
        writeFile(folder / name, "mine");
    std::filesystem::copy_file(left[0], folder / "save.db.new-Zz99Zz");
    kept.push_back("save.db.new-Zz99Zz");
    std::filesystem::create_symlink(left[0], folder / "save.db.new-Yy88Yy");
    std::filesystem::create_directory(folder / "save.db.new-Xx77Xx");
    // A kill right after the new file or a copy took its name leaves it marked.
    writeFile(folder / "save.db.damaged", whole);
    for (const std::filesystem::path& named : {saveFile(), folder / "save.db.damaged"})
        markUnfinished(named);

    EXPECT_TRUE(launch().resetsAtLaunch.isEmpty());
    EXPECT_FALSE(isUnfinished(saveFile()) || isUnfinished(folder / "save.db.damaged"));
    EXPECT_TRUE(readFile(folder / "save.db.damaged") == whole);
    EXPECT_FALSE(std::filesystem::exists(left[0]));
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_EQ(log.count("which an interrupted start left behind"), 1);
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "save.db.new-Yy88Yy"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "save.db.new-Xx77Xx"));
}

// From here on, an openat that asks for a file without a name fails with EOPNOTSUPP, as on a file system that makes
// none. False where the process cannot filter its system calls.
bool refuseUnnamedFiles() {
#if defined(__x86_64__)
    constexpr std::uint32_t arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t arch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        // The flags' low half, on a little-endian machine.
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t)),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// A file that is to take a name carries the mark of an unfinished one before the name appears, so that no kill leaves
// an unmarked one under a new file's name, which no start could tell from a player's; before, the mark came just
// after the name, and 3 kills in about 1,600 left such a file for good.
TEST_F(Save, AFileThatIsToTakeANameIsMarkedBeforeItHasOne) {
    const std::filesystem::path folder = dataFolder();
    if (setxattr(folder.c_str(), "user.probe", "", 0, 0) != 0 && errno == ENOTSUP)
        GTEST_SKIP() << folder << " keeps no extended attributes";
    removexattr(folder.c_str(), "user.probe");
    const std::string start = "save.db.new-";
    const std::string pattern = (folder / (start + "XXXXXX")).string();
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_ATTRIB), 0);
    {
        const FreshFile fresh(pattern);
        ASSERT_FALSE(fresh.path.empty());
        const std::string name = fresh.path.filename().string();
        EXPECT_TRUE(isTemporaryName(name, start)) << name;
        EXPECT_TRUE(isUnfinished(fresh.path));
        // What the folder showed under that name: the name's making, and no mark after it.
        alignas(inotify_event) char events[4096];
        const ssize_t size = read(watch, events, sizeof events);
        std::vector<std::uint32_t> underName;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && std::string_view(event->name) == name)
                underName.push_back(event->mask);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        EXPECT_THAT(underName, ElementsAre(IN_CREATE));
    }
    close(watch);
    EXPECT_EQ(newFilesLeft(), 0);

    // Where the file system makes no file without a name, the file is made under its name, and marked.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (!refuseUnnamedFiles())
            _exit(2);
        if (open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600) >= 0 || errno != EOPNOTSUPP)
            _exit(3);
        bool isMade = false;
        {
            const FreshFile fresh(pattern);
            isMade = !fresh.path.empty() && isTemporaryName(fresh.path.filename().string(), start) &&
                     isUnfinished(fresh.path);
        }
        _exit(isMade ? 0 : 1);
    }
    int exit = -1;
    ASSERT_EQ(waitpid(child, &exit, 0), child);
    if (WIFEXITED(exit) && WEXITSTATUS(exit) == 2)
        GTEST_SKIP() << "system calls cannot be filtered here";
    EXPECT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0) << exit;
    EXPECT_EQ(newFilesLeft(), 0);
}

// SQLite opens no file of too long a name, and then says no more than that it cannot open it. The file written anew is
// longer by ".new-" and six letters or digits. The file is not at fault, and moving it alone would not help.
TEST_F(Save, ADataFolderOfTooLongANameIsNamedAsTheCause) {
    writeSave(SaveKind::Middle);
    const std::string whole = readFile(saveFile());
    sql(lostPage);
    const std::string damaged = readFile(saveFile());
    end();
    std::filesystem::remove(saveFile());
    const std::size_t longest = SaveDatabase::longestName();
    const std::size_t saveFits = longest - std::string("/kelpwick/save.db").size();
    const std::size_t newFileFits = saveFits - std::string(".new-Ab12Cd").size();
    // Where the save is a link, the name of the file that it leads to is the one that counts.
    const std::size_t targetFits = longest - std::string("/kelp.db").size();
    const std::filesystem::path shortHome = home.path() / "data";

    const struct {
        std::size_t length;
        bool isDamaged;
        std::string problem; // none if the game starts
        bool isLink = false;
    } cases[] = {
        {newFileFits, true, ""},
        {newFileFits + 1, true, "is damaged and cannot be written anew"},
        {saveFits, false, ""},
        {saveFits + 1, false, "cannot be opened"},
        {targetFits - std::string(".new-Ab12Cd").size() + 1, true, "is damaged and cannot be written anew", true},
        {targetFits, false, "", true},
        {targetFits + 1, false, "cannot be opened", true},
    };
    for (const auto& [length, isDamaged, problem, isLink] : cases) {
        SCOPED_TRACE(testing::Message() << length << (isLink ? " in the link" : ""));
        const std::filesystem::path home = folderOfLength(this->home.path(), length);
        setenv("XDG_DATA_HOME", (isLink ? shortHome : home).c_str(), 1);
        const std::filesystem::path file = isLink ? home / "kelp.db" : saveFile();
        const std::string& bytes = isDamaged ? damaged : whole;
        writeFile(file, bytes);
        if (isLink) {
            std::filesystem::remove(saveFile());
            std::filesystem::create_symlink(file, saveFile());
        }
        if (problem.empty()) {
            EXPECT_EQ(launch().resetsAtLaunch.isWrittenAnew, isDamaged);
            end();
            continue;
        }
        const std::string cause =
            isLink ? fmt::format("because it is a link to {}, and the name of that file's folder is too long (SQLite "
                                 "opens no file whose full name is longer than {} bytes); move that file into a folder "
                                 "with a shorter name, let the link lead to it there, and start the game again.",
                                 file.string(), longest)
                   : fmt::format("because the name of its folder is too long (SQLite opens no file whose full name is "
                                 "longer than {} bytes); set XDG_DATA_HOME to a folder with a shorter name, move the "
                                 "folder {} into it, and start the game again.",
                                 longest, dataFolder().string());
        EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(
                                           fmt::format("The save {} {}, {}", saveFile().string(), problem, cause))));
        end();
        EXPECT_TRUE(readFile(file) == bytes);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
    }
}

TEST_F(Save, ASaveThatCanNeverBeWrittenStopsTheGame) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes a file whatever its mode says";
    writeSave(SaveKind::Middle);
    const std::string bytes = readFile(saveFile());
    std::filesystem::permissions(saveFile(), std::filesystem::perms::owner_read);
    EXPECT_THAT([&] { launch(); },
                testing::ThrowsMessage<FatalError>(testing::AllOf(
                    HasSubstr(saveFile().string() +
                              " cannot be written (attempt to write a readonly database); make sure that the file"),
                    testing::Not(HasSubstr("start afresh")))));
    end();
    EXPECT_TRUE(readFile(saveFile()) == bytes);
}

TEST_F(Save, ABusySaveDoesNotStopTheGame) {
    writeSave(SaveKind::Middle);
    // Another program's lock passes, and the next save tries again.
    std::optional<SQLite::Database> otherProgram(std::in_place, saveFile().string(), SQLite::OPEN_READWRITE);
    otherProgram->exec("BEGIN IMMEDIATE");
    StatusManager& status = launch();
    EXPECT_TRUE(status.isAwaken);
    otherProgram.reset();
    status.setMoney(5);
    status._save("test");
    EXPECT_EQ(stored("money"), "PD 5");
}

TEST_F(Save, NoRoomForTheCopyOfADamagedSaveIsNotBlamedOnTheSave) {
    const std::string noRoom = " to keep a copy of it ";
    const std::tuple<std::string, std::size_t, std::string, std::string> cases[] = {
        {change("smoney", "value = '12x'"), 2, " has values that cannot be read, and there is no room in ",
         noRoom + "before they are reset ("},
        // The new file takes less room than the damaged one, so that only the copy finds no room.
        {lostPage, 1, " is damaged, and there is no room in ", noRoom + "before it is written anew ("},
        {lostPage, 2, " cannot be reached (", "); see that the disk has room"},
    };
    for (const auto& [damage, share, cause, more] : cases) {
        end();
        writeSave(SaveKind::Middle);
        sql(damage);
        const std::string damaged = readFile(saveFile());
        {
            const FileSizeLimit fullDisk(share == 1 ? damaged.size() - 1 : damaged.size() / share);
            EXPECT_THAT([&] { launch(); },
                        testing::ThrowsMessage<FatalError>(testing::AllOf(
                            HasSubstr(saveFile().string() + cause), HasSubstr(more),
                            testing::Not(HasSubstr("cannot be read (")), testing::Not(HasSubstr("move that file")))));
            end();
        }
        EXPECT_TRUE(readFile(saveFile()) == damaged) << damage;
        EXPECT_FALSE(std::filesystem::exists(saveFile().string() + ".damaged")) << damage;
        EXPECT_EQ(newFilesLeft(), 0) << damage;
    }
}

// A start killed while it keeps the copy leaves no copy or a whole one; before, a copy cut short stood as ".damaged"
// for good. One killed as it renames the copy, or the file written anew, into place leaves that file still marked as
// unfinished, so that the next start removes it rather than take it for a file of the player's.
TEST_F(Save, AStartKilledWhileItKeepsACopyLeavesNoneOrAWholeOne) {
    const std::string copy = saveFile().string() + ".damaged";
    const std::string values = change("smoney", "value = '12x'");
    struct Case {
        std::string damage;
        int kill; // SIGXFSZ: by the limit on the size of files as it writes the copy's last bytes; SIGSYS: at a rename
        bool isCopyKept = false; // by an earlier start, so that the rename is that of the file written anew
    };
    const Case cases[] = {{values, SIGXFSZ}, {lostPage, SIGXFSZ}, {values, SIGSYS}, {lostPage, SIGSYS, true}};
    for (const auto& [damage, kill, isCopyKept] : cases) {
        const std::string what = fmt::format("{}, {}", damage, strsignal(kill));
        end();
        std::filesystem::remove_all(dataFolder());
        writeSave(SaveKind::Middle);
        if (kill == SIGSYS && !keepsExtendedAttributes())
            GTEST_SKIP() << dataFolder() << " keeps no extended attributes";
        sql(damage);
        const std::string damaged = readFile(saveFile());
        // With the notice that it told, so that the first rename is that of the file written anew.
        if (isCopyKept) {
            writeFile(copy, damaged);
            const RepairNotice told{"The save was damaged", {"Every value that it held is now in a new file"}, copy};
            EXPECT_TRUE(told.write(saveFile().string() + ".notice"));
        }
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // Only the soft limit: a user without root cannot raise the hard one.
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = damaged.size() - 1;
            std::signal(SIGXFSZ, SIG_DFL);
            try {
                if (kill == SIGSYS ? killAtTheNextRename() : setrlimit(RLIMIT_FSIZE, &limit) == 0)
                    launch();
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
        int ending = 0;
        waitpid(child, &ending, 0);
        ASSERT_TRUE(WIFSIGNALED(ending) && WTERMSIG(ending) == kill) << what;
        if (kill == SIGSYS)
            EXPECT_EQ(newFilesLeft(), 1) << what; // the file that was to take the name
        EXPECT_TRUE(!std::filesystem::exists(copy) || readFile(copy) == damaged) << what;
        EXPECT_TRUE(readFile(saveFile()) == damaged) << what;

        EXPECT_EQ(launch().resetsAtLaunch.copy, copy) << what;
        EXPECT_TRUE(readFile(copy) == damaged) << what;
        EXPECT_EQ(newFilesLeft(), 0) << what;
    }
}

// Nothing that a damaged start opens, however briefly, goes to a program that the game starts meanwhile: neither the
// file that it makes to copy or write the save into, nor a copy that it compares with the save.
TEST_F(Save, WhatADamagedStartOpensIsClosedOnExec) {
    for (const std::string& damage : {change("smoney", "value = '12x'"), lostPage}) {
        end();
        std::filesystem::remove_all(dataFolder());
        writeSave(SaveKind::Middle);
        sql(damage);
        const std::string damaged = readFile(saveFile());
        // A file of the player's at the copy's name, of the same length, to be compared with the save.
        writeFile(saveFile().string() + ".damaged", std::string(damaged.size(), 'x'));
        EXPECT_THAT(keptOnExec([&] { launch(); }), testing::IsEmpty()) << damage;
        EXPECT_TRUE(readFile(saveFile().string() + ".damaged-2") == damaged) << damage;
    }
}

// A journal or a log that another program keeps beside a damaged save would be taken for the new file's own.
TEST_F(Save, ADamagedSaveThatAnotherProgramIsWritingIsLeftAsItIs) {
    const struct {
        std::string suffix;
        std::string writing;
        bool isOtherProcess;
    } cases[] = {
        // Without syncs the journal says at once what it is.
        {"-journal", "PRAGMA synchronous = OFF; BEGIN; UPDATE $T SET value = '1' WHERE key = 'gem';", false},
        {"-wal",
         "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; UPDATE $T SET value = '1' WHERE key = 'gem';",
         false},
        // A log of 0 bytes, which another process still has open and may write next.
        {"-wal",
         "PRAGMA journal_mode = WAL; UPDATE $T SET value = '1' WHERE key = 'gem'; PRAGMA wal_checkpoint(TRUNCATE);",
         true},
    };
    for (auto [suffix, writing, isOtherProcess] : cases) {
        end();
        std::filesystem::remove_all(dataFolder());
        writeSave(SaveKind::Middle);
        sql(lostPage);
        writing.replace(writing.find("$T"), 2, "etc_data_game_kelw");
        std::optional<SQLite::Database> otherProgram;
        int opened[2] = {-1, -1};
        int ended[2] = {-1, -1};
        pid_t child = -1;
        if (isOtherProcess) {
            ASSERT_EQ(pipe(opened), 0);
            ASSERT_EQ(pipe(ended), 0);
            child = fork();
            ASSERT_NE(child, -1);
            if (child == 0) {
                // Holds the file open until the test is done with it, and ends without closing it.
                close(opened[0]);
                close(ended[1]);
                SQLite::Database database(saveFile().string(), SQLite::OPEN_READWRITE);
                database.exec(writing);
                close(opened[1]);
                char nothing = 0;
                _exit(read(ended[0], &nothing, 1) == 0 ? 0 : 1);
            }
            close(opened[1]);
            close(ended[0]);
            char nothing = 0;
            ASSERT_EQ(read(opened[0], &nothing, 1), 0);
            close(opened[0]);
            ASSERT_EQ(std::filesystem::file_size(saveFile().string() + "-wal"), 0u);
        } else {
            otherProgram.emplace(saveFile().string(), SQLite::OPEN_READWRITE);
            otherProgram->exec(writing);
        }
        const std::string damaged = readFile(saveFile());
        EXPECT_THAT([&] { launch(); }, testing::ThrowsMessage<FatalError>(HasSubstr(fmt::format(
                                           "is damaged and cannot be written anew while {}{} stands beside it; see "
                                           "that no other program has the save open",
                                           saveFile().string(), suffix))));
        end();
        if (isOtherProcess) {
            close(ended[1]);
            int exit = -1;
            EXPECT_EQ(waitpid(child, &exit, 0), child);
            EXPECT_EQ(exit, 0);
        }
        // The log is in the file by now, as SQLite would have put it there.
        if (suffix == "-journal")
            EXPECT_TRUE(readFile(saveFile()) == damaged);
        EXPECT_FALSE(std::filesystem::exists(saveFile().string() + ".damaged")) << suffix;
        EXPECT_EQ(newFilesLeft(), 0) << suffix;
    }
}

// What a start changes in a damaged save reaches the file at once, so that the next start finds nothing to change, and
// what the player is told stays beside it until they close the notice. A start that ends after keeping the copy, before
// the changes reach the file or the file written anew takes the save's place, leaves the damaged file, of which the
// next start keeps no second copy.
TEST_F(Save, AStartWritesItsChangesAtOnceAndTellsThemUntilTheNoticeIsClosed) {
    const std::string copy = saveFile().string() + ".damaged";
    const std::filesystem::path noticeFile = saveFile().string() + ".notice";
    for (const std::string& damage :
         {change("gem", "value = 'abc'"), change("fishSetTankIDs", "value = '-1' || char(10)"),
          change("newGetList", "value = NULL"), lostPage}) {
        end();
        std::filesystem::remove_all(dataFolder());
        writeSave(SaveKind::Middle);
        sql(damage);
        const std::string damaged = readFile(saveFile());
        // A copy of other bytes at the first name stays, and is no reason for another.
        writeFile(copy, "mine");
        {
            SaveDatabase database(saveFile());
            database.table(GAME_SAVE_SET);
            database.keepCopy();
        }
        EXPECT_TRUE(readFile(saveFile()) == damaged) << damage;

        const StatusManager& status = launch();
        EXPECT_EQ(status.resetsAtLaunch.copy, copy + "-2") << damage;
        ASSERT_TRUE(status.noticeAtLaunch) << damage;
        const RepairNotice notice = *status.noticeAtLaunch;
        EXPECT_EQ(notice.copy, copy + "-2") << damage;
        EXPECT_FALSE(readFile(saveFile()) == damaged) << damage;
        EXPECT_EQ(sql("PRAGMA integrity_check;"), "ok") << damage;
        EXPECT_EQ(sql("SELECT count(*) FROM $T WHERE value IS NULL;"), "0") << damage;

        // Ended before the player closed the notice: nothing more to change, and the same notice.
        for (int start = 0; start < 2; ++start) {
            const StatusManager& again = launch();
            EXPECT_TRUE(again.resetsAtLaunch.isEmpty()) << damage;
            EXPECT_EQ(again.noticeAtLaunch, notice) << damage;
        }
        RepairNotice::drop(noticeFile);
        EXPECT_FALSE(launch().noticeAtLaunch) << damage;
        EXPECT_TRUE(readFile(copy + "-2") == damaged) << damage;
        EXPECT_EQ(readFile(copy), "mine");
        EXPECT_FALSE(std::filesystem::exists(copy + "-3")) << damage;
        EXPECT_EQ(newFilesLeft(), 0) << damage;
    }
}

// Players keep saves in folders that are synced elsewhere, with a link in the save's place.
TEST_F(Save, ADamagedSaveThatIsALinkIsWrittenAnewWhereTheLinkLeads) {
    writeSave(SaveKind::Middle);
    const std::filesystem::path synced = home.path() / "synced" / "kelp.db";
    const std::filesystem::path link = "../../synced/kelp.db";
    std::filesystem::create_directories(synced.parent_path());
    std::filesystem::rename(saveFile(), synced);
    std::filesystem::create_symlink(link, saveFile());
    sql(lostPage, synced);
    const std::string damaged = readFile(synced);
    // SQLite keeps its journal beside the file that the link leads to, where a pipe would keep it waiting for ever.
    const std::string journal = synced.string() + "-journal";
    ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0);
    EXPECT_THAT([&] { launch(); },
                testing::ThrowsMessage<FatalError>(HasSubstr(journal + ", because it is not a regular file")));
    end();
    std::filesystem::remove(journal);

    StatusManager& status = launch();
    EXPECT_FALSE(status.resetsAtLaunch.isEmpty());
    ASSERT_TRUE(std::filesystem::is_symlink(saveFile()));
    EXPECT_EQ(std::filesystem::read_symlink(saveFile()), link);
    EXPECT_TRUE(readFile(saveFile().string() + ".damaged") == damaged);
    EXPECT_EQ(sql("PRAGMA integrity_check;", synced), "ok");
    status.setMoney(5);
    status._save("test");
    EXPECT_EQ(sql("SELECT value FROM $T WHERE key = 'money';", synced), "5");
    // A start killed while it wrote the rows anew leaves its new file beside the file that the link leads to.
    const std::filesystem::path left = synced.parent_path() / "kelp.db.new-Ab12Cd";
    writeFile(left, damaged);
    markUnfinished(left);
    if (!isUnfinished(left))
        std::filesystem::remove(left); // a file system that keeps no extended attributes
    EXPECT_TRUE(launch().resetsAtLaunch.isEmpty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(synced.parent_path()), {}), 1);
    EXPECT_EQ(newFilesLeft(), 0);
}

// Whatever stands at a copy's name is left as it is, even a link to nothing, which copying would follow.
TEST_F(Save, ACopyOfADamagedSaveGoesPastWhateverStandsAtItsName) {
    writeSave(SaveKind::Middle);
    sql(change("smoney", "value = '12x'"));
    const std::string damaged = readFile(saveFile());
    const std::string name = saveFile().string() + ".damaged";
    const std::filesystem::path nowhere = saveFile().parent_path() / "gone" / "copy";
    std::filesystem::create_symlink(nowhere, name);
    ASSERT_EQ(mkfifo((name + "-2").c_str(), 0600), 0);
    launch();
    EXPECT_TRUE(readFile(name + "-3") == damaged);
    EXPECT_EQ(std::filesystem::read_symlink(name), nowhere);
    EXPECT_FALSE(std::filesystem::exists(nowhere.parent_path()));
    EXPECT_TRUE(std::filesystem::is_fifo(name + "-2"));
}

// And a value under a type code that the game never writes for its key is read under the one that it does.
TEST_F(Save, AnUnreadableScalarIsZeroOnceACopyIsKept) {
    writeSave(SaveKind::Middle);
    launch()._save("test");
    // One line a row.
    const std::string everyRow =
        "SELECT key || '|' || type || '|' || replace(value, char(10), ',') FROM $T ORDER BY key;";
    const std::string undamaged = sql(everyRow);
    // The damage is an assignment to the key's row, or a whole statement. Nothing mended is as the undamaged start
    // leaves it. The notice, where given, is what it names for the player.
    const struct {
        std::string key, damage, mended, notice;
    } cases[] = {{"smoney", "value = '12x'", "PI 0"},
                 {"money", "value = 'NaN'", "PD 0"},
                 {"money", "value = 'Infinity'", "PD 0"},
                 {"chicket", "value = NULL", "PL 0"},
                 {"rodCnt", "value = '2.5', type = 'PD'", "PI 0"},
                 {"fishingLevel", "type = 'ZZ', value = 'x'", "PI 1"},
                 {"fishingLevel", "type = 'ZZ'", "PI 43", "Fishing level: 43 (recovered)"},
                 {"smoney", "type = NULL", "PI 5000"},
                 {"smoney", "type = 'PL'", "PI 5000", "Heart coins: 5000 (recovered)"},
                 {"smoney", "type = 'PB'", "PI 5000"},
                 // The code of a missing value over a value that reads under the key's own, and over a missing one.
                 {"smoney", "type = 'P'", "PI 5000", "Heart coins: 5000 (recovered)"},
                 {"smoney", "type = 'P', value = 'null'", "PI 0", "Heart coins: 0"},
                 {"fishingLevel", "type = 'P', value = 'null'", "PI 1", "Fishing level: 1"},
                 {"lastTime", "type = 'PI'", "PL 64029096000000", "Some of the game's own records were recovered"},
                 // A key that a later version added, under a damaged code over a value that a save before it lacks.
                 {"cleanTutFlg", "type = 'XI', value = '0'", "PI 0", "Some of the game's own records were recovered"},
                 {"gem", "type = 'ZZ', value = 'x'", "PL 0", "Gems: 0"},
                 {"acceStats", "type = 'ZZ'", "", "Some of the game's own records were recovered"},
                 {"charstocks", "type = 'VB'", "", "The stock of every animal: recovered"},
                 {"persec", "type = 'ZZ'", "PL 0"},
                 // A save holds a game, whatever its "ini" says: which other values the launch fills in, it names them
                 // by what they now hold.
                 {"ini", "value = '0'", "PI 1", "Some of the game's own records were reset"},
                 {"ini", "value = 'one'", "PI 1"},
                 {"ini", "DELETE FROM $T WHERE key = 'ini';", "PI 1"},
                 {"ini", "type = 'ZZ'", "PI 1"},
                 {"gameVer", "value = 'x'", "PI 1", "Some of the game's own records were reset"},
                 {"gameVer", "value = '3'", "PI 1"},
                 {"unitTutFlg", "value = NULL", "PI 2", "Some of the game's own records were reset"},
                 {"gem", "value = '-7'", "PL 0"},
                 {"gem", "value = '1000'", "PL 0"},
                 {"chicket", "value = '-100'", "PL 0"},
                 {"smoney", "value = '-1'", "PI 0"},
                 {"smoney", "value = '10000000'", "PI 0"},
                 {"money", "value = '-5'", "PD 0"},
                 {"money", "value = '1E+160'", "PD 0"},
                 {"rodCnt", "value = '-3'", "PI 0"},
                 {"rodCnt", "value = '6'", "PI 0"},
                 {"gachaCnt", "value = '-2'", "PI 0"},
                 {"fishingLevel", "value = '-4'", "PI 1"},
                 {"fishingLevel", "value = '1000'", "PI 1"},
                 {"rodCoolTime", "value = '1000000000000'", "PL 0"},
                 {"houchi_pool_sec", "value = '7201'", "PL 0"},
                 {"tutorialFlg", "value = '3'", "PI 0"},
                 {"bgmType", "value = '99'", "PI 0"},
                 {"gachaCoolTime", "value = '7500001'", "PL 0"},
                 {"presentBoxCoolTime", "value = '9000001'", "PL 0"},
                 {"busCoolTime", "value = '9000001'", "PL 0"},
                 {"showCoolTime", "value = '10800001'", "PL 0"},
                 {"lastLogBoDay", "value = '8'", "PI 0"},
                 {"lastShowBonus", "value = '180.5'", "PD 0"},
                 {"compFlg", "value = '4'", "PI 0"},
                 {"acce1Type", "value = '103'", "PI 0"},
                 {"bigTankTheme", "value = '13'", "PI 0"},
                 {"fishingTutorialFlg", "value = '9'", "PI 0"}};
    const auto rowsBut = [](const std::string& rows, const std::string& key) {
        std::string kept;
        for (const auto row : splitText(rows, "\n"))
            if (!row.starts_with(key + "|"))
                kept += std::string(row) + "\n";
        return kept;
    };
    int copies = 0;
    for (const auto& [key, damage, mended, notice] : cases) {
        end();
        closeNotice();
        writeSave(SaveKind::Middle);
        sql(damage.ends_with(';') ? damage : change(key, damage));
        const std::string damaged = readFile(saveFile());
        log.lines.clear();

        StatusManager& status = launch();
        if (!notice.empty())
            EXPECT_EQ(noticeLines(status), notice) << damage;
        EXPECT_TRUE(status.noticeAtLaunch) << damage;
        EXPECT_THAT(brokenRules(status.record()), testing::IsEmpty()) << damage;
        status._save("test");
        const std::string copy =
            saveFile().string() + (++copies == 1 ? ".damaged" : fmt::format(".damaged-{}", copies));
        EXPECT_TRUE(readFile(copy) == damaged) << damage;
        const std::string rows = sql(everyRow);
        EXPECT_EQ(mended.empty() ? rows : rowsBut(rows, key), mended.empty() ? undamaged : rowsBut(undamaged, key))
            << damage;
        if (!mended.empty())
            EXPECT_EQ(stored(key), mended) << damage;
        EXPECT_GT(launch().GetHaveCharaCnt(), 1);
        EXPECT_EQ(log.count("\"" + key + "\" in the save"), 1) << "reported, and only once";
    }

    // Values at their bounds are what play can reach.
    log.lines.clear();
    const StatusManager& status = launch(SaveKind::Middle, [](MyData& save) {
        save.money = StatusManager::NUMBER_MAX;
        save.smoney = StatusManager::SMONEY_MAX;
        save.gem = save.chicket = 999;
        save.rodCnt = 5;
        save.gachaCnt = 3;
        save.fishingLevel = 999;
        save.rodCoolTime = 8'100'000;
        save.gachaCoolTime = 7'500'000;
        save.presentBoxCoolTime = save.busCoolTime = 9'000'000;
        save.showCoolTime = 10'800'000;
        save.charsteps[1] = 100;
        save.charstocks[1] = 999;
        save.lastLogBoDay = 7;
        save.lastShowBonus = Pro::SHOW_PER_MAX;
        save.compFlg = 3;
        save.acce1Type = Pro::ACCE_NUM;
        save.bigTankTheme = static_cast<int>(THEME_TYPE::SHOW2);
        save.fishingTutorialFlg = Pro::FISHING_TUTORIAL_SKIPPED;
    });
    EXPECT_EQ(std::tuple(status.money(), status.smoney(), status.gem(), status.chicket()),
              std::tuple(StatusManager::NUMBER_MAX, StatusManager::SMONEY_MAX, 999, 999));
    EXPECT_EQ(std::tuple(status.GetRodCnt(), status.gachaCnt(), status.FishingLevel(), status.getCharSteps(1),
                         status.getCharStock(1)),
              std::tuple(5, 3, 999, 100, 999));
    EXPECT_EQ(std::tuple(status.RodCoolTime(), status.GachaCoolTime(), status.PresentBoxCoolTime(),
                         status.BusCoolTime(), status.showCoolTime()),
              std::tuple(8'100'000, 7'500'000, 9'000'000, 9'000'000, 10'800'000));
    const MyData& record = status.record();
    EXPECT_EQ(std::tuple(record.lastLogBoDay, record.lastShowBonus, record.compFlg, record.acce1Type,
                         record.bigTankTheme, record.fishingTutorialFlg),
              std::tuple(7, Pro::SHOW_PER_MAX, 3, Pro::ACCE_NUM, 12, 8));
    EXPECT_EQ(log.count("cannot be read"), 0);
}

TEST_F(Save, AListElementOutsideWhatPlayGivesIsANewGamesOnceACopyIsKept) {
    writeSave(SaveKind::Middle, [](MyData& save) {
        save.charsteps[3] = -7;
        save.charsteps[4] = 99'999;
        save.charstocks[1] = -3;
        save.charstocks[2] = 2'000'000'000;
        save.rankGradeList[2] = 11;
        save.fishingStageStat[3] = 3;
        // Each just past its bound, and beside it one at the bound.
        save.objesAvail[1] = 8;
        save.objesAvail[2] = 7;
        save.tankThemes[3] = static_cast<int>(TANK_THEME::SP14) + 1;
        save.tankThemes[4] = static_cast<int>(TANK_THEME::SP14);
        save.achievementSteps[5] = AchievementCountData::ACHIEVEMENT_RANK_MAX + 1;
        save.achievementSteps[6] = AchievementCountData::ACHIEVEMENT_RANK_MAX;
        save.bonusItemStats[3] = SOUVENIR_FAVOURITE + 1;
        save.bonusItemStats[4] = SOUVENIR_FAVOURITE;
        save.acceStats[5] = ACCESSORY_OBTAINED + 1;
        save.acceStats[6] = ACCESSORY_OBTAINED;
    });
    const std::string damaged = readFile(saveFile());
    StatusManager& status = launch();
    EXPECT_TRUE(readFile(saveFile().string() + ".damaged") == damaged);
    EXPECT_EQ(std::tuple(status.getCharSteps(3), status.getCharSteps(4), status.getCharStock(1), status.getCharStock(2),
                         status.GetRankGrade(2), status.GetFishingStageStat(3)),
              std::tuple(1, 1, 1, 1, 1, Pro::FSTAGE_STAT::UNRELEASED))
        << "an animal in a tank is owned, and the stage after a released one can be released";
    EXPECT_THAT(brokenRules(status.record()), testing::IsEmpty());
    EXPECT_EQ(status.getCharStock(3), status.record().charstocks[3]) << "the rest of the list stands";
    EXPECT_GT(status.getCharStock(3), 0);
    const MyData& record = status.record();
    EXPECT_EQ(std::tuple(record.objesAvail[1], record.tankThemes[3], record.achievementSteps[5],
                         record.bonusItemStats[3], record.acceStats[5]),
              std::tuple(0, 0, 0, SOUVENIR_UNLOCKED, ACCESSORY_LOCKED))
        << "as a new game has them, and the souvenir of an animal owned is unlocked";
    EXPECT_EQ(std::tuple(record.objesAvail[2], record.tankThemes[4], record.achievementSteps[6],
                         record.bonusItemStats[4], record.acceStats[6]),
              std::tuple(7, 24, 20, SOUVENIR_FAVOURITE, ACCESSORY_OBTAINED));
    for (const char* key : {"charsteps", "charstocks", "rankGradeList", "fishingStageStat", "objesAvail", "tankThemes",
                            "achievementSteps", "bonusItemStats", "acceStats"})
        EXPECT_EQ(log.count(fmt::format("\"{}\" in the save", key)), 1) << key;
    EXPECT_EQ(noticeLines(status), "Clownfish: 1 in stock\nBlue Tang: 1 in stock\nYellow Tang: level 1\nMoorish Idol: "
                                   "level 1\nRank E: 1 training star\nand some of the game's own records");

    status._save("test");
    log.lines.clear();
    launch();
    EXPECT_EQ(log.count("cannot be read"), 0);
}

// Lines of text, each ended by a line break.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != text.npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    return bytes;
}

// Changes the text of a list: sets an element, or a line break (the first is 1, the last 0), or keeps `length` lines.
using ListEdit = std::function<void(std::string&)>;
ListEdit element(std::size_t index, std::string value) {
    return [=](std::string& text) {
        std::vector<std::string> lines = linesOf(text);
        lines.at(index) = value;
        text = fmt::format("{}\n", fmt::join(lines, "\n"));
    };
}
ListEdit lineBreak(std::size_t nth, char value) {
    return [=](std::string& text) {
        std::size_t at = nth == 0 ? text.size() - 1 : text.find('\n');
        for (std::size_t n = 1; n < nth; ++n)
            at = text.find('\n', at + 1);
        text.at(at) = value;
    };
}
ListEdit length(std::size_t lines) {
    return [=](std::string& text) {
        std::vector<std::string> kept = linesOf(text);
        kept.resize(lines, kept.back());
        text = fmt::format("{}\n", fmt::join(kept, "\n"));
    };
}

// Each element kind, each value that once refused the save, and line breaks damaged. Such a value costs no more than
// itself: the game plays, keeps one copy and tells the player, and everything else is as the same start leaves it on
// the undamaged save. Before, most of these refused the save, and the rest shifted or dropped elements without a word.
TEST_F(Save, AListThatCannotBeReadWholeLosesOnlyWhatIsDamagedOnceACopyIsKept) {
    // Later than the saves were made, so that a time that is reset differs from the stored one.
    now += 1h;
    // Type and value by key.
    const auto rowsOf = [&] {
        std::map<std::string, std::pair<std::string, std::string>> rows;
        for (const std::string& line : linesOf(sql("SELECT key || '|' || type || '|' || hex(value) FROM $T;") + "\n")) {
            const std::size_t type = line.find('|') + 1;
            const std::size_t value = line.find('|', type) + 1;
            rows[line.substr(0, type - 1)] = {line.substr(type, value - 1 - type), fromHex(line.substr(value))};
        }
        return rows;
    };
    std::map<SaveKind, std::map<std::string, std::pair<std::string, std::string>>> undamaged;
    for (const SaveKind kind : {SaveKind::Middle, SaveKind::Complete}) {
        end();
        std::filesystem::remove(saveFile());
        writeSave(kind);
        launch()._save("test");
        undamaged[kind] = rowsOf();
    }
    const std::string opened = std::to_string(MyUtil::GetMsec());
    const std::string homeOf9 = std::to_string(Pro::Instance().GetDefaultFishSetTankID(9));

    const struct {
        SaveKind kind;
        std::string key;
        ListEdit edit;
        std::map<std::size_t, std::string> elements; // those that change, as they are after a save
        std::string more = "";                       // further damage
        bool isShifted = false;                      // the others have moved
    } cases[] = {
        // Its tank holds it, so it is owned.
        {SaveKind::Middle, "charstocks", element(10, "x"), {{10, "1"}}},
        {SaveKind::Middle, "charstocks", element(2, "x"), {{2, "1"}}},
        {SaveKind::Middle, "charsteps", element(3, "null"), {{3, "1"}}},
        // Animals live in tank 5, which opens again.
        {SaveKind::Middle, "tankLevels", element(5, "x"), {{5, "2"}}},
        {SaveKind::Middle, "tankCleanedTimes", element(3, "x"), {{3, opened}}},
        {SaveKind::Middle, "tankCleanedTimes", element(40, ""), {{40, "0"}}},
        {SaveKind::Middle, "fishSetTankIDs", element(9, "x"), {{9, homeOf9}}},
        {SaveKind::Middle, "fishSizeList", element(4, "1.5"), {{4, "-1"}}},
        {SaveKind::Middle, "objesAvail", element(1, "0.5"), {{1, "0"}}, change("objesAvail", "type = 'VN'")},
        {SaveKind::Middle, "charstocks", element(10, "x"), {{10, "1"}}, lostPage},
        // Once refused: a tank that no animal can be in, a tank above the top level, a new find without a tank.
        {SaveKind::Middle, "fishSetTankIDs", element(9, "500"), {{9, homeOf9}}},
        {SaveKind::Middle, "tankLevels", element(4, "11"), {{4, "10"}}},
        {SaveKind::Middle, "newGetList", [](std::string& text) { text = "2\n150\n"; }, {{0, "2"}}},
        {SaveKind::Middle, "testLogs", {}, {}, change("testLogs", "value = NULL"), true},
        // Under a scalar's code, which no edition wrote for a list: read under its own, it has lost its line break.
        {SaveKind::Middle, "tankThemes", {}, {{0, "0"}}, change("tankThemes", "value = '3', type = 'PI'"), true},
        // The last element has lost its line break, or two have merged and the rest moved up.
        {SaveKind::Complete, "rankGradeList", lineBreak(0, '0'), {{20, "1"}}},
        // As in a new game, and then unlocked, since its animal is owned.
        {SaveKind::Complete, "bonusItemStats", lineBreak(0, '\xf5'), {{100, "0"}}},
        {SaveKind::Middle, "charstocks", lineBreak(10, '0'), {{9, "505"}, {300, "0"}}, "", true},
        // Too long or too short, with no earlier layout's length.
        {SaveKind::Middle, "charsteps", length(302), {}},
        {SaveKind::Complete,
         "rankGradeList",
         length(15),
         {{15, "1"}, {16, "1"}, {17, "1"}, {18, "1"}, {19, "1"}, {20, "1"}}},
    };
    for (const auto& [kind, key, edit, elements, more, isShifted] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, elements.empty() ? "" : elements.begin()->second));
        end();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
            std::filesystem::remove(entry.path());
        writeSave(kind);
        if (edit) {
            std::string value = fromHex(sql("SELECT hex(value) FROM $T WHERE key = '" + key + "';"));
            edit(value);
            std::string hex;
            for (const char c : value)
                hex += fmt::format("{:02X}", static_cast<unsigned char>(c));
            sql(change(key, "value = CAST(X'" + hex + "' AS TEXT)"));
        }
        sql(more);
        const std::string damaged = readFile(saveFile());
        log.lines.clear();

        StatusManager* status = nullptr;
        EXPECT_NO_THROW(status = &launch());
        if (!status)
            continue;
        const SaveResets resets = status->resetsAtLaunch;
        EXPECT_THAT(brokenRules(status->record()), testing::IsEmpty());
        status->_save("test");
        EXPECT_TRUE(resets.keys.contains(key));
        EXPECT_EQ(log.count("\"" + key + "\" in the save"), 1);
        EXPECT_TRUE(readFile(resets.copy) == damaged);
        EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(dataFolder()),
                                        [](const auto& entry) {
                                            return entry.path().filename().string().starts_with("save.db.damaged");
                                        }),
                  1);

        const auto rows = rowsOf();
        for (const auto& [stored, row] : undamaged[kind])
            if (!resets.keys.contains(stored))
                EXPECT_EQ(rows.at(stored), row) << stored;
        std::vector<std::string> expected = linesOf(undamaged[kind][key].second);
        const std::vector<std::string> read = linesOf(rows.at(key).second);
        for (const auto& [index, value] : elements) {
            expected.resize(std::max(expected.size(), index + 1));
            expected[index] = value;
        }
        if (isShifted) {
            for (const auto& [index, value] : elements)
                EXPECT_EQ(read.at(index), value) << index;
        } else {
            EXPECT_EQ(read, expected);
        }
        EXPECT_TRUE(launch().resetsAtLaunch.isEmpty());
    }
}

// A tank's level above the top was bought, and stands at the top; a list longer than the game writes loses only what
// lies past its end. The notice names what the player sees, and the log tells each as it happened.
TEST_F(Save, WhatTheNoticeAndTheLogTellIsWhatTheLoadDid) {
    writeSave(SaveKind::Middle, [](MyData& save) {
        save.tankLevels[2] = 15;
        save.charsteps.resize(320, 7);
    });
    log.lines.clear();
    const StatusManager& status = launch();
    EXPECT_EQ(status.GetTankLevel(2), Pro::TANK_RANK_MAX);
    EXPECT_EQ(noticeLines(status), "Blue Drift: level 10\nand some of the game's own records");
    EXPECT_EQ(log.count("\"tankLevels\" in the save"), 1);
    EXPECT_EQ(log.count("has an element above the top, now at the top of 10 (2 from 15)"), 1);
    EXPECT_EQ(log.count("\"charsteps\" in the save " + saveFile().string() +
                        " holds 19 more elements than the game writes, which are cut;"),
              1);
    EXPECT_EQ(log.count("as in a new game"), 0);
}

TEST_F(Save, AnOwnedAnimalThatAShortListLeavesOutsideAnOpenTankGoesToItsKindsTank) {
    EXPECT_TRUE(launch().resetsAtLaunch.isEmpty()) << "a new game";
    for (const SaveKind kind : {SaveKind::PastOpening, SaveKind::Middle, SaveKind::Complete})
        EXPECT_TRUE(launch(kind).resetsAtLaunch.isEmpty());

    using Lists = std::pair<std::size_t, std::size_t>;
    // The lengths of fishSetTankIDs and tankLevels, and what the player is told of.
    const std::pair<Lists, std::set<std::string>> cases[] = {
        {{125, 101}, {"fishSetTankIDs"}},
        {{0, 101}, {"fishSetTankIDs"}},
        {{301, 100}, {"tankLevels"}},
        {{301, 80}, {"tankLevels"}},
        {{125, 70}, {"fishSetTankIDs", "tankLevels"}},
    };
    for (const auto& [lengths, told] : cases) {
        const auto [placed, tanks] = lengths;
        SCOPED_TRACE(testing::Message() << placed << " tanks of animals, " << tanks << " levels");
        end();
        std::filesystem::remove(saveFile().string() + ".damaged");
        closeNotice();
        MyData whole;
        writeSave(SaveKind::Complete, [&](MyData& save) {
            whole = save;
            save.fishSetTankIDs.resize(placed);
            save.tankLevels.resize(tanks);
        });
        const std::string damaged = readFile(saveFile());
        log.lines.clear();

        StatusManager& status = launch();
        const Pro& pro = Pro::Instance();
        EXPECT_EQ(status.resetsAtLaunch.keys, told);
        for (const std::string& key : told)
            EXPECT_EQ(log.count("\"" + key + "\" in the save"), 1) << key;
        EXPECT_TRUE(readFile(saveFile().string() + ".damaged") == damaged);
        std::vector<int> misplaced;
        for (int kind = 1; kind <= Pro::FISH_NUM; ++kind) {
            const int tank = status.GetFishSetTank(kind);
            const int home =
                std::cmp_less(kind, placed) ? whole.fishSetTankIDs[kind] : pro.GetDefaultFishSetTankID(kind);
            if (tank != home || status.GetTankLevel(tank) < 1)
                misplaced.push_back(kind);
        }
        EXPECT_THAT(misplaced, testing::IsEmpty());
        EXPECT_EQ(status.GetTankLevel(50), 2) << "a level kept stays";

        // Animals by the tanks that they are now in, tanks by their levels.
        const std::vector<std::string> lines = status.noticeAtLaunch->lines;
        ASSERT_FALSE(lines.empty());
        EXPECT_THAT(lines.front(), testing::MatchesRegex(".+: (in .+|level 2)"));
        for (const std::string& line : lines)
            EXPECT_THAT(
                line, testing::MatchesRegex(".+: (in .+|level 2)|and [0-9]+ more|and some of the game's own records"));

        status._save("test");
        EXPECT_TRUE(launch().resetsAtLaunch.isEmpty());
    }
}

TEST_F(Save, WhatAShortListLeavesUnobtainedButTheSaveHasInUseIsObtainedAndTheNextStageReleasable) {
    writeSave(SaveKind::Complete, [](MyData& save) {
        save.acce1Type = 60;
        save.acce3Type = 2; // a new game has it
        save.acceStats.resize(50);
        save.bigTankCharaTypes = {20, 30};
        save.bCharstocks.resize(25);
        save.bigTankSubCharaTypes = {40, -1};
        save.charstocks.resize(30);
        save.fishSetTankIDs[41] = -1; // nor does a tank hold it
        save.tankThemes[2] = static_cast<int>(TANK_THEME::SP12);
        save.tankThemesAvail.resize(MyData::EARLIER_THEME_LIST_SIZE); // the earlier layout keeps 20 themes
        save.bigTankTheme = static_cast<int>(THEME_TYPE::SP1);
        save.bigTankThemesAvail.resize(static_cast<std::size_t>(THEME_TYPE::SP1));
        save.fishingStageStat.resize(11);
    });
    StatusManager& status = launch();
    EXPECT_EQ(status.resetsAtLaunch.keys,
              (std::set<std::string>{"acceStats", "bCharstocks", "charstocks", "tankThemesAvail", "bigTankThemesAvail",
                                     "fishingStageStat"}));
    EXPECT_EQ(std::tuple(status.GetAcceStat(60), status.GetAcceStat(61), status.GetAcceStat(2)),
              std::tuple(ACCESSORY_OBTAINED, ACCESSORY_LOCKED, ACCESSORY_OBTAINED));
    EXPECT_EQ(std::pair(status.getBCharStock(30), status.getBCharStock(31)), std::pair(1, 0));
    EXPECT_EQ(std::tuple(status.getCharStock(40), status.getCharStock(41)), std::tuple(1, 0));
    EXPECT_GE(status.GetTankLevel(status.GetFishSetTank(40)), 1);
    EXPECT_EQ(std::tuple(status.GetTankThemesAvail(TANK_THEME::SP12), status.GetTankThemesAvail(TANK_THEME::SP13),
                         status.GetBigTankThemesAvail(THEME_TYPE::SP1)),
              std::tuple(1, -1, 1));
    EXPECT_EQ(
        std::tuple(status.GetFishingStageStat(10), status.GetFishingStageStat(11), status.GetFishingStageStat(12)),
        std::tuple(Stage::RELEASED, Stage::UNRELEASED, Stage::LOCKED));

    status._save("test");
    EXPECT_TRUE(launch().resetsAtLaunch.isEmpty());
}

// The game writes the states of the accessories with the slots worn, so a save that has the slots and has lost the
// states was damaged; one from before the accessories has neither.
TEST_F(Save, AWornAccessoryWhoseStatesAreGoneStaysWornAndIsObtained) {
    writeSave(SaveKind::Complete, [](MyData& save) { save.acce2Type = 3; });
    sql("DELETE FROM $T WHERE key = 'acceStats';");
    const std::string damaged = readFile(saveFile());
    StatusManager& status = launch();
    EXPECT_EQ(std::pair(status.record().acce2Type, status.GetAcceStat(3)), std::pair(3, int{ACCESSORY_OBTAINED}));
    EXPECT_EQ(status.resetsAtLaunch.keys, std::set<std::string>{"acceStats"});
    EXPECT_TRUE(readFile(saveFile().string() + ".damaged") == damaged);
    EXPECT_EQ(log.count("\"acceStats\" in the save"), 1);
    EXPECT_EQ(log.count("is missing or cannot be read as a whole, and is reset as in a new game and has element 3 put "
                        "right where it would contradict values that were missing or could not be read;"),
              1);
    status._save("test");
    EXPECT_TRUE(launch().resetsAtLaunch.isEmpty());

    end();
    writeSave(SaveKind::Complete, [](MyData& save) { save.acce2Type = 3; });
    sql("DELETE FROM $T WHERE key IN ('acceStats', 'acce1Type', 'acce2Type', 'acce3Type');");
    const StatusManager& earlier = launch();
    EXPECT_TRUE(earlier.resetsAtLaunch.isEmpty());
    EXPECT_EQ(std::pair(earlier.record().acce2Type, earlier.GetAcceStat(3)), std::pair(0, int{ACCESSORY_LOCKED}));
}

// The notice names what the player knows by what it now holds, in the screens' words, up to five things, and the rest
// of what the load changed at most as the game's own records.
TEST_F(Save, TheNoticeNamesWhatThePlayerKnowsByWhatItNowHolds) {
    using Cause = SaveChange::Cause;
    LoadedSave loaded{launch(SaveKind::Middle).record()};
    const auto value = [](const char* key, const char* now, Cause cause = Cause::Unreadable) {
        return SaveChange{key, std::nullopt, "x", now, cause};
    };
    const auto element = [](const char* key, std::size_t index, std::optional<std::string> held, const char* now,
                            Cause cause = Cause::OutOfRange) { return SaveChange{key, index, held, now, cause}; };
    const struct {
        std::vector<SaveChange> changes;
        std::string named;
    } cases[] = {
        {{value("money", "0")}, "Money: 0"},
        {{value("gem", "0"), value("smoney", "0")}, "Heart coins: 0\nGems: 0"},
        {{value("gem", "12", Cause::Retyped)}, "Gems: 12 (recovered)"},
        {{value("ini", "1", Cause::OutOfRange), value("gameVer", "1")}, "Some of the game's own records were reset"},
        {{value("lastTime", "5", Cause::Retyped)}, "Some of the game's own records were recovered"},
        {{element("tankLevels", 2, "15", "10"), element("charstocks", 2, std::nullopt, "1", Cause::Unreadable)},
         "Blue Drift: level 10\nBlue Tang: 1 in stock"},
        // An animal that is not owned has no level that the player sees, and one that never was no stock.
        {{element("charsteps", 250, std::nullopt, "1", Cause::Fitted), element("charstocks", 250, "0", "0"),
          value("money", "0")},
         "Money: 0\nand some of the game's own records"},
        {{value("charstocks", "", Cause::Unreadable)}, "The stock of every animal: as in a new game"},
        {{value("money", "0"), value("smoney", "0"), value("gem", "0"), value("chicket", "0"), value("rodCnt", "0"),
          value("spRodCnt", "0"), value("gachaCnt", "0"), value("busCoolTime", "0")},
         "Money: 0\nHeart coins: 0\nCapsule tickets: 0\nGems: 0\nRods: 0\nand 2 more\nand some of the game's own "
         "records"},
        {{value("acceStats", "", Cause::BackFilled), value("tankLevels", "", Cause::Migrated)}, ""},
    };
    for (const auto& [changes, named] : cases) {
        loaded.changes = changes;
        const RepairNotice notice = RepairNotice::of(loaded, false, "/d/save.db.damaged");
        EXPECT_EQ(fmt::format("{}", fmt::join(notice.lines, "\n")), named);
        const bool isLost = std::ranges::any_of(
            changes, [](const SaveChange& change) { return change.isRepair() && change.cause != Cause::Retyped; });
        EXPECT_EQ(notice.headline, isLost ? "Some of the save could not be read" : "The save was damaged");
        EXPECT_EQ(notice.copy, "/d/save.db.damaged");
    }
    loaded.changes.clear();
    EXPECT_EQ(RepairNotice::of(loaded, true, "/d/save.db.damaged"),
              (RepairNotice{
                  "The save was damaged", {"Every value that it held is now in a new file"}, "/d/save.db.damaged"}));
}

TEST_F(Save, ALevelOrTuneThatDoesNotExistIsPutRight) {
    writeSave(SaveKind::Middle);
    sql(change("fishingLevel", "value = '-5'") + change("bgmType", "value = '99'"));
    const StatusManager& status = launch();
    EXPECT_EQ(std::pair(status.FishingLevel(), status.BGMType()), std::pair(1, 0));
    EXPECT_EQ(status.resetsAtLaunch.keys, (std::set<std::string>{"bgmType", "fishingLevel"}));

    sql("DELETE FROM $T WHERE key = 'fishingLevel';");
    EXPECT_EQ(launch().FishingLevel(), 1) << "a save without a fishing level";
}

TEST_F(Save, ExtremeTimesAreSurvived) {
    using Limits = std::numeric_limits<std::int64_t>;
    for (const std::int64_t extreme : {Limits::min(), Limits::max()}) {
        StatusManager& status = launch(SaveKind::PastOpening, [&](MyData& save) {
            save.lastTime = save.video_lastView = save.houchi_pool_sec = save.busCoolTime = save.gachaCoolTime =
                extreme;
        });
        step(61);
        EXPECT_THAT(status.houchi_sec(), testing::AllOf(testing::Ge(0), testing::Le(7200)));
        EXPECT_GE(status.BusCoolTime(), 0);
    }
}

TEST_F(Save, TheEarlierLayoutIsMigrated) {
    writeSave(SaveKind::Complete, [](MyData& save) {
        // It had 50 tanks, and no animal lived beyond them.
        for (int kind = 1; kind <= Pro::FISH_NUM; ++kind)
            if (save.fishSetTankIDs[kind] > 50)
                save.charstocks[kind] = 0;
        for (auto* list : {&save.tankLevels, &save.tankCleanTimes, &save.tankThemes, &save.bonusItemStats})
            list->resize(51);
        save.tankCleanedTimes.resize(51);
        save.tankThemesAvail.resize(21);
    });
    sql("DELETE FROM $T WHERE key = 'fishSizeList';");
    now += 1h;
    StatusManager& status = launch();
    EXPECT_EQ(std::tuple(status.GetTankLevel(50), status.GetTankLevel(51), status.GetTankLevel(100)),
              std::tuple(2, -1, -1));
    EXPECT_EQ(status.GetFishingStageStat(17), Stage::UNRELEASED);
    EXPECT_EQ(std::pair(status.GetFishMaxSize(1), status.GetFishMaxSize(200)), std::pair(12, -1));
    EXPECT_EQ(status.houchi_sec(), 0) << "the migration's save stamps the time";
    EXPECT_EQ(status.GetBonusItemStat(50), 1);
    int unlocked = 0;
    for (int item = 51; item <= 100; ++item) {
        const int animal = Pro::Instance().bonusItems[item].relFishIndex;
        const bool isOwned = animal <= 999 && status.getCharStock(animal) > 0;
        EXPECT_EQ(status.GetBonusItemStat(item), isOwned ? 0 : -1) << item;
        unlocked += isOwned;
    }
    EXPECT_GT(unlocked, 0);
    EXPECT_TRUE(status.resetsAtLaunch.isEmpty());

    status.SetFishingStageStat(17, Stage::RELEASED);
    EXPECT_THAT(stored("tankThemesAvail"), testing::EndsWith("\n-1\n-1\n"));
    EXPECT_THAT(status.GetAvailThemeNoList(), ElementsAre(10, 11, 12, 13)) << "themes 21 to 24 can still be won";
}

TEST_F(Save, NothingIsSavedWhileSuspended) {
    StatusManager& status = launch(SaveKind::PastOpening);
    status.setMoney(1);
    status._chudan();
    status.setMoney(2);
    status._save("test");
    step(120);
    EXPECT_EQ(stored("money"), "PD 1");
    EXPECT_EQ(status.money(), 2);
}

TEST_F(Save, WithoutADatabaseHolderTheGameCannotStart) {
    game.emplace();
    EXPECT_THROW(StatusManager::Instance(), FatalError);
}

} // namespace
} // namespace kelp

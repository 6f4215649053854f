#include "data/save/earlier_edition.h"
#include "data/save/save_database.h"
#include "platform/data_folder_lock.h"
#include "platform/folders.h"
#include "support/temporary_home.h"

#include <SQLiteCpp/Database.h>
#include <csignal>
#include <fmt/core.h>
#include <functional>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kelp {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// Starts the real program, without a display, and expects it to refuse with one sentence.
class BadInputTest : public Test {
protected:
    void expectRefusal(const std::string& environment, const std::string& cause) {
        const auto log = home.path() / "log";
        const auto command = fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR='{}' SDL_AUDIODRIVER=dummy "
                                         "SDL_VIDEODRIVER=offscreen {} timeout -k 10 60 '{}' 2>'{}'",
                                         home.path().string(), environment, program.string(), log.string());
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << cause;
        EXPECT_THAT(readFile(log), AllOf(HasSubstr(cause), MatchesRegex("[^\n]*\\.\n")));
    }

    // Starts the program likewise, with stderr at /dev/full or in a pipe that nobody reads, and gives its wait status.
    // Once `hasStarted` holds, it is asked to quit, as by a closed window.
    int runWithStderrThatTakesNothing(bool isPipe, const std::function<bool()>& hasStarted) {
        const int target = descriptorThatTakesNothing(isPipe);
        const std::string runtime = "XDG_RUNTIME_DIR=" + home.path().string();
        const pid_t game = target < 0 ? -1 : fork();
        if (game == 0) {
            dup2(target, STDERR_FILENO);
            // As the player's shell leaves it, whatever the test runner does with it.
            std::signal(SIGPIPE, SIG_DFL);
            execl("/usr/bin/env", "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER=dummy",
                  "SDL_VIDEODRIVER=offscreen", runtime.c_str(), program.c_str(), nullptr);
            _exit(127);
        }
        close(target);
        if (game < 0)
            throw std::runtime_error(fmt::format("cannot start {}", program.string()));

        int status = -1;
        bool isAskedToQuit = false;
        for (int tries = 0; waitpid(game, &status, WNOHANG) == 0; ++tries) {
            if (tries == 1200)
                kill(game, SIGKILL);
            else if (!isAskedToQuit && hasStarted())
                isAskedToQuit = kill(game, SIGTERM) == 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return status;
    }

    TemporaryHome home;
    fs::path program = programFolder() / "kelpwick";
};

TEST_F(BadInputTest, AnUnusableDevice) {
    expectRefusal("XDG_DATA_HOME=/proc/none", "cannot write to its data folder /proc/none/kelpwick");
    expectRefusal("env -u SDL_VIDEODRIVER", "cannot find a display");
    expectRefusal("SDL_VIDEODRIVER=dummy", "needs OpenGL ES 2");
    // Without the room to load a GL driver.
    if (!__has_feature(address_sanitizer))
        expectRefusal("EGL_LOG_LEVEL=fatal prlimit --as=200000000", "run out of memory");
}

TEST_F(BadInputTest, ASecondCopy) {
    const DataFolderLock firstCopy;
    expectRefusal("", "already running");
}

TEST_F(BadInputTest, MalformedSettings) {
    writeFile(configFolder() / "settings.toml", "[links");
    expectRefusal("", (configFolder() / "settings.toml").string());
}

// A pipe would keep the game waiting, with no window, for ever.
TEST_F(BadInputTest, SomethingElseInPlaceOfAFile) {
    const fs::path earlierSave =
        EarlierEdition::getDirectoryInfoByPlatform(dataFolder()) / (std::string(APP_PREFIX) + "DB.db");
    for (const fs::path& file : {configFolder() / "settings.toml", dataFolder() / "preferences.toml", earlierSave}) {
        fs::create_directories(file.parent_path());
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        expectRefusal("", file.string() + ", because it is not a regular file");
        fs::remove(file);
        // A loop of links stands for a folder that cannot be entered, since root, who runs the tests, enters them all.
        fs::create_symlink(file.filename(), file);
        expectRefusal("", file.string() + ", because it cannot be examined");
        fs::remove(file);
    }

    // SQLite too opens files beside the save, and waits on a pipe there as well.
    const std::string save = dataFolder() / "save.db";
    SQLite::Database(save, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("CREATE TABLE t(x)");
    for (const std::string& file : {save + "-journal", save + "-wal", save + "-shm", save}) {
        fs::remove(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        expectRefusal("", file + ", because it is not a regular file");
        fs::remove(file);
    }

    fs::create_directory(configFolder() / "settings.toml");
    expectRefusal("", (configFolder() / "settings.toml").string());
}

TEST_F(BadInputTest, ADamagedOrBusySave) {
    const auto save = dataFolder() / "save.db";
    writeFile(save, std::string(5000, 'x'));
    expectRefusal("", save.string() + " cannot be used (file is not a database); to start afresh");

    // Nothing is wrong with this one, so the player is not told to give it up.
    fs::remove(save);
    SQLite::Database otherProgram(save.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    otherProgram.exec("BEGIN EXCLUSIVE");
    expectRefusal("", "no other program has it open");
}

// A sentence that stderr cannot take is dropped: the game plays on, and one that cannot run still ends as it should.
TEST_F(BadInputTest, AStderrThatTakesNothing) {
    const auto preferences = dataFolder() / "preferences.toml";
    const auto hasRecordedTheInstall = [&] { return readFile(preferences).find("install") != std::string::npos; };
    for (const bool isPipe : {false, true}) {
        writeFile(preferences, "seMute = \xff");
        const int status = runWithStderrThatTakesNothing(isPipe, hasRecordedTheInstall);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << (isPipe ? " with a pipe" : "");
        EXPECT_TRUE(hasRecordedTheInstall()) << isPipe;
    }
    writeFile(configFolder() / "settings.toml", "[links");
    for (const bool isPipe : {false, true}) {
        const int status = runWithStderrThatTakesNothing(isPipe, [] { return false; });
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status << (isPipe ? " with a pipe" : "");
    }
}

TEST_F(BadInputTest, AMissingOrDamagedPack) {
    // A copy of the program looks for its assets beside itself.
    const auto packs = home.path() / "share/games/kelpwick/packs";
    fs::create_directories(packs);
    fs::create_directories(home.path() / "bin");
    fs::copy(program, home.path() / "bin");
    program = home.path() / "bin/kelpwick";
    for (const char* name : {"CSV", "animations", "settings.toml", "packs/resources_sprite"})
        fs::create_symlink(assetFolder() / name, packs.parent_path() / name);
    expectRefusal("", "packs/resources");

    fs::copy(assetFolder() / "packs/resources", packs / "resources");
    const auto atlas = packs / "resources/marks.atlas";
    fs::resize_file(atlas, fs::file_size(atlas) / 2);
    expectRefusal("", atlas.string());
}

} // namespace
} // namespace kelp

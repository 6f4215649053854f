#include "data/save/earlier_edition.h"
#include "data/save/save_database.h"
#include "platform/data_folder_lock.h"
#include "platform/folders.h"
#include "platform/web/web_address.h"
#include "support/temporary_home.h"
#include "support/time_limit.h"
#include "support/virtual_display.h"

#include <SQLiteCpp/Database.h>
#include <csignal>
#include <fcntl.h>
#include <fmt/format.h>
#include <functional>
#include <gmock/gmock.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kelp {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// The box in which SDL tells the player why the game cannot run is this colour.
constexpr int boxGrey = 0x383635;

std::vector<pid_t> childrenOf(pid_t parent) {
    std::vector<pid_t> children;
    std::error_code error;
    for (const auto& thread : fs::directory_iterator(fmt::format("/proc/{}/task", parent), error)) {
        std::istringstream list(readFile(thread.path() / "children"));
        for (pid_t child = 0; list >> child;)
            children.push_back(child);
    }
    return children;
}

// Starts the real programs from outside, mostly without a display, as a player or a developer would.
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

    // Starts `env` with the words, the options and settings of the environment and the program that they name, with its
    // standard streams as `arrange` leaves them in the child, and gives its wait status. Once `hasStarted` holds, it is
    // asked to quit, as by a closed window; it is killed if it has not ended 20 s later, or two minutes after its
    // start.
    int runAs(std::vector<std::string> words, const std::function<void()>& arrange,
              const std::function<bool()>& hasStarted) {
        words.insert(words.begin(), "env");
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words)
            arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            arrange();
            // As the player's shell leaves it, whatever the test runner does with it.
            std::signal(SIGPIPE, SIG_DFL);
            execv("/usr/bin/env", arguments.data());
            _exit(127);
        }
        if (child < 0)
            throw std::runtime_error(fmt::format("cannot start {}", fmt::join(words, " ")));

        int status = -1;
        int askedToQuitAt = -1;
        for (int tries = 0; waitpid(child, &status, WNOHANG) == 0; ++tries) {
            if (tries == 1200 || (askedToQuitAt >= 0 && tries == askedToQuitAt + 200))
                kill(child, SIGKILL);
            else if (askedToQuitAt < 0 && hasStarted() && kill(child, SIGTERM) == 0)
                askedToQuitAt = tries;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return status;
    }

    // Starts the program without a display, with stderr at /dev/full or in a pipe that nobody reads.
    int runWithStderrThatTakesNothing(bool isPipe, const std::function<bool()>& hasStarted) {
        const int target = descriptorThatTakesNothing(isPipe);
        if (target < 0)
            throw std::runtime_error("cannot point stderr elsewhere");
        const int status = runAs(
            {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=offscreen", runtime,
             program},
            [target] { dup2(target, STDERR_FILENO); }, hasStarted);
        close(target);
        return status;
    }

    // Each program is killed at its own limit, but a test may start many of them.
    const TimeLimit timeLimit{std::chrono::seconds(60)};
    TemporaryHome home;
    const std::string runtime = "XDG_RUNTIME_DIR=" + home.path().string();
    fs::path program = programFolder() / "kelpwick";
};

TEST_F(BadInputTest, AnUnusableDevice) {
    expectRefusal("XDG_DATA_HOME=/proc/none", "cannot write to its data folder /proc/none/kelpwick");
    const std::string link = home.path() / "link";
    fs::create_symlink(home.path() / "gone", link);
    expectRefusal("XDG_DATA_HOME=" + link,
                  "folder " + link + "/kelpwick, because " + link + " is a link to something that is not there");
    expectRefusal("XDG_DATA_HOME=data HOME=home", "because XDG_DATA_HOME is the relative name \"data\" and HOME");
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

// In a real window, whose GL library writes lines of its own to stderr, as the sound library does on a machine without
// a sound card. A pipe that nobody reads does not end the game for them, and a closed stream is not left for a file
// that the game opens later, such as the X connection or the data folder's lock, to take its lines.
TEST_F(BadInputTest, StreamsThatTakeNothingInAWindow) {
    const VirtualDisplay display(home.path());
    const auto preferences = dataFolder() / "preferences.toml";
    const auto lock = dataFolder() / "lock";
    const auto hasRecordedTheInstall = [&] { return readFile(preferences).find("install") != std::string::npos; };
    const int brokenPipe = descriptorThatTakesNothing(true);
    const auto closing = [](std::vector<int> descriptors) {
        return [descriptors] {
            for (const int descriptor : descriptors)
                close(descriptor);
        };
    };
    const std::vector<std::pair<std::string, std::function<void()>>> arrangements = {
        {"into a broken pipe", [&] { dup2(brokenPipe, STDERR_FILENO); }},
        {"2>&-", closing({2})},
        {"1>&- 2>&-", closing({1, 2})},
        {"0<&- 2>&-", closing({0, 2})},
        {"0<&- 1>&- 2>&-", closing({0, 1, 2})},
    };
    for (const auto& [streams, arrange] : arrangements) {
        writeFile(preferences, "seMute = \xff"); // of which the game warns
        fs::remove(lock);
        const int status =
            runAs({"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "LIBGL_DEBUG=verbose", runtime, program}, arrange,
                  hasRecordedTheInstall);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << streams << ": " << status;
        EXPECT_TRUE(hasRecordedTheInstall()) << streams;
        EXPECT_EQ(readFile(lock), "") << streams;
    }
    close(brokenPipe);
}

// SDL shows the box from a process of its own, which must end with a game that is ended while the box shows, rather
// than keep the box on the screen until it is clicked.
TEST_F(BadInputTest, TheFatalBoxEndsWithTheGame) {
    const VirtualDisplay display(home.path());
    const auto save = dataFolder() / "save.db";
    const std::string table = "etc_data_game_" + std::string(APP_PREFIX);
    // Gathers the processes that outlive the game, which would otherwise go to init, so that none is missed.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const std::vector<std::pair<std::string, std::function<void()>>> causes = {
        {"a data folder that is a broken link",
         [&] {
             fs::remove_all(dataFolder());
             fs::create_symlink(home.path() / "nowhere", dataFolder());
         }},
        {"a save whose table is gone",
         [&] {
             fs::remove(dataFolder());
             fs::create_directories(dataFolder());
             SQLite::Database(save.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
                 .exec(fmt::format("CREATE TABLE {0}(key, value, type); INSERT INTO {0} VALUES ('ini', '1', 'PI'); "
                                   "PRAGMA writable_schema = ON; DELETE FROM sqlite_master WHERE tbl_name = '{0}';",
                                   table));
         }},
    };
    for (const auto& [cause, arrange] : causes) {
        arrange();
        std::vector<pid_t> boxes;
        const auto isShowingTheBox = [&] {
            boxes.clear();
            for (const pid_t game : childrenOf(getpid()))
                std::ranges::copy(childrenOf(game), std::back_inserter(boxes));
            return !boxes.empty() && display.count(boxGrey) > 10'000;
        };
        const int status =
            runAs({"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", runtime, program}, [] {}, isShowingTheBox);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << cause << ": " << status;
        EXPECT_FALSE(boxes.empty()) << cause;
        // waitpid answers 0 while one runs; once it has ended it is ours to reap, unless the game reaped it first.
        const auto isRunning = [](pid_t box) { return waitpid(box, nullptr, WNOHANG) == 0; };
        for (int i = 0; i < 100 && std::ranges::any_of(boxes, isRunning); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(display.count(boxGrey), 0) << cause;
        for (const pid_t box : boxes) {
            const bool hasEnded = !isRunning(box);
            EXPECT_TRUE(hasEnded) << cause;
            if (!hasEnded) {
                kill(box, SIGKILL);
                waitpid(box, nullptr, 0);
            }
        }
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// Nothing that the game holds open goes to a program that it starts, a browser among them: neither the atlases of
// its packs, nor its save and lock, nor what the libraries open, such as the X connection.
TEST_F(BadInputTest, EveryDescriptorOfTheGameIsClosedOnExec) {
    const VirtualDisplay display(home.path());
    const auto preferences = dataFolder() / "preferences.toml";
    std::vector<std::string> keptOnExec;
    const auto hasStartedWithItsPacks = [&] {
        if (readFile(preferences).find("install") == std::string::npos)
            return false;
        for (const pid_t game : childrenOf(getpid())) {
            const auto descriptors = fs::path(fmt::format("/proc/{}/fd", game));
            std::error_code error;
            if (fs::read_symlink(descriptors.parent_path() / "exe", error) != program)
                continue;
            bool hasAnAtlas = false;
            keptOnExec.clear();
            for (const auto& descriptor : fs::directory_iterator(descriptors, error)) {
                const auto file = fs::read_symlink(descriptor.path(), error);
                hasAnAtlas = hasAnAtlas || file.extension() == ".atlas";
                const std::string number = descriptor.path().filename();
                std::istringstream about(readFile(descriptors.parent_path() / "fdinfo" / number));
                int flags = 0;
                for (std::string word; about >> word && word != "flags:";)
                    ;
                if (std::stoi(number) > STDERR_FILENO && about >> std::oct >> flags && !(flags & O_CLOEXEC))
                    keptOnExec.push_back(number + " " + file.string());
            }
            return hasAnAtlas;
        }
        return false;
    };
    // Only what the game opens itself.
    const auto closeTheTestsOwn = [] { close_range(STDERR_FILENO + 1, ~0U, 0); };
    const int status = runAs({"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", runtime, program}, closeTheTestsOwn,
                             hasStartedWithItsPacks);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_THAT(keptOnExec, IsEmpty());
}

std::string tool(const char* name) {
    return (programFolder() / name).string();
}

// Every program of ours but the game, which takes no command line.
std::vector<std::string> tools() {
    return {tool("kelpwick-make-save"), tool("kelpwick-pacing"), tool("kelpwick-monkey"),
            tool("kelpwick-drive"),     tool("kelpwick-bake"),   tool("kelpwick-strip"),
            tool("kelpwick-page"),      tool("kelpwick-bench"),  SOUND_BAKER};
}

// --help prints the usage on stdout, and an option that the tool does not have is named on stderr above it.
TEST_F(BadInputTest, EveryToolTellsItsUsage) {
    const auto out = home.path() / "out";
    const auto err = home.path() / "err";
    const auto run = [&](const std::vector<std::string>& words) {
        const auto intoFiles = [&] {
            dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
            dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
            dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        };
        const int status = runAs(words, intoFiles, [] { return false; });
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    for (const std::string& program : tools()) {
        EXPECT_EQ(run({program, "--help"}), 0) << program;
        EXPECT_THAT(readFile(out), StartsWith("usage:")) << program;
        EXPECT_EQ(readFile(err), "") << program;

        EXPECT_EQ(run({program, "-x"}), 2) << program;
        EXPECT_EQ(readFile(out), "") << program;
        EXPECT_THAT(readFile(err), StartsWith("There is no option -x.\nusage:")) << program;
    }
}

// A tool that cannot say why it stops still stops with its own status, and one whose answers are lost, at a full disk,
// into a pipe that nobody reads or to a closed stdout, exits 1 and says so.
TEST_F(BadInputTest, ToolsWithStreamsThatTakeNothing) {
    const auto input = home.path() / "input";
    const auto log = home.path() / "log";
    const auto drawing = home.path() / "fish.svg";
    writeFile(input, "scene\nwait 1\nscene\n");
    writeFile(drawing,
              R"(<svg xmlns="http://www.w3.org/2000/svg"><rect data-sprite="fish" width="8" height="8"/></svg>)");
    const std::string page = std::string(packagedOrigin) + "/terms.html";
    // Each with the status 2.
    const std::vector<std::vector<std::string>> refusals = {
        {tool("kelpwick-make-save")},
        {tool("kelpwick-pacing"), "--wrong"},
        {tool("kelpwick-monkey"), "--wrong"},
        {tool("kelpwick-drive"), "--wrong"},
        {tool("kelpwick-bake")},
        {tool("kelpwick-strip")},
        {tool("kelpwick-page")},
        {tool("kelpwick-bench"), "-x"},
        {tool("kelpwick-bench"), "status", "no such scenario"},
    };
    std::vector<std::vector<std::string>> answers = {
        {tool("kelpwick-make-save"), "middle"},
        {tool("kelpwick-pacing")},
        {tool("kelpwick-monkey"), "--minutes", "0.05"},
        {tool("kelpwick-drive")},
        {tool("kelpwick-bake"), "list", drawing},
        {tool("kelpwick-bench"), "status"},
        {tool("kelpwick-page"), page, "100", "100", (assetFolder() / "web").string()},
    };
    for (const std::string& program : tools())
        answers.push_back({program, "--help"});

    const auto never = [] { return false; };
    const auto expectLostAnswers = [&](const char* where, const std::function<void()>& arrangeStdout) {
        for (const auto& words : answers) {
            fs::remove(dataFolder() / "save.db");
            const int status = runAs(
                words,
                [&] {
                    dup2(open(input.c_str(), O_RDONLY), STDIN_FILENO);
                    dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
                    arrangeStdout();
                },
                never);
            const std::string call = fmt::format("{}, stdout {}", fmt::join(words, " "), where);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << call << ": " << status;
            EXPECT_THAT(readFile(log), HasSubstr("written to stdout")) << call;
        }
    };
    for (const bool isPipe : {false, true}) {
        const char* where = isPipe ? "into a broken pipe" : "at /dev/full";
        const int target = descriptorThatTakesNothing(isPipe);
        for (const auto& words : refusals) {
            const int status = runAs(words, [&] { dup2(target, STDERR_FILENO); }, never);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2)
                << fmt::format("{}, stderr {}: {}", fmt::join(words, " "), where, status);
        }
        expectLostAnswers(where, [&] { dup2(target, STDOUT_FILENO); });
        close(target);
    }
    expectLostAnswers("closed", [] { close(STDOUT_FILENO); });

    // Nor does a stream that is closed give its number to the data folder's lock, which would take the driver's log.
    writeFile(dataFolder() / "preferences.toml", "seMute = \xff");
    const int status = runAs(
        {tool("kelpwick-drive")},
        [&] {
            dup2(open(input.c_str(), O_RDONLY), STDIN_FILENO);
            dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
            close(STDERR_FILENO);
        },
        never);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readFile(dataFolder() / "lock"), "");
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

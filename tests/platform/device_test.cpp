#include "engine/core/log.h"
#include "platform/clock.h"
#include "platform/data_folder_lock.h"
#include "platform/fatal_error.h"
#include "platform/folders.h"
#include "platform/opener.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/web_request.h"
#include "support/closed_on_exec.h"
#include "support/loopback_server.h"
#include "support/temporary_home.h"
#include "support/time_limit.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fmt/core.h>
#include <functional>
#include <gmock/gmock.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kelp {
namespace {

using namespace std::chrono_literals;
using namespace testing;
namespace fs = std::filesystem;

auto isFatal(const std::string& cause) {
    return ThrowsMessage<FatalError>(HasSubstr(cause));
}

TEST(DataFolderLock, AdmitsOneCopyAtATime) {
    TemporaryHome home;
    fs::remove_all(home.path() / "data");
    {
        DataFolderLock first;
        EXPECT_THAT([] { DataFolderLock second; }, isFatal("already running"));
    }
    EXPECT_NO_THROW(DataFolderLock{});
}

// What keeps the folder away is named: a link that leads nowhere, or a name that does not begin at the root.
TEST(DataFolderLock, NamesWhatKeepsTheFolderAway) {
    TemporaryHome home;
    const std::string data = home.path() / "data", link = home.path() / "link";
    fs::remove_all(dataFolder());
    fs::create_symlink(home.path() / "gone", dataFolder());
    fs::create_symlink(home.path() / "gone", link);
    const char* players = std::getenv("HOME");
    const auto playersHome = players ? std::optional<std::string>(players) : std::nullopt;
    const std::string nowhere = " a link to something that is not there.";
    struct Case {
        std::optional<std::string> dataHome, home;
        std::string sentence;
    };
    const std::vector<Case> cases = {
        {data, playersHome, "data folder " + data + "/kelpwick, because it is" + nowhere},
        {link, playersHome, "data folder " + link + "/kelpwick, because " + link + " is" + nowhere},
        {std::nullopt, link, "data folder " + link + "/.local/share/kelpwick, because " + link + " is" + nowhere},
        {"", link, "because " + link + " is" + nowhere},
        {"data", "home",
         "because XDG_DATA_HOME is the relative name \"data\" and HOME is the relative name \"home\", and only a name "
         "that begins with / will do."},
        {"data", std::nullopt, "because XDG_DATA_HOME is the relative name \"data\" and HOME is not set"},
        {std::nullopt, "home", "because XDG_DATA_HOME is not set and HOME is the relative name \"home\""},
        {"", "", "because neither XDG_DATA_HOME nor HOME is set."},
    };
    const auto set = [](const char* variable, const std::optional<std::string>& value) {
        value ? setenv(variable, value->c_str(), 1) : unsetenv(variable);
    };
    for (const Case& example : cases) {
        set("XDG_DATA_HOME", example.dataHome);
        set("HOME", example.home);
        EXPECT_THAT([] { DataFolderLock lock; }, isFatal(example.sentence))
            << example.dataHome.value_or("unset") << ", " << example.home.value_or("unset");
    }
    set("HOME", playersHome);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
}

TEST(Settings, ThePlayersFileOverridesSingleKeys) {
    TemporaryHome home;
    writeFile(configFolder() / "settings.toml", "[links]\nstore_page = 'https://shop.example'\nmisspelt = 'x'");
    loadSettings();
    EXPECT_EQ(setting("links.store_page"), "https://shop.example");
    EXPECT_EQ(setting("links.social_page"), "https://kelpwick.example/social");
    EXPECT_THROW(setting("links.misspelt"), std::logic_error);

    fs::remove(configFolder() / "settings.toml");
    loadSettings();
    EXPECT_EQ(setting("links.store_page"), "https://kelpwick.example/store");
}

TEST(Settings, AMalformedFileIsNamed) {
    TemporaryHome home;
    const auto file = configFolder() / "settings.toml";
    writeFile(file, "[ads]\nsdk_key = \"unfinished");
    EXPECT_THAT(loadSettings, isFatal(file.string() + " has a mistake in line 2"));
    writeFile(file, "[ads]\nsdk_key = 7");
    EXPECT_THAT(loadSettings, isFatal("ads.sdk_key"));
    // A key in quotes may hold anything, and is quoted back with what would confuse the sentence escaped.
    writeFile(file, "[ads]\n\"sdk\\u202e\\\"key\" = 7");
    EXPECT_THAT(loadSettings, isFatal("The setting \"ads.sdk\\u202e\\\"key\" in " + file.string()));
}

TEST(Preferences, OnlySavedValuesSurvive) {
    TemporaryHome home;
    preferences::load();
    preferences::setInt("seMute", 1);
    preferences::setString("a.b \"c\"", "二行\n目");
    ASSERT_TRUE(preferences::save());
    preferences::setInt("unsaved", 5);

    preferences::load();
    EXPECT_EQ(preferences::getInt("seMute"), 1);
    EXPECT_EQ(preferences::getString("a.b \"c\""), "二行\n目");
    EXPECT_EQ(preferences::getInt("unsaved", -1), -1);
    EXPECT_EQ(preferences::getString("seMute", "other type"), "other type");
}

TEST(Preferences, AFailedSaveKeepsTheOldFileAndADamagedFileIsEmpty) {
    TemporaryHome home;
    const auto file = dataFolder() / "preferences.toml";
    writeFile(file, "seMute = 1\n");
    preferences::load();
    preferences::setInt("seMute", 2);
    {
        const FileSizeLimit fullDisk(4);
        EXPECT_FALSE(preferences::save());
    }
    EXPECT_EQ(readFile(file), "seMute = 1\n");
    EXPECT_FALSE(fs::exists(file.string() + ".new"));
    EXPECT_TRUE(preferences::save());
    EXPECT_EQ(readFile(file), "seMute = 2\n");

    writeFile(file, "seMute = \xff");
    preferences::load();
    EXPECT_EQ(preferences::getInt("seMute"), 0);
}

// Whatever is left at the draft's name is no place to write: a pipe would keep every start waiting for a reader.
TEST(Preferences, ASaveGoesPastWhateverStandsAtTheDraft) {
    const TimeLimit limit{20s};
    TemporaryHome home;
    const auto file = dataFolder() / "preferences.toml";
    const auto draft = file.string() + ".new";
    const auto elsewhere = home.path() / "elsewhere";
    writeFile(elsewhere, "mine");
    preferences::load();
    for (int n = 1; n <= 3; ++n) {
        if (n == 1)
            ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
        if (n == 2)
            fs::create_symlink(elsewhere, draft);
        if (n == 3 && fs::remove(file))
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        // Held open, so that a writer that meets the pipe gets through rather than hangs.
        const int reader = open(n == 3 ? file.c_str() : draft.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        preferences::setInt("seMute", n);
        EXPECT_TRUE(preferences::save()) << n;
        close(reader);
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << n;
        EXPECT_EQ(readFile(file), fmt::format("seMute = {}\n", n));
    }
    EXPECT_EQ(readFile(elsewhere), "mine");
}

// What the game opens only while it reads its settings or preferences, or fetches a page, is closed on exec all the
// same: a program that another thread starts meanwhile would get it.
TEST(Descriptors, OfWhatTheGameReadsOrFetchesAreClosedOnExec) {
    TemporaryHome home;
    writeFile(configFolder() / "settings.toml", "[links]\nstore_page = 'https://shop.example'\n");
    writeFile(dataFolder() / "preferences.toml", "seMute = 1\n");
    const LoopbackServer server({{"/", {200, "kelp", ""}}});
    EXPECT_THAT(keptOnExec(loadSettings), IsEmpty());
    EXPECT_THAT(keptOnExec(preferences::load), IsEmpty());
    // The files and sockets that the libraries of the web open for a moment on their own are theirs.
    const std::string connection = "a connection to " + server.url("").substr(std::string_view("http://").size());
    EXPECT_THAT(keptOnExec([&] {
                    if (WebRequest(server.url("/")).response().body != "kelp")
                        throw std::runtime_error("the page did not come");
                }),
                Not(Contains(connection)));
}

TEST(Opener, PassesTheAddressAsOneArgumentWithoutAShell) {
    TemporaryHome home;
    const auto opener = home.path() / "xdg-open";
    const auto log = home.path() / "log";
    writeFile(opener, "#!/bin/sh\nprintf '%s|%s' $# \"$1\" > " + log.string());
    fs::permissions(opener, fs::perms::owner_all);
    const std::string path = getenv("PATH");
    setenv("PATH", home.path().c_str(), 1);

    const std::string address = "https://kelpwick.example/?a=$(id) ; `id` 'b'";
    EXPECT_TRUE(openAddress(address));
    for (int i = 0; i < 1000 && readFile(log).empty(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(readFile(log), "1|" + address);

    fs::remove(opener);
    EXPECT_FALSE(openAddress(address));
    setenv("PATH", path.c_str(), 1);
}

// The game ignores SIGPIPE, and a thread of it may block signals; the opener gets neither. (A shell would unblock
// signals itself, so this opener is no shell script.)
TEST(Opener, StartsWithTheSignalsThatAProgramExpects) {
    TemporaryHome home;
    const auto opener = home.path() / "xdg-open";
    const auto log = home.path() / "log";
    writeFile(opener, "#!/usr/bin/perl\nopen(my $in, '<', '/proc/self/status');\nopen(my $out, '>', '" + log.string() +
                          "');\nprint $out grep(/^Sig(Blk|Ign)/, <$in>);\n");
    fs::permissions(opener, fs::perms::owner_all);
    const std::string path = getenv("PATH");
    setenv("PATH", (home.path().string() + ":" + path).c_str(), 1);
    const auto before = std::signal(SIGPIPE, SIG_IGN);
    sigset_t blocked;
    sigset_t mask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &blocked, &mask);

    EXPECT_TRUE(openAddress("https://kelpwick.example/terms"));
    pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    std::signal(SIGPIPE, before);
    setenv("PATH", path.c_str(), 1);
    for (int i = 0; i < 1000 && readFile(log).empty(); ++i)
        std::this_thread::sleep_for(10ms);
    unsigned long long blockedThere = ~0ULL;
    unsigned long long ignoredThere = ~0ULL;
    EXPECT_EQ(std::sscanf(readFile(log).c_str(), "SigBlk: %llx SigIgn: %llx", &blockedThere, &ignoredThere), 2);
    EXPECT_EQ(blockedThere, 0U);
    EXPECT_EQ(ignoredThere & (1ULL << (SIGPIPE - 1)), 0U);
}

// Nor does it get any other descriptor of the game's, for the browser that it starts to hold: not even one that a
// library opened without closing it on exec, or that the game was given.
TEST(Opener, GetsNoDescriptorButTheStandardStreams) {
    TemporaryHome home;
    const auto opener = home.path() / "xdg-open";
    const auto log = home.path() / "log";
    writeFile(opener, "#!/usr/bin/perl\nmy @open = grep { -l \"/proc/self/fd/$_\" } 0..1023;\nopen(my $out, '>', '" +
                          log.string() + "');\nprint $out \"@open\";\n");
    fs::permissions(opener, fs::perms::owner_all);
    const std::string path = getenv("PATH");
    setenv("PATH", (home.path().string() + ":" + path).c_str(), 1);
    const int library = open("/dev/null", O_RDONLY);

    EXPECT_TRUE(openAddress("https://kelpwick.example/terms"));
    close(library);
    setenv("PATH", path.c_str(), 1);
    for (int i = 0; i < 1000 && readFile(log).empty(); ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(readFile(log), "0 1 2");
}

// As xdg-open ends when it finds no browser, or stays as long as the browser it started.
TEST(Opener, TellsWhetherTheOpenerGaveUp) {
    TemporaryHome home;
    const auto opener = home.path() / "xdg-open";
    const std::string path = getenv("PATH");
    setenv("PATH", (home.path().string() + ":" + path).c_str(), 1);
    const auto openWith = [&](const std::string& script) {
        writeFile(opener, "#!/bin/sh\n" + script + "\n");
        fs::permissions(opener, fs::perms::owner_all);
        const Opening opening = openAddress("https://kelpwick.example/terms");
        for (int i = 0; i < 100 && !opening.hasEnded(); ++i)
            std::this_thread::sleep_for(10ms);
        return opening;
    };

    const Opening failed = openWith("exit 3");
    EXPECT_TRUE(failed.hasFailed());
    EXPECT_FALSE(failed);
    const Opening opened = openWith("exit 0");
    EXPECT_TRUE(opened.hasEnded());
    EXPECT_FALSE(opened.hasFailed());
    const Opening running = openWith("sleep 3");
    EXPECT_FALSE(running.hasEnded());
    EXPECT_TRUE(running);
    setenv("PATH", path.c_str(), 1);
}

TEST(Opener, RefusesWhatIsNoAddressAndEscapesPaths) {
    OpenedAddresses opened;
    for (const char* text : {"", "--help", "-a:b", "/etc/passwd", "word", "https://a\nb"})
        EXPECT_FALSE(openAddress(text)) << text;
    openFile("/tmp/a b#é.html");
    EXPECT_THAT(opened.list, ElementsAre("file:///tmp/a%20b%23%C3%A9.html"));
}

// While it lives, stderr takes nothing: it is /dev/full, or a pipe that nobody reads, whose SIGPIPE ends the program
// unless the writer sees to it.
class StderrThatTakesNothing {
public:
    explicit StderrThatTakesNothing(bool isPipe) {
        const int target = descriptorThatTakesNothing(isPipe);
        if (target < 0 || dup2(target, STDERR_FILENO) < 0)
            throw std::runtime_error("cannot point stderr elsewhere");
        close(target);
    }
    ~StderrThatTakesNothing() {
        dup2(saved, STDERR_FILENO);
        close(saved);
        std::signal(SIGPIPE, before);
    }
    StderrThatTakesNothing(const StderrThatTakesNothing&) = delete;
    StderrThatTakesNothing& operator=(const StderrThatTakesNothing&) = delete;

private:
    int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    // As the player's shell leaves it, whatever the test runner did.
    decltype(SIG_DFL) before = std::signal(SIGPIPE, SIG_DFL);
};

// A sentence for the player or the log that stderr cannot take is dropped; the game goes on.
TEST(Messages, ALineThatCannotBeWrittenIsDropped) {
    TemporaryHome home;
    writeFile(configFolder() / "settings.toml", "[links]\nmisspelt = 'x'");
    const std::string path = getenv("PATH");
    const std::vector<std::pair<std::string, std::function<void()>>> writers = {
        {"has the unknown setting links.misspelt", loadSettings},
        {"cannot be read, so the defaults are used",
         [] {
             writeFile(dataFolder() / "preferences.toml", "seMute = \xff");
             preferences::load();
         }},
        {"The preferences cannot be written to",
         [] {
             const auto file = dataFolder() / "preferences.toml";
             fs::remove(file);
             fs::create_directory(file); // which no file can replace
             preferences::setInt("seMute", 2);
             EXPECT_FALSE(preferences::save());
             fs::remove(file);
         }},
        {"xdg-open does not start",
         [&] {
             setenv("PATH", home.path().c_str(), 1);
             EXPECT_FALSE(openAddress("https://kelpwick.example/terms"));
             setenv("PATH", path.c_str(), 1);
         }},
        {"warning: the log has its say", [] { logWarning("the log has its say"); }},
    };
    for (const bool isPipe : {false, true}) {
        for (const auto& [line, write] : writers) {
            const StderrThatTakesNothing nowhere(isPipe);
            EXPECT_NO_THROW(write()) << line << (isPipe ? ", into a pipe" : ", on a full disk");
        }
    }
    // And where there is room, each line still arrives.
    for (const auto& [line, write] : writers) {
        internal::CaptureStderr();
        write();
        EXPECT_THAT(internal::GetCapturedStderr(), HasSubstr(line));
    }
}

// The message box shows each line as it is, and is as wide as the longest: a sentence is broken at spaces, and a word
// longer than a line, such as a path, between two of its characters, never within one.
TEST(Messages, AFatalSentenceIsBrokenIntoLinesForItsBox) {
    const std::string path = "/home/player/.local/share/kelpwick/" + std::string(60, 'x') + "/save.db";
    const std::string sentence = "The save " + path + " is damaged, and there is no room in the folder to keep a copy.";
    EXPECT_EQ(wrapLines(sentence, 30), "The save\n/home/player/.local/share/kelp\nwick/" + std::string(25, 'x') + "\n" +
                                           std::string(30, 'x') + "\n" + std::string(5, 'x') +
                                           "/save.db is damaged, and\nthere is no room in the folder\nto keep a copy.");
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"A short one.", 30, "A short one."},
        {"", 30, ""},
        {"12345678901 ab", 5, "12345\n67890\n1 ab"},
        {"ééé", 5, "éé\né"},
        {"魚魚魚", 5, "魚\n魚\n魚"},
        {"a 魚 b", 2, "a\n魚\nb"},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(wrapLines(text, width), lines) << text;
}

TEST(Clock, FollowsTheTimeZoneUnlessSimulated) {
    setenv("TZ", "UTC0", 1);
    const auto utc = localNow();
    setenv("TZ", "EAST-9", 1);
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(localNow() - utc), 9h);
    unsetenv("TZ");

    SimulatedClock clock(*parseLocalTime("2032-02-28T23:30:00"));
    for (int step = 0; step < 60 * 3600; ++step)
        clock.advance(1.0s / 60);
    EXPECT_EQ(localNow(), parseLocalTime("2032-02-29T00:30:00"));
    EXPECT_FALSE(parseLocalTime("2031-02-29T00:30:00"));
}

} // namespace
} // namespace kelp

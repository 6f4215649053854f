#include "platform/data_folder_lock.h"
#include "platform/folders.h"
#include "support/temporary_home.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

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
                                         "SDL_VIDEODRIVER=offscreen {} timeout 60 '{}' 2>'{}'",
                                         home.path().string(), environment, program.string(), log.string());
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << cause;
        EXPECT_THAT(readFile(log), AllOf(HasSubstr(cause), MatchesRegex("[^\n]*\\.\n")));
    }

    TemporaryHome home;
    fs::path program = assetFolder() / "../../bin/kelpwick";
};

TEST_F(BadInputTest, AnUnusableDevice) {
    expectRefusal("XDG_DATA_HOME=/proc/none", "cannot write to its data folder /proc/none/kelpwick");
    expectRefusal("env -u SDL_VIDEODRIVER", "cannot find a display");
    expectRefusal("SDL_VIDEODRIVER=dummy", "needs OpenGL ES 2");
}

TEST_F(BadInputTest, ASecondCopy) {
    const DataFolderLock firstCopy;
    expectRefusal("", "already running");
}

TEST_F(BadInputTest, MalformedSettings) {
    writeFile(configFolder() / "settings.toml", "[links");
    expectRefusal("", (configFolder() / "settings.toml").string());
}

} // namespace
} // namespace kelp

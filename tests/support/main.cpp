// The main of every test program.

#include "support/temporary_home.h"
#include "support/time_limit.h"

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>
#include <string>
#include <unistd.h>

namespace kelp {
namespace {

// Libraries write caches of their own: Mesa compiles shaders into one, and finds it through XDG_CACHE_HOME or else in
// the home that the password database gives the login, whatever HOME says. While the tests run, and in the programs
// that they start, these caches are in a folder of the test program's own, which goes with it.
class CacheFolder {
public:
    CacheFolder() : path(temporaryFolder("kelpwick-test-cache-")) {
        setenv("XDG_CACHE_HOME", path.c_str(), 1);
        setenv("MESA_SHADER_CACHE_DIR", path.c_str(), 1);
    }
    ~CacheFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;

private:
    std::filesystem::path path;
};

} // namespace
} // namespace kelp

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const kelp::CacheFolder caches;
    kelp::startTimeLimits();
    return RUN_ALL_TESTS();
}

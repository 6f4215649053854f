#include "support/closed_on_exec.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sstream>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kelp {
namespace {

// A connection by the address that it leads to, anything else by the name that /proc gives it.
std::string nameOf(pid_t thread, int descriptor) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    // Only a thread of this process shares the watcher's descriptors.
    if (std::filesystem::exists(fmt::format("/proc/self/task/{}", thread)) &&
        getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) == 0 && peer.sin_family == AF_INET) {
        char address[INET_ADDRSTRLEN] = "";
        inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address);
        return fmt::format("a connection to {}:{}", address, ntohs(peer.sin_port));
    }
    std::error_code error;
    const auto file = std::filesystem::read_symlink(fmt::format("/proc/{}/fd/{}", thread, descriptor), error);
    return error ? std::to_string(descriptor) : file.string();
}

// The name of a descriptor of `thread`'s that is open and not to be closed on exec; nothing for any other.
std::string nameIfKept(pid_t thread, int descriptor) {
    std::ifstream about(fmt::format("/proc/{}/fdinfo/{}", thread, descriptor));
    for (std::string word; about >> word;)
        if (int flags = 0; word == "flags:" && about >> std::oct >> flags && !(flags & O_CLOEXEC))
            return nameOf(thread, descriptor);
    return "";
}

// UBSan tells whether memory can be read by writing it into a pipe, which it makes without the flag.
bool isSanitizersOwn(const std::string& name) {
    return __has_feature(address_sanitizer) && name.starts_with("pipe:");
}

// Lets each watched call go on once it has written down the descriptor that the call names, if that one is kept.
void watch(int listener, int out) {
    for (;;) {
        seccomp_notif request{};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        const auto descriptor = static_cast<int>(request.data.args[0]);
        if (const std::string name = nameIfKept(static_cast<pid_t>(request.pid), descriptor);
            descriptor > STDERR_FILENO && !name.empty() && !isSanitizersOwn(name))
            (void)!write(out, (name + '\n').data(), name.size() + 1);
        seccomp_notif_resp answer{.id = request.id, .val = 0, .error = 0, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
        ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer);
    }
}

[[noreturn]] void runWatched(const std::function<void()>& doing, int out) {
    std::atomic<int> listener = -1;
    // Started before the filter, which a thread inherits from the one that starts it, so that its own calls pass.
    std::thread watcher([&] {
        listener.wait(-1);
        watch(listener, out);
    });
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_close, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fcntl, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{std::size(filter), filter};
    const long descriptor =
        prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
            ? syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program)
            : -1;
    if (descriptor < 0)
        _exit(2);
    listener = static_cast<int>(descriptor);
    listener.notify_one();
    try {
        doing();
    } catch (...) {
        _exit(1);
    }
    _exit(0); // which ends the watcher too
}

} // namespace

std::vector<std::string> keptOnExec(const std::function<void()>& doing) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        runWatched(doing, ends[1]);
    }
    close(ends[1]);
    std::string names;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) != 0;)
        if (count > 0)
            names.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            break;
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(fmt::format("the watched child ended with status {:#x}", status));
    std::vector<std::string> kept;
    std::istringstream lines(names);
    for (std::string line; std::getline(lines, line);)
        kept.push_back(line);
    return kept;
}

} // namespace kelp

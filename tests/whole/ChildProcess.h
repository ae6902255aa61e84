#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace qv {

/// Looks again and again until the condition holds. The limit is far beyond what the slowest
/// machine needs: it only keeps a failure from hanging.
inline bool eventually(const std::function<bool()>& condition,
                       std::chrono::microseconds pause = std::chrono::milliseconds(40)) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(pause);
    }
    return true;
}

/// A process that does not outlive this object, nor the test.
class ChildProcess final {
public:
    explicit ChildProcess(const std::function<void()>& body) : id_(fork()) {
        if (id_ < 0) {
            throw std::system_error(errno, std::generic_category(), "fork");
        }
        if (id_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            body();
            _exit(EXIT_FAILURE);
        }
    }
    /// A shell command, which should `exec` its last program.
    explicit ChildProcess(const std::string& command)
        : ChildProcess([&] { execl("/bin/sh", "sh", "-c", command.c_str(), nullptr); }) {}

    ~ChildProcess() {
        signal(SIGTERM);
        if (!waitForEnd()) {
            signal(SIGKILL);
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void signal(int number) {
        if (!hasEnded()) {
            kill(id_, number);
        }
    }

    bool hasEnded() {
        if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
            status_ = status;
        }
        return status_.has_value();
    }

    /// Its status as `waitpid` gives it, or nothing if it goes on and on.
    std::optional<int> waitForEnd() {
        eventually([this] { return hasEnded(); }, std::chrono::milliseconds(1));
        return status_;
    }

private:
    pid_t id_;
    std::optional<int> status_;
};

} // namespace qv

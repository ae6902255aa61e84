/*
 * Spreads a loop over forked children, which write their results into memory shared with the
 * parent, and gathers them in index order once the children have ended.
 */
#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace qv {

/// The results of `work` for 0 to `count` - 1, shared out among `processes` child processes.
/// Throws if any of them fails.
template <class Work>
auto inParallel(int count, int processes, Work work) {
    using Result = decltype(work(0));
    // Results cross between processes as plain bytes; a pointer to a child's own heap would mean
    // nothing to the parent.
    static_assert(std::is_trivially_copyable_v<Result>);
    if (count == 0) {
        return std::vector<Result>();
    }
    const std::size_t size = count * sizeof(Result);
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::runtime_error("No memory for the results");
    }
    auto* shared = static_cast<Result*>(memory);

    bool failed = false;
    for (int process = 0; process < processes; ++process) {
        const pid_t child = fork();
        failed |= child < 0;
        if (child != 0) {
            continue;
        }
        // With 3 processes, the second child takes 1, 4, 7 and so on, so no two write the same
        // slot.
        for (int index = process; index < count; index += processes) {
            try {
                shared[index] = work(index);
            } catch (const std::exception& error) {
                std::cerr << "case " << index + 1 << ": " << error.what() << '\n';
                std::_Exit(1);
            }
        }
        std::_Exit(0);
    }
    // wait() fails once no child is left. A child killed by a signal also has a nonzero status.
    for (int status = 0; wait(&status) > 0;) {
        failed |= status != 0;
    }
    std::vector<Result> results(shared, shared + count);
    munmap(memory, size);
    if (failed) {
        throw std::runtime_error("A process failed");
    }
    return results;
}

} // namespace qv

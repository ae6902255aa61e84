/*
 * Counts simulation steps and heap allocations for each thread. The replaced allocation functions
 * count a call and pass it on to glibc, while `countedStep` compares the count around the real
 * step. A caller subtracts two snapshots from `now()` to get the cost of what ran between them.
 */
#include "bench/Tally.h"

#include <cstdlib>

namespace qv {

class GameState;

namespace {

// Each thread has its own, so counting needs no lock. The initial values are constants, so
// `malloc` can count before `main` starts.
thread_local Tally tally;

} // namespace

// The linker's --wrap sends the calls of GameState::update(double) through `countedStep`.
void realStep(GameState& state, double k) asm("__real_" QUORVEL_STEP_SYMBOL);
void countedStep(GameState& state, double k) asm("__wrap_" QUORVEL_STEP_SYMBOL);

void countedStep(GameState& state, double k) {
    const double before = tally.allocations;
    realStep(state, k);
    // If the count goes from 10 to 13 during the step, 3 is added here.
    tally.allocationsInSteps += tally.allocations - before;
    ++tally.steps;
}

Tally Tally::now() {
    return tally;
}

Tally& Tally::operator+=(const Tally& other) {
    steps += other.steps;
    allocations += other.allocations;
    allocationsInSteps += other.allocationsInSteps;
    return *this;
}

Tally Tally::operator-(const Tally& earlier) const {
    return {steps - earlier.steps, allocations - earlier.allocations,
            allocationsInSteps - earlier.allocationsInSteps};
}

} // namespace qv

// `operator new` and the libraries all end up in these, which glibc lets a program replace.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++qv::tally.allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++qv::tally.allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    // One call counts once, even if the block grows in place.
    ++qv::tally.allocations;
    return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    ++qv::tally.allocations;
    return __libc_memalign(alignment, size);
}
}

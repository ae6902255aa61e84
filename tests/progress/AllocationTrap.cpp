#include "progress/AllocationTrap.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> trappedBytes{0};
std::atomic<int> toGo{0};
std::atomic<bool> trapSprung{false};

void* allocateUnlessTrapped(std::size_t bytes) {
    if (bytes == trappedBytes.load() && toGo.fetch_sub(1) == 1) {
        trappedBytes = 0;
        trapSprung = true;
        return nullptr;
    }
    return std::malloc(bytes == 0 ? 1 : bytes);
}

} // namespace

// Each form that the trap may see comes here, and each form that frees what they give goes to
// `free`; the array and aligned forms keep the library's own pairs.
void* operator new(std::size_t bytes) {
    if (void* const memory = allocateUnlessTrapped(bytes)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return allocateUnlessTrapped(bytes);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

namespace qv {

AllocationTrap::AllocationTrap(std::size_t bytes, int nth) {
    trapSprung = false;
    toGo = nth;
    trappedBytes = bytes;
}

AllocationTrap::~AllocationTrap() {
    trappedBytes = 0;
}

bool AllocationTrap::sprung() const {
    return trapSprung;
}

} // namespace qv

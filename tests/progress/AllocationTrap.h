#pragma once

#include <cstddef>

namespace qv {

/// Makes one allocation of this test program fail, as when memory runs out in the middle of
/// reading a file. Allocations of a size the trap is not set for go through as ever.
class AllocationTrap final {
public:
    /// The `nth` allocation of exactly `bytes` from now on throws `std::bad_alloc`.
    AllocationTrap(std::size_t bytes, int nth);
    ~AllocationTrap();
    AllocationTrap(const AllocationTrap&) = delete;
    AllocationTrap& operator=(const AllocationTrap&) = delete;

    /// Whether that allocation came.
    bool sprung() const;
};

} // namespace qv

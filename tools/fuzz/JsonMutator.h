#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

/// Changes a JSON text in place, mostly keeping its syntax, and returns its new size, which is at
/// most `room`. Now and then it nests a value thousands of levels deep, or gives an object
/// thousands of members, as no file that the game writes would.
std::size_t mutateJson(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed);

} // namespace qv

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

/// AES-128 in CBC mode, MD5 and secure random bytes. A failure throws `std::runtime_error`.
class Cipher {
public:
    static constexpr std::size_t BLOCK_SIZE = 16;
    using Block = std::array<std::uint8_t, BLOCK_SIZE>;

    virtual ~Cipher() = default;

    /// Neither direction pads: the bytes must be whole blocks.
    virtual std::string encrypt(const Block& key, const Block& iv, std::string_view bytes) = 0;
    virtual std::string decrypt(const Block& key, const Block& iv, std::string_view bytes) = 0;
    virtual Block md5(std::string_view bytes) = 0;
    virtual Block randomBlock() = 0;
};

} // namespace qv

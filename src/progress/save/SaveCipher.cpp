/*
 * Converts save text to enciphered bytes and back under a key worked out once, in the constructor,
 * from the device. seal() fills the text to whole blocks and puts a fresh random vector in front;
 * open() takes that vector off, deciphers the rest and cuts the filling. The key's source must
 * stay the same between runs, or existing files can no longer be read.
 */
#include "progress/save/SaveCipher.h"

#include "app/BuildSettings.h"
#include "platform/host/Device.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace qv {

namespace {

std::string saveKeySource(const Device& device) {
    const std::string manufacturer = device.manufacturer();
    const bool isMobile = manufacturer.find("Android") != std::string::npos ||
                          manufacturer.find("iOS") != std::string::npos;
    const auto identifier =
        isMobile ? device.identifier(BuildSettings::SAVE_KEY_SALT) : std::nullopt;
    // Used both off mobile and on a mobile device that gives no identifier.
    return identifier.value_or(BuildSettings::SAVE_KEY_FALLBACK);
}

/// An even run of hexadecimal digits stands for its bytes; any other text for itself.
std::string saveKeyBytes(const std::string& source) {
    if (source.size() % 2 != 0) {
        return source;
    }
    std::string bytes;
    for (std::size_t at = 0; at < source.size(); at += 2) {
        const char* const digits = source.data() + at;
        std::uint8_t byte = 0;
        // Both characters must be consumed. "4a6F" gives the bytes 0x4A and 0x6F, but "4a6G" stops
        // early and the whole source is used as text.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
            return source;
        }
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

} // namespace

SaveCipher::SaveCipher(Cipher& cipher, const Device& device)
    : cipher_(cipher), key_(cipher.md5(saveKeyBytes(saveKeySource(device)))) {}

std::string SaveCipher::seal(std::string text) const {
    // Rounds up to whole blocks: with blocks of 16, 33 bytes grow to 48 and 32 stay 32.
    const std::size_t blocks = (text.size() + Cipher::BLOCK_SIZE - 1) / Cipher::BLOCK_SIZE;
    text.resize(blocks * Cipher::BLOCK_SIZE, '\0');
    const Cipher::Block vector = cipher_.randomBlock();
    return std::string(vector.begin(), vector.end()) + cipher_.encrypt(key_, vector, text);
}

std::string SaveCipher::open(std::string_view file) const {
    // A non-empty multiple of the block size holds at least one block, so the vector can be copied
    // in full below.
    if (file.empty() || file.size() % Cipher::BLOCK_SIZE != 0) {
        throw std::runtime_error(std::to_string(file.size()) +
                                 " bytes are not a vector and whole blocks");
    }
    Cipher::Block vector;
    std::copy_n(file.begin(), vector.size(), vector.begin());
    const std::string text = cipher_.decrypt(key_, vector, file.substr(vector.size()));
    // Without a zero byte, find() gives npos and the whole text is kept.
    return text.substr(0, text.find('\0'));
}

} // namespace qv

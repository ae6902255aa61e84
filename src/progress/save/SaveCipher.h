#pragma once

#include "platform/host/Cipher.h"

#include <string>
#include <string_view>

namespace qv {

class Device;

/// The save file's format: a random vector, then the zero-filled text in AES-128-CBC under a key
/// derived from the device. Failures throw `std::runtime_error`.
class SaveCipher final {
public:
    SaveCipher(Cipher& cipher, const Device& device);

    std::string seal(std::string text) const;
    /// There is no checksum: a wrong key gives a wrong text.
    std::string open(std::string_view file) const;

private:
    Cipher& cipher_;
    Cipher::Block key_;
};

} // namespace qv

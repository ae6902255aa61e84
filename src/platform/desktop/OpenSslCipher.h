#pragma once

#include "platform/host/Cipher.h"

namespace qv {

/// The cipher, the digest and the random bytes of OpenSSL's libcrypto.
class OpenSslCipher final : public Cipher {
public:
    std::string encrypt(const Block& key, const Block& iv, std::string_view bytes) override;
    std::string decrypt(const Block& key, const Block& iv, std::string_view bytes) override;
    Block md5(std::string_view bytes) override;
    Block randomBlock() override;
};

} // namespace qv

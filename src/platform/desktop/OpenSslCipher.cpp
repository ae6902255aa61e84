/*
 * Provides AES-128 in CBC mode, MD5 and random bytes through libcrypto, and turns failures into
 * std::runtime_error. Encrypting and decrypting share runAes and differ only in the direction; no
 * state is kept between calls.
 */
#include "platform/desktop/OpenSslCipher.h"

#include "platform/desktop/Handle.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace qv {
namespace {

// The values are those that EVP_CipherInit_ex expects for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// OpenSSL's calls used here return 1 for success; failure may be 0 or negative, so testing for
// non-zero would not do.
void expectSuccess(int result, const char* what) {
    if (result != 1) {
        throw std::runtime_error(std::string(what) + " failed");
    }
}

std::string runAes(Direction direction, const Cipher::Block& key, const Cipher::Block& iv,
                   std::string_view input) {
    // The upper limit is there because EVP_CipherUpdate takes the length as an int. Empty input
    // passes and gives empty output.
    if (input.size() % Cipher::BLOCK_SIZE != 0 || input.size() > INT_MAX) {
        throw std::runtime_error("AES takes whole blocks only");
    }
    const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // A null context makes the whole condition 0, so it fails like a refused setup.
    expectSuccess(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr,
                                               key.data(), iv.data(), static_cast<int>(direction)),
                  "Setting up AES");
    // Without padding, output is as long as input and the update delivers every block, so no
    // finishing call is needed. With padding, decryption would hold the last block back.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);

    std::string output(input.size(), '\0');
    int written = 0;
    expectSuccess(EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()),
                                   &written, reinterpret_cast<const unsigned char*>(input.data()),
                                   static_cast<int>(input.size())),
                  "AES");
    return output;
}

} // namespace

std::string OpenSslCipher::encrypt(const Block& key, const Block& iv, std::string_view bytes) {
    return runAes(Direction::Encrypt, key, iv, bytes);
}

std::string OpenSslCipher::decrypt(const Block& key, const Block& iv, std::string_view bytes) {
    return runAes(Direction::Decrypt, key, iv, bytes);
}

Cipher::Block OpenSslCipher::md5(std::string_view bytes) {
    Block digest{};
    expectSuccess(
        EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr), "MD5");
    return digest;
}

Cipher::Block OpenSslCipher::randomBlock() {
    Block block{};
    expectSuccess(RAND_bytes(block.data(), BLOCK_SIZE), "Drawing random bytes");
    return block;
}

} // namespace qv

/*
 * Builds sharing addresses by escaping the caller's texts and placing them in the query of a fixed
 * page.
 */
#include "progress/social/SharePage.h"

#include <fmt/format.h>

namespace qv {

std::string SharePage::feed(std::string_view link, std::string_view text) {
    return fmt::format("{}?u={}&quote={}", FEED_PAGE, encode(link), encode(text));
}

std::string SharePage::message(std::string_view text) {
    return fmt::format("{}?text={}", MESSAGE_PAGE, encode(text));
}

std::string SharePage::encode(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        // A plain char may be signed, which would make bytes above 127 negative. As unsigned, "é"
        // in UTF-8 becomes %C3%A9; "&" becomes %26 and so cannot end the parameter early.
        const auto byte = static_cast<unsigned char>(character);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                           byte == '_' || byte == '~';
        if (plain) {
            encoded += character;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

} // namespace qv

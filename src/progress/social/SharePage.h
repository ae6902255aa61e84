#pragma once

#include <string>
#include <string_view>

namespace qv {

/// The addresses of the networks' own web pages for sharing, with a post's text and link filled
/// in. Where there is no social kit, as on a desktop, a share opens one of them in the browser.
struct SharePage {
    static constexpr std::string_view FEED_PAGE = "https://www.facebook.com/sharer/sharer.php";
    static constexpr std::string_view MESSAGE_PAGE = "https://twitter.com/intent/tweet";

    static std::string feed(std::string_view link, std::string_view text);
    static std::string message(std::string_view text);
    /// Every byte but the letters, digits and "-._~" as %XX, so UTF-8 text goes as its bytes.
    static std::string encode(std::string_view text);
};

} // namespace qv

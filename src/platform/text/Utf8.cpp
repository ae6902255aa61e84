#include "platform/text/Utf8.h"

#include <array>
#include <bit>

namespace qv {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
// By the number of continuation bytes: the least code point that needs them, and the lead's mark.
constexpr std::array<char32_t, 4> LEAST{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> LEAD{0x00, 0xC0, 0xE0, 0xF0};

/// Takes one code point, or one malformed byte, off the front of the text.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    const auto more = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (more == 0 || more >= LEAST.size() || more > text.size()) {
        return REPLACEMENT;
    }
    char32_t point = lead & (0x3FU >> more);
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xC0) != 0x80) {
            return REPLACEMENT;
        }
        point = point << 6 | (byte & 0x3F);
    }
    if (point < LEAST[more] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return REPLACEMENT;
    }
    text.remove_prefix(more);
    return point;
}

char32_t upper(char32_t letter) {
    const auto within = [letter](char32_t low, char32_t high) {
        return letter >= low && letter <= high;
    };
    if (within('a', 'z') || (within(U'à', U'þ') && letter != U'÷')) {
        return letter - ('a' - 'A');
    }
    switch (letter) {
    case U'ÿ':
        return U'Ÿ';
    case U'ı':
        return 'I';
    case U'ſ':
        return 'S';
    default:
        break;
    }
    // Latin Extended-A pairs each capital with the small letter after it, but the pairs start on
    // an odd code point in two stretches.
    const bool odd = letter % 2 == 1;
    const bool small =
        odd ? within(U'Ā', U'ķ') || within(U'Ŋ', U'ŷ') : within(U'Ĺ', U'ň') || within(U'Ź', U'ž');
    return small ? letter - 1 : letter;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) {
        points.push_back(takeCodePoint(text));
    }
    return points;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t point : text) {
        std::size_t more = LEAST.size() - 1;
        while (point < LEAST[more]) {
            --more;
        }
        bytes.push_back(static_cast<char>(LEAD[more] | point >> (6 * more)));
        while (more-- > 0) {
            bytes.push_back(static_cast<char>(0x80 | (point >> (6 * more) & 0x3F)));
        }
    }
    return bytes;
}

std::string toUpper(std::string_view text) {
    std::u32string capitals;
    for (const char32_t letter : decodeUtf8(text)) {
        if (letter == U'ß') {
            capitals += U"SS";
        } else {
            capitals += upper(letter);
        }
    }
    return encodeUtf8(capitals);
}

} // namespace qv

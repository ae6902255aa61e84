/*
 * Turns the bytes of an MO catalogue into a map from source text to translation. parse takes the
 * byte order from the first word, walks two parallel tables of lengths and offsets, and last hands
 * the text under the empty key to readHeader. MoBytes checks each range before reading it and
 * throws when it ends outside the input. Its views point into the caller's bytes, while the
 * returned catalogue holds copies.
 */
#include "app/i18n/GetTextParser.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <stdexcept>

namespace qv {
namespace {

constexpr std::uint64_t MO_MAGIC = 0x950412DE;
constexpr std::uint64_t MO_MAGIC_SWAPPED = 0xDE120495;
constexpr std::uint64_t WORD = 4;
constexpr std::uint64_t COUNT_AT = 8;
constexpr std::uint64_t SOURCES_AT = 12;
constexpr std::uint64_t TRANSLATIONS_AT = 16;

/// Checked access to a catalogue's bytes. Sums of its 32-bit words cannot overflow 64 bits.
struct MoBytes {
    // The end is exclusive, so an end equal to the size still passes.
    void require(std::uint64_t end) const {
        if (end > bytes.size()) {
            throw std::runtime_error("File is corrupt");
        }
    }

    std::uint64_t word(std::uint64_t at) const {
        require(at + WORD);
        std::uint64_t value = 0;
        for (std::uint64_t i = 0; i < WORD; ++i) {
            // Little-endian input is taken from index 3 down to 0: the bytes DE 12 04 95 give
            // 0x950412DE.
            value = value << 8 | static_cast<std::uint8_t>(bytes[at + (bigEndian ? i : 3 - i)]);
        }
        return value;
    }

    std::string_view text(std::uint64_t table, std::uint64_t index) const {
        // A row is 8 bytes, length before offset: in a table at 28, row 3 has its length at 52 and
        // its offset at 56.
        const std::uint64_t length = word(table + index * 2 * WORD);
        const std::uint64_t offset = word(table + index * 2 * WORD + WORD);
        // The zero byte after the text must be inside too.
        require(offset + length + 1);
        return bytes.substr(offset, length);
    }

    std::string_view bytes;
    bool bigEndian = false;
};

void readHeader(std::string_view header, GetTextParser::Catalogue& catalogue) {
    std::string* lastValue = nullptr;
    while (!header.empty()) {
        const std::string_view line = header.substr(0, header.find('\n'));
        // The last line may lack a newline, and then its size plus one would reach past the
        // header.
        header.remove_prefix(std::min(header.size(), line.size() + 1));
        if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            std::string name(line.substr(0, colon));
            std::ranges::transform(name, name.begin(),
                                   [](unsigned char letter) { return std::tolower(letter); });
            // The pointer outlives later insertions, since std::map does not move its elements.
            // The value keeps any blank after the colon.
            lastValue = &(catalogue.info[name] = line.substr(colon + 1));
        } else if (!line.empty() && lastValue != nullptr) {
            lastValue->append("\n").append(line);
        }
    }
    constexpr std::string_view CHARSET = "charset=";
    if (const auto type = catalogue.info.find("content-type"); type != catalogue.info.end()) {
        if (const auto at = type->second.find(CHARSET); at != std::string::npos) {
            // The charset is the rest of the value: " text/plain; charset=UTF-8" gives "UTF-8".
            catalogue.charset = type->second.substr(at + CHARSET.size());
        }
    }
}

} // namespace

GetTextParser::Catalogue GetTextParser::parse(std::string_view bytes) {
    MoBytes file{bytes};
    // Input shorter than a word counts as magic 0, which matches neither constant, so it is
    // reported as invalid and not as corrupt.
    const std::uint64_t magic = bytes.size() >= WORD ? file.word(0) : 0;
    if (magic != MO_MAGIC && magic != MO_MAGIC_SWAPPED) {
        throw std::runtime_error("Invalid file");
    }
    file.bigEndian = magic == MO_MAGIC_SWAPPED;
    const std::uint64_t count = file.word(COUNT_AT);
    const std::uint64_t sources = file.word(SOURCES_AT);
    const std::uint64_t translations = file.word(TRANSLATIONS_AT);
    // Both tables have count rows, so checking the one that starts later covers the other as well.
    file.require(std::max(sources, translations) + count * 2 * WORD);

    Catalogue catalogue;
    // Each text is stored once. Rows that point at one text again and again would have a file of
    // a mebibyte fill gigabytes.
    std::uint64_t textBytes = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::string_view source = file.text(sources, i);
        const std::string_view translated = file.text(translations, i);
        textBytes += source.size() + translated.size();
        file.require(textBytes);
        catalogue.translation[std::string(source)] = translated;
    }
    if (const auto header = catalogue.translation.find(""); header != catalogue.translation.end()) {
        readHeader(header->second, catalogue);
    }
    return catalogue;
}

} // namespace qv

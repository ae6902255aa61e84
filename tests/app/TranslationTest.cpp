/*
 * Builds binary message catalogues in memory and checks how they are parsed, merged and looked up.
 * The parser tests hand such bytes to GetTextParser directly, whole or damaged; the Translation
 * tests put them among the host's files, launch a game for a language and ask its I18n for texts.
 */
#include "app/i18n/GetTextParser.h"
#include "app/i18n/I18n.h"
#include "support/GameTest.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Messages = std::vector<std::pair<std::string, std::string>>;

// Writes the low 32 bits of the word over four existing bytes, the lowest byte first, or last if
// bigEndian is set. The file must already reach at + 4.
void putWord(std::string& file, std::size_t at, std::size_t word, bool bigEndian = false) {
    for (std::size_t i = 0; i < 4; ++i) {
        file[at + (bigEndian ? 3 - i : i)] = static_cast<char>(word >> (8 * i));
    }
}

// Lays out a 28-byte header, a table of sources, a table of translations and then the texts. A
// table row takes 8 bytes, length then offset, so with two messages the tables start at 28 and 44
// and the texts at 60.
std::string catalogueOf(const Messages& messages, bool bigEndian = false) {
    const std::size_t sources = 28;
    const std::size_t translations = sources + 8 * messages.size();
    std::string file(translations + 8 * messages.size(), '\0');
    const auto addText = [&](std::size_t row, const std::string& text) {
        putWord(file, row, text.size(), bigEndian);
        // The current size is the offset of the text about to be appended, so the row must be
        // written first. The closing zero isn't counted in the length.
        putWord(file, row + 4, file.size(), bigEndian);
        file += text + '\0';
    };
    putWord(file, 0, 0x950412DE, bigEndian);
    putWord(file, 8, messages.size(), bigEndian);
    putWord(file, 12, sources, bigEndian);
    putWord(file, 16, translations, bigEndian);
    for (std::size_t i = 0; i < messages.size(); ++i) {
        addText(sources + 8 * i, messages[i].first);
        addText(translations + 8 * i, messages[i].second);
    }
    return file;
}

TEST(MoCatalogue, ReadsTextsAndHeaderInBothByteOrders) {
    for (const bool bigEndian : {false, true}) {
        const auto read = GetTextParser::parse(
            catalogueOf({{"", "Date: 12:30\nand more\nContent-Type: text/plain; charset=UTF-8\n"},
                         {"EGG", "ŻÓŁW"}},
                        bigEndian));
        EXPECT_EQ(read.translation.at("EGG"), "ŻÓŁW");
        // Keys are lowered and split off at the first colon only; a line without a colon continues
        // the value before it.
        EXPECT_EQ(read.info.at("date"), " 12:30\nand more");
        EXPECT_EQ(read.charset, "UTF-8");
    }
}

TEST(MoCatalogue, RefusesWhateverPointsOutsideTheFile) {
    const std::string good = catalogueOf({{"EGG", "EI"}});
    const auto fails = [](const std::string& file, const char* message) {
        EXPECT_THAT([&] { GetTextParser::parse(file); },
                    ThrowsMessage<std::runtime_error>(message));
    };
    fails("no catalogue", "Invalid file");
    // Starts at 4, since a shorter piece would cut the leading mark itself. The longest piece
    // lacks only the final zero and must still be refused.
    for (std::size_t length = 4; length < good.size(); ++length) {
        fails(good.substr(0, length), "File is corrupt");
    }
    // The count, both table offsets, and a string's length and offset.
    for (const std::size_t at : {8, 12, 16, 28, 32}) {
        std::string overflowing = good;
        // The largest 32-bit value also catches bounds checks whose sum would wrap around.
        putWord(overflowing, at, 0xFFFFFFFF);
        fails(overflowing, "File is corrupt");
    }
}

TEST(MoCatalogue, RefusesRowsThatShareATextBetweenThem) {
    const std::string longText(1000, 'x');
    std::string shared = catalogueOf({{"A", longText}, {"B", "y"}});
    EXPECT_EQ(GetTextParser::parse(shared).translation.at("B"), "y");
    // The second translation's row now points at the first translation.
    const std::size_t rows = 28 + 8 * 2;
    putWord(shared, rows + 8, longText.size());
    putWord(shared, rows + 12, shared.find(longText));
    EXPECT_THAT([&] { GetTextParser::parse(shared); },
                ThrowsMessage<std::runtime_error>("File is corrupt"));
}

class Translation : public GameTest {
protected:
    I18n& loadFor(const std::string& language) {
        host.device.preferredLanguages = {language};
        launch();
        // The language must be set before the launch; by the time the splash loader exists, the
        // catalogues have been read.
        advanceUntil([&] { return app().context() && c().splashLoader; });
        return *c().i18n;
    }
};

TEST_F(Translation, MergesTheCataloguesOfTheDeviceLanguageAndSkipsABrokenOne) {
    host.files.overlay("media/i18n/de/a.mo", catalogueOf({{"PAUSE", "ERSTE"}, {"EMPTY", ""}}));
    host.files.overlay("media/i18n/de/b.mo", "rubbish");
    host.files.overlay("media/i18n/de/c.mo", catalogueOf({{"PAUSE", "ZWEITE"}, {"%0 M", "M: %0"}}));
    const I18n& i18n = loadFor("de_DE.UTF-8");

    // The first catalogue wins for a repeated key, and the text from c.mo below shows that the
    // broken b.mo doesn't end the merging.
    EXPECT_EQ(i18n.tr("PAUSE"), "ERSTE");
    EXPECT_EQ(i18n.tr("%0 M", 2.5), "M: 2.5");
    // An empty translation counts as none, so the key itself is returned.
    EXPECT_EQ(i18n.tr("EMPTY"), "EMPTY");
    EXPECT_EQ(i18n.tr("%0/%1 (%2%) %0", 3, 10.0, "30"), "3/10 (30%) 3");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Can't parse the url stream! Invalid file")));
}

TEST_F(Translation, ALanguageThatIsUnknownOrNoPlainWordFallsBackToEnglish) {
    // This catalogue really exists under the odd path, so a language name used unchecked as a
    // folder would find it.
    host.files.overlay("media/i18n/de/x/a.mo", catalogueOf({{"PAUSE", "REACHED"}}));
    for (const char* language : {"fr-FR", "de/x", "../i18n/de/x", ""}) {
        EXPECT_EQ(loadFor(language).currentLang, "en") << language;
    }
}

} // namespace
} // namespace qv

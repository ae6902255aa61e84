/*
 * Checks text from bytes to layout: decoding and upper-casing UTF-8, reading bitmap fonts, and
 * wrapping and aligning lines in a field. A block font with round measures lets the expected
 * bounds be worked out by hand. The built-in face is checked separately, character by character.
 */
#include "platform/PlatformFixtures.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/BuiltInFont.h"
#include "platform/text/TextField.h"
#include "platform/text/Utf8.h"

namespace qv {
namespace {

// Letters are 10 by 10 and lines 12 high; A and V are kerned together by 3.
constexpr const char* BLOCK_FONT = R"(<font><info size="10"/><common lineHeight="12"/><chars>
    <char id="32" xadvance="5"/>
    <char id="65" x="0" width="10" height="10" xadvance="10"/>
    <char id="86" x="10" width="10" height="10" xadvance="10"/>
    <char id="321" x="10" width="10" height="10" xadvance="10"/>
    </chars><kernings><kerning first="65" second="86" amount="-3"/></kernings></font>)";

class Text : public RuntimeTest {
protected:
    // The page is a part of a larger texture, so glyph positions must be taken from the part's
    // corner and not from the texture's.
    const Texture page = textureOf(runtime, filledBitmap(64, 64)).part({32, 16, 20, 10});
    const std::shared_ptr<BitmapFont> font = std::make_shared<BitmapFont>(page, BLOCK_FONT, 1, "");
};

TEST_F(Text, IsKernedWrappedAndBrokenIntoLines) {
    // The field is 45 wide, and n lines are 12 times n - 1 plus 10 high. "AA AA" takes 20 + 5 + 20
    // and just fits; "AA AAA" would take 55 and wraps. A word too long for a line is cut after
    // four letters, spaces at a break add no width, and a character without a glyph takes no room.
    const struct {
        const char* text;
        double width;
        double height;
    } cases[]{
        {"AA", 20, 10},      {"AV", 17, 10},     {"AŁ", 20, 10},    {"A?A", 20, 10},
        {"AA AA", 45, 10},   {"AA AAA", 30, 22}, {"AAAAA", 40, 22}, {"A\n\nA", 10, 34},
        {"AAAA  A", 40, 22}, {"", 0, 0},
    };
    TextField field(45, 100, "", font, 10);
    field.setHAlign(HAlign::Left);
    field.setVAlign(VAlign::Top);
    for (const auto& [text, width, height] : cases) {
        field.setText(text);
        EXPECT_THAT(field.textBounds(), isRect(0, 0, width, height)) << text;
    }
}

TEST_F(Text, IsAlignedInABoxThatTheSizeSettersResize) {
    TextField field(100, 100, "AA", font, 20);
    // Size 20 doubles the font. Upright centring goes by the line height of 24, not the letters'
    // 20: (100 - 24) / 2 is 38.
    EXPECT_THAT(field.textBounds(), isRect(30, 38, 40, 20));
    field.setHAlign(HAlign::Right);
    field.setVAlign(VAlign::Bottom);
    field.setWidth(200);
    EXPECT_THAT(field.textBounds(), isRect(160, 76, 40, 20));
    field.setWidth(0);
    // A line takes at least one letter however narrow the field, so two lines result: 24 + 20.
    EXPECT_EQ(field.textBounds().height, 44);
}

TEST_F(Text, AScaledFontCutsSmallerGlyphsButSetsTheSameText) {
    const auto half = std::make_shared<BitmapFont>(page, BLOCK_FONT, 0.5, "");
    // V starts at 10 in the font's measures, which is 5 on a page of half the size.
    EXPECT_EQ(half->glyph('V')->texture.uv(), page.part({5, 0, 5, 5}).uv());
    EXPECT_EQ(TextField(90, 90, "AV A", half, 10).textBounds(),
              TextField(90, 90, "AV A", font, 10).textBounds());
}

TEST_F(Text, AMalformedFontIsNamed) {
    const auto withGlyph = [](const std::string& glyph) {
        return R"(<font><info size="9"/><common lineHeight="9"/><chars>)" + glyph +
               "</chars></font>";
    };
    // The cases are no text, XML cut short, a size of zero, no glyphs, a glyph reaching to 25 on a
    // page 20 wide, and a position that is not a number.
    for (const std::string& xml :
         {std::string(), std::string("<font><info"),
          std::string(R"(<font><info size="0"/></font>)"), withGlyph(""),
          withGlyph(R"(<char id="65" x="15" width="10" height="10"/>)"),
          withGlyph(R"(<char id="65" y="nan" width="10" height="10"/>)")}) {
        EXPECT_THAT([&] { BitmapFont(page, xml, 1, "a.fnt"); }, throwsNaming("a.fnt")) << xml;
    }
}

TEST_F(Text, TheBuiltInFaceHoldsLatin1AndNeedsNoFile) {
    host.files.hide("");
    for (char32_t character = ' '; character <= U'ÿ'; ++character) {
        const bool control = character >= 0x7F && character < 0xA0;
        // The equality works both ways: control characters from 0x7F to 0x9F must have no glyph,
        // and the others must have one.
        EXPECT_EQ(builtInFont(runtime)->glyph(character) == nullptr, control) << +character;
    }
}

TEST(Utf8, UpperCasesBeyondAsciiAndReplacesMalformedBytes) {
    // Not every letter maps within Latin-1 or to one letter: ÿ becomes Ÿ, ß becomes SS, and the
    // division sign among the small letters stays.
    EXPECT_EQ(toUpper("zażółć gęślą jaźń, straße ÿ÷ 5€ 🐔"), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ, STRASSE Ÿ÷ 5€ 🐔");
    // Each bad byte gives one replacement: two for the overlong zero, three for the surrogate and
    // two for the sequence cut short.
    EXPECT_EQ(decodeUtf8("\xC0\x80z\xED\xA0\x80\xE2\x82"), U"��z�����");
}

} // namespace
} // namespace qv

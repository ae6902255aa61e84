/*
 * Loads small sprite sheets from overlaid files and checks both how they draw and how they fail.
 * The fixture puts an XML description and a picture in place, then runs the real loader over them.
 * Each bad case keeps the other file good, so the name in the error shows which one was blamed.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/PlatformFixtures.h"
#include "platform/display/Image.h"

namespace qv {
namespace {

class Atlas : public RuntimeTest {
protected:
    // Both overlays must be in place before the load, since the description leads on to the
    // picture.
    TextureAtlas load(const std::string& xml, const std::string& picture) {
        host.files.overlay("sheet/a.xml", xml);
        host.files.overlay("sheet/a.png", picture);
        return TextureAtlas::load(runtime.host, host.files.applicationPath("sheet/a.xml"));
    }

    static std::string describing(const std::string& regions) {
        return R"(<TextureAtlas imagePath="a.png">)" + regions + "</TextureAtlas>";
    }

    // A valid picture of 16 by 16 pixels, made anew for each test; the regions in the tests are
    // measured against that size.
    const std::string png = runtime.host.pictures.encodePng(filledBitmap(16, 16));
};

TEST_F(Atlas, ItsImagesPlainQuadsAndGlowsShareOneDrawCall) {
    const TextureAtlas atlas =
        load(describing(R"(<SubTexture name="egg" x="0" y="0" width="8" height="6"/>
                           <SubTexture name="white_a" x="8" y="8" width="8" height="8"/>)"),
             png);
    // An unknown name gives an empty texture, not an exception.
    EXPECT_FALSE(atlas.getTexture("hen"));
    EXPECT_EQ(stage.add<Image>(atlas.getTexture("egg"))->height(), 6);
    // Placed between two images, a quad that needed a texture of its own would split the batch,
    // and so would a separate blend state for the glow after it.
    stage.add<Quad>(5, 5, 0xFF0000);
    stage.add<Image>(atlas.getTexture("egg"))->setBlendMode(BlendMode::Add);
    runtime.render();
    EXPECT_EQ(runtime.drawCalls(), 1);
}

TEST_F(Atlas, AMalformedFileIsNamed) {
    // The cases run from unreadable XML to well-formed XML with unusable values. The last region
    // starts at 9 and is 8 wide, so it ends at 17, one past the picture's edge.
    for (const std::string& xml : {
             std::string(),
             std::string("<TextureAtlas imagePath="),
             std::string("<TextureAtlas/>"),
             describing(R"(<SubTexture name="flat" width="8"/>)"),
             describing(R"(<SubTexture name="odd" x="nan" width="8" height="8"/>)"),
             describing(R"(<SubTexture name="outside" x="9" width="8" height="8"/>)"),
         }) {
        EXPECT_THAT([&] { load(xml, png); }, throwsNaming("a.xml")) << xml;
    }
    // The last picture starts as a proper PNG but breaks off after 50 bytes, so checking the
    // signature alone would not catch it.
    for (const std::string& picture : {std::string(), std::string("GIF89a"),
                                       std::string("\xFF\xD8\xFF\xE0"), png.substr(0, 50)}) {
        EXPECT_THAT([&] { load(describing(""), picture); }, throwsNaming("a.png"));
    }
}

} // namespace
} // namespace qv

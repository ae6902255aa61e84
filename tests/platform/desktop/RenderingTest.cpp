/*
 * Draws small scenes with the real renderer and checks the pixels of a screenshot against colours
 * worked out by hand. The stage is 64 by 48, the size of the screen, so unless a test resizes it
 * one stage unit is one pixel. Most scenes put a picture of 8 by 8 at the origin and look at a
 * pixel in its middle. Some tests also reach into the renderer, to follow how drawing without
 * blending is put off until it has been prepared.
 */
#include "platform/PlatformFixtures.h"
#include "platform/desktop/video/GlRenderer.h"
#include "platform/desktop/video/ShaderWarmer.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TiledImage.h"
#include "platform/text/BuiltInFont.h"
#include "platform/text/TextField.h"

namespace qv {
namespace {

// Allows 2 steps in each channel for the rounding of blending and filtering.
MATCHER_P4(isRgba, r, g, b, a, "") {
    const auto near = [](int seen, int wanted) { return std::abs(seen - wanted) <= 2; };
    return near(arg.r, r) && near(arg.g, g) && near(arg.b, b) && near(arg.a, a);
}

auto isRgb(int r, int g, int b) {
    return isRgba(r, g, b, 255);
}

/// Around the pixels that are not black.
Rect litArea(const Bitmap& picture) {
    std::optional<Rect> area;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.at(x, y) != Pixel{0, 0, 0, 255}) {
                const Rect pixel{1.0 * x, 1.0 * y, 1, 1};
                // The first lit pixel stands for itself, and later ones widen the area. With none
                // lit, the result is an empty rectangle.
                area = area.value_or(pixel).united(pixel);
            }
        }
    }
    return area.value_or(Rect{});
}

class Rendering : public RuntimeTest {
protected:
    Rendering() : RuntimeTest({.screenWidth = 64, .screenHeight = 48, .drawing = true}) {}

    std::shared_ptr<Image> addImage(Container& parent, Pixel color) {
        return parent.add<Image>(textureOf(runtime, filledBitmap(8, 8, color)));
    }

    Pixel cornerPixel() { return driver.screenshot().at(4, 4); }
};

TEST_F(Rendering, BlendsNormallyAdditivelyOrNotAtAll) {
    stage.add<Quad>(64, 48, 0x0040C8);
    const auto group = stage.add<Container>();
    addImage(*group, {200, 0, 0, 128});
    // The red has an alpha of 128, about a half, so it adds 100 and leaves half of the
    // background's 0, 64, 200. Adding keeps all of the background, and no blending replaces it
    // with the red already multiplied by its alpha. The mode is set on the group and reaches the
    // picture inside.
    EXPECT_THAT(cornerPixel(), isRgb(100, 32, 100));
    group->setBlendMode(BlendMode::Add);
    EXPECT_THAT(cornerPixel(), isRgb(100, 64, 200));
    group->setBlendMode(BlendMode::None);
    EXPECT_THAT(cornerPixel(), isRgb(100, 0, 0));
}

TEST_F(Rendering, AnOpaquePictureWaitsForAQuietMomentToDrawUnblendedAndThatLeavesNoTrace) {
    // Holds only because the fixture asks for a runtime that draws.
    auto& renderer = static_cast<GlRenderer&>(runtime.host.renderer);
    stage.add<Quad>(64, 48, 0x0040C8);
    const auto picture = addImage(stage, {200, 0, 0, 255});
    picture->setPosition(16, 16);
    const Bitmap blended = driver.screenshot();
    EXPECT_THAT(blended.at(20, 20), isRgb(200, 0, 0));

    int prepared = 0;
    // Each call that returns true has prepared one mix, so the loop counts them and ends when none
    // is left.
    while (renderer.prepareWhatWasPutOff()) {
        ++prepared;
    }
    EXPECT_EQ(prepared, 2) << "the plain background's and the picture's, each without blending";
    const Bitmap unblended = driver.screenshot();
    EXPECT_EQ(unblended.pixels, blended.pixels) << "the same pixels, and nothing of the preparing";
    EXPECT_FALSE(renderer.prepareWhatWasPutOff());

    // Without a quiet moment, a mix is made ready eight frames after the one that put it off.
    picture->setBlendMode(BlendMode::None);
    auto brighter = std::make_shared<ColorMatrixFilter>();
    brighter->adjustBrightness(0.2);
    // A filter makes a mix that has not been prepared yet, while the plain picture's is ready from
    // above. That leaves one put off for eight screenshots, and the ninth finds it ready.
    addImage(stage, {0, 200, 0, 255})->setFilter(brighter);
    const ShaderWarmer& warmer = renderer.shaderWarmer();
    for (int frame = 0; frame < 8; ++frame) {
        driver.screenshot();
        EXPECT_EQ(warmer.putOff(), 1) << "the filtered picture's, unblended, after frame " << frame;
    }
    driver.screenshot();
    EXPECT_EQ(warmer.putOff(), 0);
    EXPECT_FALSE(renderer.prepareWhatWasPutOff());
}

TEST_F(Rendering, OnlyADriverThatCompilesSlowlyHasItsMixesPutOffOrCompiledAhead) {
    const auto texture = runtime.host.renderer.createTexture(filledBitmap(8, 8), {});
    // Borrowed from the texture, which has to stay alive for as long as the warmer is used.
    const auto* opaque = static_cast<const GlTexture*>(texture.get());
    for (const bool slow : {true, false}) {
        int draws = 0;
        ShaderWarmer warmer(slow, [&draws](auto&&...) { ++draws; });
        // The order is that of a real frame: ask for the mode, report the draw made with it, then
        // begin the next frame. Ten frames are more than the warmer's wait, so a slow driver has
        // had its one drawing ahead and now answers None as well.
        const BlendMode first = warmer.blendOverOpaque(opaque, std::nullopt);
        warmer.drawn(opaque, std::nullopt, first);
        for (int frame = 0; frame < 10; ++frame) {
            warmer.beginFrame();
        }
        EXPECT_EQ(first, slow ? BlendMode::Normal : BlendMode::None) << slow;
        EXPECT_EQ(draws, slow ? 1 : 0) << slow;
        EXPECT_EQ(warmer.blendOverOpaque(opaque, std::nullopt), BlendMode::None) << slow;
    }
}

TEST_F(Rendering, TintAndInheritedAlphaMultiplyAnOpaquePicture) {
    stage.add<Quad>(64, 48, 0x0000C8);
    const auto group = stage.add<Container>();
    const auto image = addImage(*group, {200, 200, 0, 255});
    image->setColor(0xFF8000);
    image->setAlpha(0.5);
    group->setAlpha(0.5);
    // The tint turns 200, 200, 0 into 200, 100, 0, and the two alphas multiply to 0.25. That gives
    // 50 and 25, over three quarters of the background's 200 blue.
    EXPECT_THAT(cornerPixel(), isRgb(50, 25, 150));
}

TEST_F(Rendering, TheColourOfClearPixelsNeverBleeds) {
    stage.add<Image>(textureOf(runtime, {2, 1, {{255, 0, 0, 255}, {0, 255, 0, 0}}}))->setScale(9);
    // The centre of pixel 8 lies at 8.5 / 9 = 0.94 texels, between the red one's centre at 0.5 and
    // the clear one's at 1.5. Red weighs 0.56, which gives 142, and the clear pixel's green must
    // add nothing.
    EXPECT_THAT(driver.screenshot().at(8, 4), isRgb(142, 0, 0));
}

TEST_F(Rendering, ClipsAreLocalAndNestAndMayBeEmpty) {
    const auto outer = stage.add<Container>();
    const auto inner = outer->add<Container>();
    inner->add<Quad>(100, 100);
    outer->setPosition(10, 4);
    outer->setScale(2);
    outer->setClipRect(Rect{0, 0, 10, 10});
    inner->setClipRect(Rect{5, 2, 50, 3});
    // The outer clip covers 10,4 to 30,24 on the screen. The inner one starts at 10 + 5 * 2 = 20
    // and 4 + 2 * 2 = 8 and is 6 high, and the outer edge at 30 cuts its width to 10.
    EXPECT_THAT(litArea(driver.screenshot()), isRect(20, 8, 10, 6));

    // A width of none or less must clip everything away, not switch the clip off.
    for (const double width : {0, -4}) {
        inner->setClipRect(Rect{5, 2, width, 3});
        EXPECT_TRUE(litArea(driver.screenshot()).empty());
    }
}

TEST_F(Rendering, FiltersActInsideOutAndOnlyWhereThereIsPaint) {
    const auto group = stage.add<Container>();
    const auto image = addImage(*group, {200, 0, 0, 128});
    stage.add<Quad>(8, 8, 0x00FF00)->setX(20);
    const auto grey = std::make_shared<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    image->setFilter(grey);
    // The grey of this red is about 60, and 30 once the alpha of 128 is applied.
    EXPECT_THAT(cornerPixel(), isRgb(30, 30, 30));

    const auto brighter = std::make_shared<ColorMatrixFilter>();
    brighter->adjustBrightness(0.4).adjustContrast(1);
    group->setFilter(brighter);
    // The group's filter works on the grey that the picture's filter has made: 98 is a colour of
    // about 196 at half alpha. Brightening further stops at full white, which at this alpha is
    // 128. The green quad is outside the group and stays as it was.
    EXPECT_THAT(cornerPixel(), isRgb(98, 98, 98));
    brighter->adjustBrightness(1);
    EXPECT_THAT(cornerPixel(), isRgb(128, 128, 128));
    EXPECT_THAT(driver.screenshot().at(24, 4), isRgb(0, 255, 0));
}

TEST_F(Rendering, FineDetailDoesNotShimmerAtAThirdOfItsSize) {
    Bitmap stripes = filledBitmap(64, 64);
    // The width is even, so every second pixel makes upright stripes one pixel wide. At a third of
    // the size a screen pixel spans three of them, and without mipmaps its shade would depend on
    // where it happened to sample.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 2) {
        stripes.pixels[i] = {0, 0, 0, 255};
    }
    const auto image = stage.add<Image>(textureOf(runtime, stripes, {.mipmaps = true}));
    image->setScale(1.0 / 3);
    for (const double x : {0.0, 0.3, 0.6}) {
        image->setX(x);
        EXPECT_THAT(cornerPixel(), isRgb(128, 128, 128));
    }
}

TEST_F(Rendering, APictureOfOddSidesKeepsItsColoursWhenShrunkFar) {
    Bitmap stripes = filledBitmap(41, 27, {0, 0, 255, 255});
    // With 41 to a row the same step makes a chequerboard instead. Odd sides do not halve evenly
    // on the way down the mipmaps, and an uneven share of red and blue would tint the even mix
    // expected here.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 2) {
        stripes.pixels[i] = {255, 0, 0, 255};
    }
    stage.add<Image>(textureOf(runtime, stripes, {.mipmaps = true}))->setScale(9.0 / 41);
    EXPECT_THAT(cornerPixel(), isRgb(128, 0, 128));
}

TEST_F(Rendering, TilesRepeatAcrossTheirWindowAtAnyOffset) {
    const Pixel red{255, 0, 0, 255};
    const Pixel blue{0, 0, 255, 255};
    const auto tiles = stage.add<TiledImage>(textureOf(runtime, {3, 1, {red, blue, blue}}), 20, 8);
    for (const int offset : {0, 1, -3001}) {
        tiles->setTileOffsetX(offset);
        const Bitmap screen = driver.screenshot();
        EXPECT_THAT(litArea(screen), isRect(0, 0, 20, 8));
        for (int x = 0; x < 20; ++x) {
            // The red tile falls where x - offset is a multiple of 3: at 0, 3, 6 for no offset, at
            // 1, 4, 7 for 1, and at 2, 5, 8 for -3001. The remainder may be negative, but
            // comparing it with 0 still holds.
            EXPECT_EQ(screen.at(x, 4), (x - offset) % 3 == 0 ? red : blue) << offset << " " << x;
        }
    }
}

TEST_F(Rendering, TextIsDrawnUprightInItsColour) {
    const auto field = stage.add<TextField>(64, 48, "L", builtInFont(runtime), 40, 0x00FF00);
    const Bitmap screen = driver.screenshot();
    const Rect ink = litArea(screen);
    // The ink has to lie wholly within the bounds that the field reports.
    EXPECT_EQ(ink.intersection(field->textBounds()), ink);
    const auto at = [&](double x, double y) { return screen.at(int(x), int(y)); };
    // An L has ink at the top left and the bottom right but none at the top right, so a glyph that
    // is mirrored or upside down fails one of these three.
    EXPECT_THAT(at(ink.left() + 2, ink.top() + 2), isRgb(0, 255, 0));
    EXPECT_THAT(at(ink.right() - 3, ink.bottom() - 2), isRgb(0, 255, 0));
    EXPECT_THAT(at(ink.right() - 3, ink.top() + 2), isRgb(0, 0, 0));
}

TEST_F(Rendering, MoreQuadsThanOneDrawHoldsAllShow) {
    // These fill one draw to its limit, all on the pixel at the origin. The red quad is one too
    // many and needs the second draw, and the corner pixel shows whether it arrived.
    for (std::size_t i = 0; i < Renderer::MAX_QUADS; ++i) {
        stage.add<Quad>(1, 1);
    }
    stage.add<Quad>(8, 8, 0xFF0000);
    EXPECT_THAT(cornerPixel(), isRgb(255, 0, 0));
    EXPECT_EQ(runtime.drawCalls(), 2);
}

TEST_F(Rendering, APictureIsUprightWithStraightAlphaAndSurvivesPng) {
    // Beyond the right edge of the stage but within the bitmap of 100 by 20, which is therefore
    // not limited to the screen.
    addImage(stage, {200, 100, 0, 128})->setPosition(80, 0);
    const Bitmap picture = runtime.renderToBitmap(100, 20);
    EXPECT_THAT(picture.at(84, 4), isRgba(200, 100, 0, 128));
    // Upside down, the picture would fill rows 12 to 19 and so cover this pixel.
    EXPECT_EQ(picture.at(84, 15), Pixel{});

    const Pictures& pictures = runtime.host.pictures;
    EXPECT_EQ(pictures.decode(pictures.encodePng(picture), "").pixels, picture.pixels);
    stage.add<Quad>(8, 8);
    // Drawing to a bitmap must leave the screen's own size and direction as they were.
    EXPECT_THAT(litArea(driver.screenshot()), isRect(0, 0, 8, 8));
}

TEST_F(Rendering, AStageOfAnotherShapeIsLetterboxedWithItsClips) {
    runtime.resize(32, 16);
    const auto group = stage.add<Container>();
    group->add<Quad>(200, 200)->setPosition(-100, -100);
    // 32 by 16 is doubled to 64 by 32, which leaves bars of 8 above and below. The quad reaches
    // far past the stage and must not paint them. The clip lands at 4 * 2 = 8 and 8 + 2 * 2 = 12.
    EXPECT_THAT(litArea(driver.screenshot()), isRect(0, 8, 64, 32));
    group->setClipRect(Rect{4, 2, 8, 4});
    EXPECT_THAT(litArea(driver.screenshot()), isRect(8, 12, 16, 8));
}

TEST_F(Rendering, AnAtlasShowsItsHalfSizePageUntilTheScreenCallsForTheFullOne) {
    const auto png = [this](int side, Pixel color) {
        return runtime.host.pictures.encodePng(filledBitmap(side, side, color));
    };
    // The two pages differ in colour, so that the pixel tells which one was drawn.
    host.files.overlay("a/full.png", png(16, {0, 200, 0, 255}));
    host.files.overlay("a/half.png", png(8, {200, 0, 0, 255}));
    host.files.overlay("a/a.xml", R"(
        <TextureAtlas imagePath="full.png" halfImagePath="half.png" halfUpToScreenHeight="40">
            <SubTexture name="all" width="16" height="16"/>
        </TextureAtlas>)");
    stage.add<Image>(
        TextureAtlas::load(runtime.host, host.files.applicationPath("a/a.xml")).getTexture("all"));

    runtime.resize(64, 40);
    // A height of 40 is still within the limit for the half page. Its 8 by 8 pixels are shown at
    // the 16 by 16 that the atlas gives, below a bar of 4.
    EXPECT_THAT(litArea(driver.screenshot()), isRect(0, 4, 16, 16));
    EXPECT_THAT(cornerPixel(), isRgb(200, 0, 0));
    // At 48 the limit is passed, and the image already on the stage changes to the full page
    // without being loaded again.
    runtime.resize(64, 48);
    EXPECT_THAT(litArea(driver.screenshot()), isRect(0, 0, 16, 16));
    EXPECT_THAT(cornerPixel(), isRgb(0, 200, 0));
}

} // namespace
} // namespace qv

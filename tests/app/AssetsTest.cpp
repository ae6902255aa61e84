/*
 * Runs the asset code against small fixture files laid over the host's file system, and checks
 * which resolution folder is picked, how pictures and fonts keep their size at any atlas scale,
 * and how named resources and JSON lists are stored. Loading is asynchronous: a test queues paths,
 * starts the load, lets the driver settle and only then reads results. Problems end up in an error
 * log, which takeErrors hands over, so a test that provokes errors also states which ones it
 * expects. The resolution tests share one folder, "fixture", which gains a resolution with each
 * addResolution call.
 */
#include "app/assets/Assets.h"
#include "app/assets/ContentScaledAssetsMap.h"
#include "app/assets/Fonts.h"
#include "app/assets/ImageScaled.h"
#include "app/assets/Resources.h"
#include "app/assets/SkeletonAssets.h"
#include "app/content/Content.h"
#include "app/content/ContentObjectsJson.h"
#include "platform/host/Pictures.h"
#include "support/GameTest.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetLoading : public GameTest {
protected:
    // The game is up before a test body runs, so files overlaid in a test reach only the loads
    // which that test starts itself.
    AssetLoading() { boot(); }

    /// An atlas whose one texture, "egg", is 100 units wide.
    void addResolution(const std::string& digits) {
        // The digits serve as folder suffix, picture side and texture width at once. "050" gives a
        // 50 pixel picture in scale_050, and 50 / 0.5 is the 100 units that hold at each
        // resolution.
        const int side = std::stoi(digits);
        const std::string folder = "fixture/scale_" + digits + "/farm/";
        const Bitmap picture{side, side, std::vector<Pixel>(side * side)};
        host.files.overlay(folder + "farm.png", host.host().pictures.encodePng(picture));
        host.files.overlay(folder + "farm.xml",
                           "<TextureAtlas imagePath='farm.png'><SubTexture name='egg' x='0' y='0' "
                           "width='" +
                               digits + "' height='10'/></TextureAtlas>");
    }

    double chosenScale(double layoutScale) {
        // A fresh map for each call, so an earlier choice can't carry over, while the overlaid
        // folders stay.
        ContentScaledAssetsMap map(c());
        bool done = false;
        map.addDirToQueue("fixture");
        map.startLoading(layoutScale, [&] { done = true; });
        // Read before the driver settles: the scale is settled inside startLoading, not when the
        // files arrive.
        const double chosenAtOnce = map.finalScaleNum;
        driver().settle();
        EXPECT_TRUE(done);
        return chosenAtOnce;
    }
};

TEST_F(AssetLoading, OfSeveralResolutionsTheLargestIsNeverChosen) {
    addResolution("100");
    // A lone folder is the exception: with nothing else to take, scale_100 is used even for a
    // layout of 0.1.
    EXPECT_EQ(chosenScale(0.1), 1);
    addResolution("050");
    EXPECT_EQ(chosenScale(2), 0.5);
    addResolution("025");
    // With 100, 050 and 025 present, a layout equal to a folder's scale doesn't reach that folder:
    // 0.5 still takes 0.25, and 0.51 is the first to take 0.5. A layout of 2 stops at 0.5, as 1 is
    // the largest.
    for (const auto& [layout, chosen] :
         {std::pair{0.25, 0.25}, {0.5, 0.25}, {0.51, 0.5}, {2, 0.5}}) {
        EXPECT_EQ(chosenScale(layout), chosen) << layout;
    }
}

TEST_F(AssetLoading, MissingMisnamedAndEmptyFoldersAreLoggedAndSkipped) {
    // Nothing has been overlaid yet, so the folder itself is absent. The load must still report
    // that it is done, which chosenScale checks.
    chosenScale(1);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("It doesn't exists")));
    host.files.overlay("fixture/scale_big/note.txt", "");
    host.files.overlay("fixture/scale_050/note.txt", "");
    chosenScale(1);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("scale_big"), HasSubstr("scale_050")));
}

TEST_F(AssetLoading, AHalfSizePictureKeepsItsSizeAndAnUnknownOneShowsTheDefault) {
    addResolution("050");
    ContentScaledAssetsMap& map = *c().cnt->cntScaledAssetsAtlasMap;
    map.addDirToQueue("fixture");
    map.startLoading(1, [&] {
        // The atlas path is known only once the map has finished, so the atlas is queued from the
        // completion callback.
        c().assets->enque([] {}, map.atlasPaths().back());
        c().assets->loadAssets();
    });
    driver().settle();

    const auto egg = c().assets->getScaledImage("egg");
    EXPECT_EQ(egg->width(), 100);
    egg->setNativeScale(0.5);
    // The atlas is at half size, so a native scale of 0.5 means 0.5 / 0.5 = 1 on the picture
    // itself.
    EXPECT_EQ(egg->scaleX(), 1);
    EXPECT_EQ(egg->scaleXNative(), 0.5);

    const auto unknown = c().assets->getScaledImage("omelette");
    EXPECT_EQ(unknown->texture(), c().assets->getScaledTexture(Assets::DEFAULT_TEXTURE_NAME));
    EXPECT_EQ(unknown->scaleAtlas, 1);
    EXPECT_THAT(takeErrors(), ElementsAre("Trying to get unrecognized asset omelette"));
}

TEST_F(AssetLoading, AFontKeepsItsSizeAtAnyAtlasScale) {
    const Font full = c().fonts->getLabelFont();
    c().fonts->createLabelFont(c().assets->getScaledTexture(Fonts::LABEL_FONT_TEXTURE_NAME), 0.5);
    EXPECT_EQ(c().fonts->getLabelFont().fontSize, full.fontSize);
}

TEST_F(AssetLoading, ARegistryHoldsOneFileAKeyAndAPurgedKeyReadsAsNone) {
    host.files.overlay("one/a.b.txt", "first");
    host.files.overlay("two/a.txt", "second");
    Resources registry(c());
    int calls = 0;
    const auto count = [&] { ++calls; };
    // The key is the file name up to its first dot, so "a.b.txt" and "a.txt" both claim "a" and
    // the first one queued keeps it.
    registry.enque("one/a.b.txt", count);
    registry.enque("two/a.txt", count);
    registry.enque("media/app/icon.png", count, true);
    registry.load();
    EXPECT_EQ(calls, 0);
    driver().settle();
    // Three entries were queued with the same callback, yet one load ends in one call.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(*registry.getResourceString("a"), "first");
    EXPECT_NE(registry.getResourceBitmapData("icon"), nullptr);

    registry.purgeResourceBitmapData("icon");
    registry.enque("media/app/icon.png", count, true);
    registry.load();
    // No settling is needed here: the purged key still counts as known, so nothing is read again
    // and the callback runs within load.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(registry.getResourceBitmapData("icon"), nullptr);
}

// Doesn't boot by itself, because the test has to change the files before the game reads them.
class SkeletonResolution : public GameTest {};

TEST_F(SkeletonResolution, AStandInForTheWantedFolderIsScaledByItsOwnResolution) {
    // The game asks for scale_100; only a folder for twice that size is there.
    const std::string shipped = "media/textures/skeleton/scale_100/";
    const std::string standIn = "media/textures/skeleton/scale_200/";
    for (const auto& [from, to] : {std::pair{"scale_100.xml", "scale_200.xml"},
                                   {"scale_100.png", "scale_100.png"},
                                   {"scale_100_half.png", "scale_100_half.png"}}) {
        host.files.overlay(standIn + to,
                           host.files.read(host.files.applicationPath(shipped + from)));
    }
    // Hidden only after the copies are made, since they are read from this folder, and before the
    // boot that looks for it.
    host.files.hide(shipped);
    boot();
    EXPECT_EQ(c().skeletonAssets->scale(), 2);
    const SkeletonImageScaled apron(c(), "baba_apron");
    // The folder found is for scale 2, so a picture is shown at 1 / 2 of its size: 149 pixels
    // become 74.5 units.
    EXPECT_EQ(apron.scaleX(), 0.5);
    EXPECT_EQ(apron.width(), 149 / 2.0);
}

struct Numbered {
    static Numbered fromJson(const Json& json) {
        // The id is asked for as a string, so a JSON number 7 and the string "7" give the same
        // key.
        return {json.get<std::string>("id"), json.get<int>("n")};
    }
    std::string id;
    int n;
};

TEST_F(AssetLoading, AListFileSkipsLabelsAndTheLaterOfTwoAlikeCounts) {
    host.files.overlay("list.json",
                       R"({"all": ["LABEL", {"id": 7, "n": 1}, {"id": "7", "n": 2, "n": 3}]})");
    ContentObjectsJson<Numbered> list(c(), "list.json", "all");
    ContentObjectsJson<Numbered> misnamed(c(), "list.json", "none");
    list.load([] {});
    misnamed.load([] {});
    driver().settle();
    // Both entries with id 7 stay in the array and only the label is left out, while the lookup by
    // id gives the later one. Its doubled "n" also resolves to the later value, 3.
    EXPECT_EQ(list.array.size(), 2);
    EXPECT_EQ(list.getById("7")->n, 3);
    // A list whose property isn't in the file still counts as loaded, so whatever waits for it
    // isn't held up.
    EXPECT_TRUE(misnamed.loaded());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Json has no none property!")));
}

} // namespace
} // namespace qv

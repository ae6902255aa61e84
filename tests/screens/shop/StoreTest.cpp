/*
 * Checks the store window: its layout, the offers that open a page for coins, and the callback run
 * on leaving. The fixture's constructor boots an online game and opens the store from the hub, so
 * a test body starts inside the store and boots again only where it needs another save. A tap on
 * an offer adds an address to host.device.openedUrls; the coins are looked for after visitBrowser
 * has made the game inactive and active again.
 */
#include "ShopTest.h"
#include "app/assets/Assets.h"
#include "app/content/DefaultValues.h"
#include "screens/shop/store/CoinSheet.h"
#include "screens/shop/store/StoreWindow.h"
#include "support/Scene.h"
#include "ui/buttons/AddCoinsWidget.h"

#include <limits>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CoinStore : public ShopTest {
protected:
    static constexpr const char* MAKER = "LIKE \nVANDRELGAMES";
    static constexpr const char* GAME = "LIKE \nQUORVEL!";

    CoinStore() {
        // Online, because an offer tapped offline opens no page, as the offline test below checks.
        host.device.online = true;
        boot(veteran(4));
        openFromHub("STORE");
    }

    // Plays the trip to the opened page and back. The wait gives the store time to react before a
    // test reads the balance or an offer's place.
    void visitBrowser() {
        driver().setActive(false);
        driver().setActive(true);
        advance(SLIDE);
    }

    Point placeOf(std::string_view text) {
        return middleOf(*shownWithText(driver().stage(), text).at(0));
    }
};

TEST_F(CoinStore, TheStoreShowsTheBalanceSmallerAndWithoutItsPlus) {
    const std::vector<AddCoinsWidget*> balances =
        nodesOfType<AddCoinsWidget>(*nodesOfType<StoreWindow>(driver().stage()).at(0));
    ASSERT_EQ(balances.size(), 1U);
    EXPECT_NEAR(balances[0]->scaleX(), 0.83, 1e-9);
    EXPECT_FALSE(balances[0]->plusIcon->visible());
}

TEST_F(CoinStore, TheFullestPurseStaysClearOfEveryWindowsTitle) {
    // The largest int gives the longest number a balance can show, so the widest purse.
    const std::string fullest = std::to_string(std::numeric_limits<int>::max());
    boot(veteran(13, std::numeric_limits<int>::max()));
    const auto staysClear = [&](std::string_view title) {
        const Rect plank =
            shownWithText(driver().stage(), title).at(0)->parent()->boundsIn(nullptr);
        // The plus is sought inside the balance's own parent node, so a plus elsewhere on the
        // stage cannot be measured by mistake.
        Node& balance = *shownWithText(driver().stage(), fullest).at(0)->parent();
        const Node& plus =
            *shownWithTexture(balance, c().assets->getScaledTexture(Ui::PLUS_ICON_IMG_GREEN)).at(0);
        EXPECT_LT(plus.boundsIn(nullptr).right(), plank.left()) << title;
    };
    tapText("TAP TO PLAY");
    advance(2 * SLIDE);
    staysClear("CHOOSE INVENTORY");
    closeWindow();
    openFromHub("UPGRADES");
    staysClear("UPGRADES");
}

TEST_F(CoinStore, TheBoardBalanceAndOfferKeepTheirSizesAndTheWindowItsMargin) {
    Node& store = *nodesOfType<StoreWindow>(driver().stage()).at(0);
    const Point board =
        drawnScale(onlyPicture(store, Ui::MAIN_BOARD_IMG), Ui::MAIN_BOARD_IMG, store);
    EXPECT_NEAR(board.x, 1.2, 1e-9);
    EXPECT_NEAR(board.y, 0.89, 1e-9);
    const Node& balance = *nodesOfType<AddCoinsWidget>(store).at(0);
    EXPECT_NEAR(balance.boundsIn(&store).width / balance.localBounds().width, 0.83, 1e-9);
    // An unseen strip 80 above and below the board widens the window that is fitted to the stage;
    // above, the title's plank reaches further.
    const Rect wood = onlyPicture(store, Ui::MAIN_BOARD_IMG).boundsIn(&store);
    EXPECT_LE(store.localBounds().top(), wood.top() - 80);
    EXPECT_NEAR(store.localBounds().bottom(), wood.bottom() + 80, 1e-9);

    // The cast throws if the caption's parent is not the sheet itself, so all that follows is
    // measured within one offer.
    CoinSheet& offer = dynamic_cast<CoinSheet&>(*shownWithText(store, MAKER).at(0)->parent());
    const Rect card = onlyPicture(offer, Ui::SHEET_IMG).boundsIn(&offer);
    const Node& coin = onlyPicture(offer, Ui::COIN_SMALL);
    const TextField& count = onlyText(offer, "500");
    EXPECT_NEAR(drawnScale(coin, Ui::COIN_SMALL, offer).x, 0.34, 1e-9);
    // Half the label font's size, whether that comes from a smaller font or from scaling, since
    // drawnSize multiplies the two.
    EXPECT_NEAR(drawnSize(count, offer), 0.5, 1e-9);
    EXPECT_NEAR(drawnSize(onlyText(offer, MAKER), offer), 0.33, 1e-9);
    // The picture stands centred over the row of coin and count, and the caption below it.
    const Rect row = coin.boundsIn(&offer).united(count.matrixTo(&offer).apply(count.textBounds()));
    const Rect picture = onlyPicture(offer, Ui::STORE_VANDRELGAMES_IMG).boundsIn(&offer);
    EXPECT_NEAR(picture.centre().x, card.centre().x, 0.5);
    EXPECT_LE(picture.bottom(), row.top());
    EXPECT_GE(onlyText(offer, MAKER).boundsIn(&offer).top(), row.bottom());
}

TEST_F(CoinStore, TheLastPageOpenedPaysOnceAndItsSheetLeavesForGood) {
    const Point firstPlace = placeOf(MAKER);
    // The order matters: both pages open, but only the last one tapped pays, so the balance ends
    // at 500 and not 1000.
    tapText(GAME);
    tapText(MAKER);
    EXPECT_THAT(host.device.openedUrls,
                ElementsAre(c().defaults().quorvelFbUrl, c().defaults().vandrelgamesFbUrl));
    EXPECT_EQ(coins(), 0);
    visitBrowser();
    // The second return shows that one opened page is not paid twice.
    visitBrowser();
    EXPECT_EQ(coins(), 500);
    EXPECT_NEAR(placeOf(GAME).x, firstPlace.x, 1);

    restart();
    openFromHub("STORE");
    EXPECT_FALSE(shows(MAKER));
    tapText(GAME);
    // Closed before the return: the payment must come without the store on screen, and takes 500
    // to 1000.
    closeWindow();
    visitBrowser();
    EXPECT_EQ(coins(), 1000);
}

TEST_F(CoinStore, AnOfferSwitchedOffInTheSaveIsNotMadeAndTheStoreOffersNoCoinsOfItsOwn) {
    for (const auto& [save, shown] : {std::pair{R"({"settings": {"likeQuorvel": false}})", MAKER},
                                      {R"({"settings": {"likeVandrelgames": false}})", GAME}}) {
        boot(veteran(4, 0, save));
        openFromHub("STORE");
        EXPECT_TRUE(shows(shown)) << save;
        // This compares pointers, not text. It works because `shown` holds the very pointer of
        // MAKER or GAME.
        EXPECT_FALSE(shows(shown == MAKER ? GAME : MAKER)) << save;
        Node& store = *shownWithText(driver().stage(), "STORE").at(0)->parent()->parent();
        EXPECT_THAT(shownWithTexture(store, c().assets->getScaledTexture(Ui::PLUS_ICON_IMG_GREEN)),
                    IsEmpty());
    }
}

TEST_F(CoinStore, ADragSpringsBackAndNeitherItNorAnOfflineTapOpensAPage) {
    const Point rest = placeOf(GAME);
    for (const double distance : {-200, 200}) {
        drag(rest, distance);
        EXPECT_NEAR(placeOf(GAME).x, rest.x, 5);
    }
    // Cut only now, so that the drags ran online, where a release taken for a tap would have
    // opened a page.
    host.device.online = false;
    tapText(GAME);
    waitFor("YOU NEED TO BE ONLINE");
    visitBrowser();
    EXPECT_THAT(host.device.openedUrls, IsEmpty());
    EXPECT_EQ(coins(), 0);
}

TEST_F(CoinStore, TheLeaveCallbackRunsOnceEvenIfTheStoreReopensWhileClosing) {
    closeWindow();
    int calls = 0;
    c().windowsManager->enterStore([&calls] { ++calls; });
    // Not closeWindow, which would wait for the slide to end; the store has to be reopened while
    // it is still closing.
    tapPicture(Ui::EXIT_CORNER_BTN_IMG_BLUE);
    c().windowsManager->enterStore();
    EXPECT_TRUE(showsStore());
    EXPECT_EQ(calls, 0);
    closeWindow();
    EXPECT_EQ(calls, 1);

    // Opened without a callback, the store must not run the earlier one again.
    c().windowsManager->enterStore();
    closeWindow();
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace qv

/*
 * Checks that the encrypted save file survives a round trip and that no failure costs the player
 * earlier progress. SaveCipher is tested alone first; the other tests start the game on in-memory
 * files, make a step fail through host.files.failing or an AllocationTrap, and compare the bytes
 * that are left. Two outcomes must be told apart: contents that make no sense are moved to a
 * numbered name so that saving can go on, while a file that could not be read at all stays where
 * it is and blocks saving. Most tests lift the failure before they save or start again, to show
 * that the earlier trouble is remembered.
 */
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "progress/AllocationTrap.h"
#include "progress/ProgressTest.h"

#include <set>

namespace qv {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Turns two hex digits at a time into one byte, so the text needs an even length and no
// separators. "ff" gives 255, which the cast stores as the same eight bits even where char is
// signed.
std::string bytesOfHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}

// Each file is {"player":{"coins":77}}, zero-filled to 32 bytes and put through
// `openssl enc -aes-128-cbc -nopad -iv 000102...0f -K $(printf KEY_BYTES | openssl md5)`.
TEST(SaveCipher, OpensFilesMadeByTheOpensslCommandLine) {
    class HexDevice final : public FakeDevice {
        std::optional<std::string> identifier(std::string_view) const override { return "0a1BfF"; }
    } hexDevice;
    hexDevice.manufacturerName = "iOS";
    // The desktop has a serial number and the first phone has none, yet both must open the same
    // fallback file: the serial counts only on the platform of the last phone.
    FakeDevice desktop;
    desktop.serialNumber = "ignored";
    FakeDevice phone;
    phone.manufacturerName = "Android";
    FakeDevice phoneWithSerial = phone;
    phoneWithSerial.serialNumber = "ab";

    const char* const fallback = "a8462d6bdc83d6dc3e6ea4d12988b86c2fccd5d48959ce99422771ccecd00734";
    const std::pair<const Device*, const char*> cases[] = {
        {&desktop, fallback},
        {&phone, fallback},
        {&hexDevice, "6ee70a119a19eb0678003b1fd12d9a9869fa076f9b0147cdcbdbb56ac56d2e7e"},
        {&phoneWithSerial, "ca30783f70bdb3dea31fb3003fddf7da77ba7a6d78921cdfca90ed28a7d8bef7"},
    };
    OpenSslCipher cipher;
    for (const auto& [device, hex] : cases) {
        // A file is the 16-byte vector followed by the encrypted blocks, here 16 + 32 bytes. The
        // JSON has 23 characters, so open() must also cut off the 9 zeroes that filled it up.
        const std::string file = bytesOfHex(std::string("000102030405060708090a0b0c0d0e0f") + hex);
        EXPECT_EQ(SaveCipher(cipher, *device).open(file), R"({"player":{"coins":77}})") << hex;
    }
}

TEST(SaveCipher, FillsWithZeroesToWholeBlocksUnderAFreshVector) {
    OpenSslCipher cipher;
    const SaveCipher save(cipher, FakeDevice());
    // 32 bytes are two whole blocks and get no filling: 16 for the vector + 32 = 48. One byte more
    // is filled up to 48, which makes 64.
    EXPECT_EQ(save.seal(std::string(32, 'x')).size(), 48u);
    EXPECT_EQ(save.seal(std::string(33, 'x')).size(), 64u);
    // The vector is drawn anew for each seal, so equal texts must give different files.
    EXPECT_NE(save.seal("{}"), save.seal("{}"));
    EXPECT_EQ(save.open(save.seal("{}")), "{}");
}

using SaveFile = ProgressTest;

TEST_F(SaveFile, EveryMemberIsWrittenBackAsItWasRead) {
    const std::string save =
        R"({"player":{"exp":20,"coins":77,"level":2,"unlockedSlotsCount":3,)"
        R"("powerUpLevels":{"9":2},"obstacles":{"Beczka":1,"Bloto":1,"Chmura":1,"Grabie":1,)"
        R"("Konar":1,"Kowadlo":1,"Ognisko":1,"Pieniek":1,"Pulapka":1,"Skrzynia":1},)"
        R"("achievements":{"5":{"count":12.5},"14":1,"15":{"count":3}},)"
        R"("unlockedCustomizations":{"a \"b\"":1},"hat":"hat_top","body":"null","shoes":"null",)"
        R"("tutorial":{"tutorialFly":1},"windowHints":{"MainWindowTime":1700000000000},)"
        R"("powerUp":{"7":2},"missions":{"3":{"finished":true},"5":{"count":2},"7":{}},)"
        R"("stats":{"jh":1.25,"tip":5000000000,"rs":[4,5]}},)"
        R"("settings":{"music":false,"sound":true,"likeVandrelgames":true,"likeQuorvel":false,)"
        R"("everUsedBanana":true,"screenshotsOff":true,"everLaunchedGameCenter":false,)"
        R"("loggedToGameCenter":true,"isApplicationRated":false,"isRatingDeclined":true,)"
        R"("lastLogin":1700000000000},"store":{"likedVandrelgames":false,"likedQuorvel":true}})";
    // The clock stands at the save's own lastLogin, so no day has passed and the start has no
    // reason to change that field.
    host.clock.setWallMillis(1'700'000'000'000);
    startWith(save);

    // The text "null" stands for wearing nothing, and it must be written back as that text and not
    // as a JSON null.
    EXPECT_EQ(player().body, std::nullopt);
    EXPECT_EQ(player().missions.completedNum, 1);
    EXPECT_THAT(player().missions.activeMissions, ElementsAre(testing::Key(5), testing::Key(7)));
    // The settings and the store hold flags with nearly the same name. They have opposite values
    // here, so that mixing them up would show.
    EXPECT_FALSE(model().settings.likeQuorvelEnabled);
    EXPECT_TRUE(model().store.likedQuorvel);

    // Emptying the file first proves that the text compared below comes from this save and is not
    // what the test stored itself.
    host.files.store(SaveManager::FILE_NAME, "");
    model().saveManager.saveData();
    EXPECT_EQ(savedJson(), save);
}

TEST_F(SaveFile, WrongTypesTakeTheirDefaultsAndLevelsStayWithinTheirTables) {
    startWith(R"({"player": {"exp": "x", "coins": 7.9, "level": 1e30, "unlockedSlotsCount": [],
        "powerUpLevels": {"9": 99, "2": -1, "3": "x", "4x": 1, "400": 1}, "hat": 5, "tutorial": 1,
        "powerUp": {"7": 2, "5": null, "8": -3}, "missions": {"1": 4, "2": {"count": "x"}},
        "stats": {"rdt": "x", "rs": [1, 2, null, 3, 4, 5, 6]}},
        "settings": {"sound": 0, "likeQuorvel": "no"}, "store": 3})");

    EXPECT_EQ(player().getCoins(), 7);
    EXPECT_EQ(player().levelId, 50);
    EXPECT_EQ(player().unlockedSlotsCount, 1);
    EXPECT_EQ(player().powerUpLevel(9), c().cnt->cntPowerUp->getById(9)->maxLevel);
    // 2 has a negative level, 3 has no number, 4 would come from reading the key "4x" as far as
    // its digit, and 400 is out of range. Level 99 of power-up 9 is kept but cut to its maximum.
    for (const int dropped : {2, 3, 4, 400}) {
        EXPECT_FALSE(player().powerUpLevels.contains(dropped)) << dropped;
    }
    EXPECT_EQ(player().hat, std::nullopt);
    EXPECT_EQ(player().powerUps.getPowerUpCount(7), 2);
    EXPECT_FALSE(player().powerUps.hasPowerUp(5));
    EXPECT_EQ(player().powerUps.getPowerUpCount(8), 0);
    // Mission 1 is not an object and is dropped; mission 2 is one, so it stays and only its count
    // falls back to the default.
    EXPECT_THAT(player().missions.activeMissions, ElementsAre(std::pair(2, MissionRecord{})));
    // The null is skipped, which leaves six numbers, and the series keeps the last five.
    EXPECT_THAT(player().statistics.runSerie(), ElementsAre(2, 3, 4, 5, 6));
    // An absent switch and one of the wrong type differ: the missing music reads as off, while the
    // sound given as 0 takes its default, on.
    EXPECT_FALSE(model().settings.musicEnabled) << "absent reads as off";
    EXPECT_TRUE(model().settings.soundEnabled);
    EXPECT_TRUE(model().settings.likeQuorvelEnabled);
}

TEST_F(SaveFile, AFailureAtAnyStepLeavesThePreviousProgress) {
    using enum MemoryFiles::Step;
    startWith(veteran(1, 77));
    for (const auto step : {Write, Sync, Rename}) {
        // Memory now holds 78 coins while the file holds 77, so a half-finished save would be
        // noticed after the restart.
        player().addCoins(1);
        host.files.failing = {step};
        model().saveManager.saveData();
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Couldn't save the game:")));

        host.files.failing = {};
        start();
        EXPECT_EQ(player().getCoins(), 77);
    }
}

TEST_F(SaveFile, EachUnreadableFileIsKeptUnderANameOfItsOwn) {
    const SaveCipher cipher(host.cipher, host.device);
    // In order: no whole number of blocks, the right size but senseless contents, no bytes at all,
    // valid JSON that is not an object, and a proper file with nothing in it.
    const std::vector<std::string> files = {std::string(20, 'x'), std::string(48, 'x'), "",
                                            cipher.seal("[1]"), cipher.seal("")};
    for (const std::string& file : files) {
        host.files.store(SaveManager::FILE_NAME, file);
        start();
        EXPECT_FALSE(model().appEverLaunched);
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith("Couldn't load JSON object from file"),
                                              HasSubstr("is kept as")));
        // Saving must work again at once without touching the copy just put aside.
        model().saveManager.saveData();
    }
    for (std::size_t at = 0; at < files.size(); ++at) {
        EXPECT_EQ(host.files.stored("quorveldb.dat.unreadable-" + std::to_string(at + 1)),
                  files[at]);
    }
}

TEST_F(SaveFile, AnUnreadableFileThatCouldNotBeMovedIsStillNotOverwritten) {
    const std::string precious(48, 'x');
    host.files.store(SaveManager::FILE_NAME, precious);
    host.files.failing = {MemoryFiles::Step::Rename};
    start();
    // The move failed at the start and is possible again now. The save has to make up for it
    // before it writes, or the only copy would be replaced.
    host.files.failing = {};
    model().saveManager.saveData();

    EXPECT_EQ(host.files.stored("quorveldb.dat.unreadable-1"), precious);
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("Couldn't move")));
}

// Another user's run, or a disk that fails now and then, must not look like lost progress.
TEST_F(SaveFile, AFileThatCannotBeReadIsLeftInPlaceAndNeverSavedOver) {
    setSave(veteran(5, 77));
    const std::string precious = host.files.stored(SaveManager::FILE_NAME);
    host.files.failing = {MemoryFiles::Step::Read};
    start();
    EXPECT_FALSE(model().appEverLaunched);
    EXPECT_EQ(player().levelId, 1);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Couldn't read the save file")));

    // Reading would succeed again, but this model never saw the file and is a level 1 player's.
    // Writing it would wipe out level 5, so both the direct save and the one at exit must hold
    // back.
    host.files.failing = {};
    player().addCoins(5);
    model().saveManager.saveData();
    driver().runtime().exit();
    EXPECT_EQ(host.files.stored(SaveManager::FILE_NAME), precious);
    EXPECT_FALSE(host.files.exists(host.files.storagePath("quorveldb.dat.unreadable-1")));

    start();
    EXPECT_EQ(player().levelId, 5);
    EXPECT_EQ(player().getCoins(), 77);
}

// As when memory ran out in the middle of reading the file.
TEST_F(SaveFile, NothingIsSavedFromAModelThatHasNotFinishedLoading) {
    startWith(veteran(5, 77));
    const std::string precious = host.files.stored(SaveManager::FILE_NAME);
    // Built but never given init(), so it holds defaults only, and saving must be refused.
    MainModel unfinished(c());
    unfinished.saveManager.saveData();
    EXPECT_EQ(host.files.stored(SaveManager::FILE_NAME), precious);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("did not finish loading")));
}

// Joins the three records into one text, so that a comparison notices any value that slipped in
// from a save.
std::string recordsOf(const MainModel& model) {
    return model.player.serializeToJson() + model.settings.serializeToJson() +
           model.store.serializeToJson();
}

// Memory runs out at each place in turn where the save's longest key is copied, while the file is
// parsed and while the records take it in. Each time the file is as damaged as one that does not
// parse, and the model that may be saved is a new player's, without a trace of the file.
TEST_F(SaveFile, MemoryThatRunsOutWhileTheSaveIsReadLeavesANewPlayerAndTheFileAside) {
    // The unusual length gives copies of this key an allocation size of their own, 4321 characters
    // and the closing zero, so the trap can count them apart from other allocations.
    const std::string longKey(4321, 'k');
    start();
    const std::string newPlayer = recordsOf(model());
    setSave(R"({"player":{"exp":20,"coins":77,"level":2,"unlockedSlotsCount":3,)"
            R"("powerUpLevels":{"9":2},"obstacles":{"Beczka":1},"achievements":{"15":{"count":3}},)"
            R"("unlockedCustomizations":{"a":1},"hat":"hat_top","tutorial":{"tutorialFly":1},)"
            R"("windowHints":{"MainWindowTime":1},"goldenEggs":2,"powerUp":{"7":2},)"
            R"("missions":{"3":{"finished":true},"5":{"count":2}},)"
            R"("stats":{"jh":1.25,")" +
            longKey +
            R"(":1,"rs":[4,5]}},"settings":{"music":false},"store":{"likedQuorvel":true}})");
    const std::string precious = host.files.stored(SaveManager::FILE_NAME);

    std::set<std::string> complaints;
    // Loads the save with the nth copy of the key failing, and returns false once loading makes
    // fewer copies than that. The save must then have loaded completely, with its 77 coins.
    const auto loadRunningOutAt = [&](int nth) {
        host.files.store(SaveManager::FILE_NAME, precious);
        MainModel loaded(c());
        bool sprung = false;
        {
            // The inner block ends the trap before the checks start allocating, so its result has
            // to be copied out first.
            const AllocationTrap trap(longKey.size() + 1, nth);
            loaded.init();
            sprung = trap.sprung();
        }
        if (!sprung) {
            EXPECT_EQ(loaded.player.getCoins(), 77);
            return false;
        }
        EXPECT_FALSE(loaded.appEverLaunched) << nth;
        EXPECT_EQ(recordsOf(loaded), newPlayer) << nth;
        const auto errors = takeErrors();
        EXPECT_THAT(errors, ElementsAre(HasSubstr("std::bad_alloc"), HasSubstr("is kept as")));
        // The part before the colon names the stage that failed. Collecting it shows that both
        // parsing and filling the records were interrupted at least once.
        complaints.insert(errors.at(0).substr(0, errors.at(0).find(':')));
        // Each round leaves one more file aside, so the number of the copy equals nth.
        EXPECT_EQ(host.files.stored("quorveldb.dat.unreadable-" + std::to_string(nth)), precious);
        loaded.saveManager.saveData();
        EXPECT_THAT(savedJson(), HasSubstr(R"("coins":0,)"));
        return true;
    };
    int nth = 1;
    // The limit stops the loop if loading never gets through; ending below it means that the last
    // round loaded the save without a failure.
    while (nth < 100 && loadRunningOutAt(nth)) {
        ++nth;
    }
    EXPECT_LT(nth, 100);
    EXPECT_THAT(complaints, ElementsAre("Couldn't load JSON object from file due to error",
                                        "Couldn't read the records of the save file"));
}

TEST_F(SaveFile, ExitSavesWhatListenersHandOverEvenIfOneFails) {
    start();
    model().listen(MainModel::BEFORE_EXIT_SAVE, model(), [this] {
        // The coins are added before the throw, so exit has to catch the error, report it and
        // still write what the listener had already handed over.
        player().addCoins(500);
        throw std::runtime_error("broken listener");
    });
    driver().runtime().exit();

    EXPECT_THAT(savedJson(), HasSubstr(R"("coins":500)"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken listener")));
}

} // namespace

} // namespace qv

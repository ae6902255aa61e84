/*
 * Checks disk storage, the folder lock and the cipher against real files and published test
 * values. The disk tests share a fixture that gives each test its own scratch folder, then set up
 * trouble there (a full disk, a link or a folder in the way) and look at what is left. Failures
 * are judged by the path in their message, so a new failure path in the storage code must name its
 * file too. The lock tests depend on the order in which holders are made and released.
 */
#include "platform/PlatformFixtures.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/OpenSslCipher.h"
#include "platform/desktop/StorageLock.h"
#include "support/ScratchFolder.h"

#include <sys/resource.h>

#include <array>
#include <csignal>
#include <filesystem>

namespace qv {
namespace {

using testing::FieldsAre;

/// Leaves room for a file of two bytes only, as the disk gives it, until this goes.
class DiskAlmostFull final {
public:
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring it
    // first turns the overrun into a failed write that the code under test can report.
    DiskAlmostFull() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Lowers the soft limit alone. The hard limit stays as it was, because an unprivileged
        // process could not raise it again in the destructor.
        const rlimit full{2, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    // Undoes the steps in reverse, so the signal stays ignored for as long as the small limit is
    // in force.
    ~DiskAlmostFull() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    // A copy would put the limit and the handler back a second time, possibly while another guard
    // is still in force.
    DiskAlmostFull(const DiskAlmostFull&) = delete;
    DiskAlmostFull& operator=(const DiskAlmostFull&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int);
};

// Members are built in the order of declaration: `folder` refers into `scratch`, and `files` reads
// `folder`, so the three must stay in this order.
class Disk : public testing::Test {
protected:
    ScratchFolder scratch;
    const std::string& folder = scratch.path;
    DiskFiles files{folder, folder};
};

TEST_F(Disk, ReplacesWholeFilesAndListsThemSorted) {
    // The explicit length keeps the bytes after the embedded zero; without it the string would end
    // at "a". The carriage return and 0xFF would expose any text conversion.
    const std::string bytes("a\0\r\n\xFF", 5);
    // The first content has 16 bytes and the second 5, so writing over the old file without
    // cutting it would leave a tail that the read below shows.
    files.replace(files.storagePath("save"), "something longer");
    files.replace(files.storagePath("save"), bytes);
    // Nothing has made the folder "pictures" before this, so the write has to create it.
    files.write(files.storagePath("pictures/a"), "");
    files.write(files.storagePath("log"), "");
    EXPECT_EQ(files.read(files.storagePath("save")), bytes);
    EXPECT_THAT(files.list(folder),
                testing::ElementsAre(FieldsAre("log", false), FieldsAre("pictures", true),
                                     FieldsAre("save", false)));
}

TEST_F(Disk, AFailureNamesThePathAndLeavesTheOldBytes) {
    const std::string save = files.storagePath("save");
    // Three kinds of failure: reading a file that does not exist yet, listing a path that is no
    // folder, and reading a folder as a file.
    EXPECT_THAT([&] { files.read(save); }, throwsNaming(save));
    EXPECT_THAT([&] { files.list(save); }, throwsNaming(save));
    EXPECT_THAT([&] { files.read(folder); }, throwsNaming(folder));

    files.write(save, "old");
    {
        const DiskAlmostFull full;
        // "new" needs three bytes where two fit, so the write fails partway, after some of the new
        // content may already be on the disk.
        EXPECT_THAT([&] { files.replace(save, "new"); }, throwsNaming(save));
    }
    EXPECT_EQ(files.read(save), "old");
    EXPECT_FALSE(std::filesystem::exists(save + ".tmp")) << "nothing of the new file is left";
}

TEST_F(Disk, ReadsAFileInPiecesToItsEndOrNamesItWhenItCannot) {
    const std::string path = files.storagePath("pieces");
    std::string bytes(100'000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The pattern repeats every 251 bytes, which does not divide 4096: the second piece starts
        // 80 bytes into the pattern, so a piece that is lost, repeated or swapped changes the
        // result.
        bytes[i] = static_cast<char>(i * 7 % 251);
    }
    files.write(path, bytes);
    const std::unique_ptr<FileReader> reader = files.open(path);
    std::string read;
    std::array<char, 4096> piece{};
    // A count of zero marks the end, so the loop starts from a nonzero one. With full reads the
    // 100,000 bytes come as 24 pieces of 4096 and one of 1696; appending just `count` bytes keeps
    // stale bytes of the buffer out.
    for (std::size_t count = 1; count > 0;) {
        count = reader->read(piece);
        read.append(piece.data(), count);
    }
    EXPECT_EQ(read, bytes);

    const std::string missing = files.storagePath("missing");
    EXPECT_THAT([&] { files.open(missing); }, throwsNaming(missing));
    EXPECT_THAT([&] { files.open(folder)->read(piece); }, throwsNaming(folder));
}

TEST_F(Disk, ALinkAtTheTemporaryNameIsNeverFollowed) {
    const std::string save = files.storagePath("save");
    const std::string elsewhere = files.storagePath("elsewhere");
    files.write(elsewhere, "theirs");
    // One link leads to a file that exists and one to nothing. Creating a link fails if its name
    // is taken, so the second round also needs the first to have left nothing at the temporary
    // name.
    for (const std::string& target : {elsewhere, files.storagePath("nothing")}) {
        std::filesystem::create_symlink(target, save + ".tmp");
        files.replace(save, "ours");
        EXPECT_EQ(files.read(save), "ours");
        // Reading alone would not notice a link that had been renamed onto the save, since it
        // reads through links.
        EXPECT_FALSE(std::filesystem::is_symlink(save)) << target;
    }
    EXPECT_EQ(files.read(elsewhere), "theirs");
    EXPECT_FALSE(std::filesystem::exists(files.storagePath("nothing")));
}

TEST_F(Disk, NothingAtTheTemporaryNameStopsASave) {
    const std::string save = files.storagePath("save");
    // A folder with something in it can be neither opened for writing nor removed as a single
    // entry, so the save has to find another way.
    std::filesystem::create_directories(save + ".tmp/inside");
    // The first round creates the save and the second replaces it, both with the obstacle in
    // place.
    for (const std::string bytes : {"first", "second"}) {
        files.replace(save, bytes);
        EXPECT_EQ(files.read(save), bytes);
    }
    EXPECT_TRUE(std::filesystem::is_directory(save + ".tmp/inside")) << "what is not ours stays";
    // The exact list also proves that no other temporary file stays behind.
    EXPECT_THAT(files.list(folder),
                testing::ElementsAre(FieldsAre("save", false), FieldsAre("save.tmp", true)));
}

TEST(StorageLocks, ASecondHolderOfAFolderIsRefusedUntilTheFirstLetsGo) {
    const ScratchFolder scratch;
    std::optional<StorageLock> first(std::in_place, scratch.path);
    // Both holders live in one process, so the lock must also refuse a second opening by its own
    // process, which per-process record locks would allow.
    EXPECT_THAT([&] { const StorageLock second(scratch.path); },
                testing::ThrowsMessage<StorageLock::AlreadyHeld>(
                    testing::HasSubstr("already running, with its saves in " + scratch.path)));
    first.reset();
    const StorageLock again(scratch.path);
    // Without a folder there is nothing to share, and the game still runs.
    const StorageLock nowhere("/dev/null");
}

// Reads two hex digits per byte, so "2b7e" begins with 43 and 126. Digits past the block are
// ignored, and a text that is too short throws.
Cipher::Block blockOf(const std::string& hex) {
    Cipher::Block block{};
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    }
    return block;
}

// Gives exactly one block; longer texts are joined from several calls.
std::string bytesOf(const std::string& hex) {
    const Cipher::Block block = blockOf(hex);
    return {block.begin(), block.end()};
}

// The vectors are those of NIST SP 800-38A, F.2.1, and of RFC 1321.
TEST(Ciphers, MatchThePublishedVectors) {
    OpenSslCipher cipher;
    const auto key = blockOf("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = blockOf("000102030405060708090a0b0c0d0e0f");
    const std::string plain =
        bytesOf("6bc1bee22e409f96e93d7e117393172a") + bytesOf("ae2d8a571e03ac9c9eb76fac45af8e51");
    const std::string secret =
        bytesOf("7649abac8119b246cee98e9b12e9197d") + bytesOf("5086cb9b507219ee95db113a917678b2");
    // Two blocks make the chaining count, as the second depends on the first. The result is as
    // long as the input, so no padding is added.
    EXPECT_EQ(cipher.encrypt(key, iv, plain), secret);
    EXPECT_EQ(cipher.decrypt(key, iv, secret), plain);
    // Without its first byte the text has 31 bytes, which is not a whole number of 16-byte blocks.
    EXPECT_THROW(cipher.decrypt(key, iv, secret.substr(1)), std::runtime_error);
    EXPECT_EQ(cipher.md5("abc"), blockOf("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_NE(cipher.randomBlock(), cipher.randomBlock());
}

} // namespace
} // namespace qv

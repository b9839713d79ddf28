/*
 * Puts damaged, foreign or blocked saves on disk and checks that the store starts anyway, answers
 * values that decode, and loses nothing that was there. The usual path is to plant the bytes, call
 * restart(), read a default, then make one typed write and look at the save and its numbered
 * copies. The order matters: starting and reading leave a damaged file alone, and the first write
 * moves it aside. Other cases cover leftovers of interrupted writes, links, a second writer and
 * places that cannot be written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <random>

#include "app/components/DataKey.h"
#include "app/components/SaveFile.h"
#include "gx/data/Data.h"
#include "tests/app/components/StoreFixture.h"

namespace lanterra {
namespace {

class SaveFileTest : public testing::StoreFixture {
protected:
    // Names a kept copy: the save's path, the suffix and a number that starts at 1, as in
    // "thirteen-save.dx.unreadable.1".
    std::string aside(unsigned copy = 1) const {
        return savePath() + SaveFile::UnreadableSuffix + std::to_string(copy);
    }

    // Every listed value answers a text its type decodes, whatever the file held.
    void expectEveryReadDecodes() const {
        // Walks the table of keys, so a key added there is covered without a change here. Values
        // kept per seat are read for seat 0 only. The untyped read gives the raw text, which is
        // checked against the kind the table lists for it.
        for (const auto& entry : DataKeyTable) {
            SCOPED_TRACE(std::string(entry.name));
            std::string text;
            ASSERT_TRUE(gx::detail::get0(toId(entry.key), entry.seatKeyed ? "___0" : "", text));
            EXPECT_TRUE(isValidText(entry.kind, text)) << text;
        }
    }
};

// Files that exist but cannot be read back: the store starts from defaults,
// and the first write keeps the old file, byte for byte, beside the new one.
TEST_F(SaveFileTest, UnreadableFilesAreMovedAsideBeforeTheFirstWrite) {
    const std::string good = SaveScrambler(THIRTEEN_FILE_KEY).scramble(R"({"15":"5","6":"9"})");
    struct Bad {
        const char* why;
        std::string data;
    };
    // The rows fail at different stages: some are not valid hex, some unscramble to nonsense or to
    // cut JSON, and some are valid JSON but no object. The noise is given its length because its
    // first byte is zero, which would otherwise end the string at once. The last row is over the
    // size limit.
    const Bad rows[] = {
        {"truncated to an odd length", good.substr(0, good.size() - 1)},
        {"truncated inside the JSON", good.substr(0, good.size() - 4)},
        {"garbled: not hex", "zz" + good.substr(2)},
        {"written with another key",
         SaveScrambler("another-key-of-32-characters-xx").scramble(R"({"15":"5"})")},
        {"not scrambled at all", R"({"15":"5"})"},
        {"JSON, but an array", SaveScrambler(THIRTEEN_FILE_KEY).scramble(R"(["15","5"])")},
        {"JSON, but a text", SaveScrambler(THIRTEEN_FILE_KEY).scramble(R"("15")")},
        {"binary noise", std::string("\x00\x01\xfe\xff", 4)},
        {"huge", std::string(SaveFile::MaxBytes + 2, 'a')},
    };
    for (const Bad& row : rows) {
        SCOPED_TRACE(row.why);
        // Removes the copy of the row before, so that this row's copy is number 1 again and cannot
        // be mistaken for an older one.
        std::filesystem::remove(aside());
        writeRaw(row.data);
        restart();
        EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 3u);
        EXPECT_EQ(gx::get<Data<DataKey::Money>>(0u), 20000);
        EXPECT_EQ(readRaw(), row.data) << "reading must not touch the file";
        gx::set<Data<DataKey::Wins>>(1u);
        EXPECT_EQ(stage::FileUtils::readFile(aside()), row.data);
        EXPECT_EQ(readDocument(), (nlohmann::json{{"6", "1"}}));
        // Only the first write moves the file aside.
        gx::set<Data<DataKey::Wins>>(2u);
        EXPECT_EQ(stage::FileUtils::readFile(aside()), row.data);
    }
}

// A document nested past any save's depth is unreadable, like other damage:
// writing it back would run the JSON writer out of stack.
TEST_F(SaveFileTest, DeeplyNestedDocumentsAreUnreadable) {
    const std::size_t depth = 50000;
    // The brackets are balanced and the JSON is well formed, so depth is the one reason to refuse
    // it.
    const std::string deep = "{\"6\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    writeDocument(deep);
    const std::string stored = readRaw();
    Preferences& store = restart();
    EXPECT_TRUE(store.isSaveUnreadable());
    EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), 0u);
    gx::set<Data<DataKey::Wins>>(3u);
    EXPECT_TRUE(store.isSaved());
    EXPECT_EQ(stage::FileUtils::readFile(aside()), stored);
    EXPECT_EQ(readDocument(), (nlohmann::json{{"6", "3"}}));
}

// Every corruption keeps its own copy; the oldest go once there are too many.
TEST_F(SaveFileTest, EachUnreadableCopyKeepsItsOwnName) {
    // Two more than are kept, so copies 1 and 2 must be gone at the end and the rest must remain.
    const int corruptions = SaveFile::KeptUnreadableCopies + 2;
    for (int n = 1; n <= corruptions; ++n) {
        SCOPED_TRACE(n);
        writeRaw("damage " + std::to_string(n));
        restart();
        // The copy is made by this write and not by the start, so each round needs one. The
        // numbers go on rising even after old copies are dropped.
        gx::set<Data<DataKey::Wins>>(1u);
        EXPECT_EQ(stage::FileUtils::readFile(aside(n)), "damage " + std::to_string(n));
    }
    const int dropped = corruptions - SaveFile::KeptUnreadableCopies;
    for (int n = 1; n <= corruptions; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(std::filesystem::exists(aside(n)), n > dropped);
    }
    EXPECT_NE(lastLog_.find("dropped the old unreadable copy " + aside(dropped)), std::string::npos)
        << lastLog_;
}

TEST_F(SaveFileTest, TemporariesOfKilledWritesGoAtTheNextStart) {
    writeDocument(R"({"15":"4"})");
    // A temporary is the save's name, a dot and six letters or digits. The names that must stay
    // miss this narrowly: three or seven characters after the dot, another file's name, or a kept
    // copy.
    const char* stale[] = {"thirteen-save.dx.a1B2c3", "thirteen-save.dx.ZZZZZZ"};
    const char* kept[] = {"thirteen-save.dx.unreadable.1", "thirteen-save.dx.abc",
                          "other.dx.a1B2c3", "thirteen-save.dx.a1B2c3d"};
    for (const char* name : stale)
        ASSERT_TRUE(stage::FileUtils::writeFile(folder_.file(name), "half"));
    for (const char* name : kept)
        ASSERT_TRUE(stage::FileUtils::writeFile(folder_.file(name), "keep"));
    restart();
    EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 4u);
    for (const char* name : stale)
        EXPECT_FALSE(std::filesystem::exists(folder_.file(name))) << name;
    for (const char* name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder_.file(name))) << name;
}

TEST_F(SaveFileTest, ASaveThatIsALinkIsWrittenThroughToItsTarget) {
    std::filesystem::create_directory(folder_.file("real"));
    const std::string target = folder_.file("real/save.dx");
    ASSERT_TRUE(stage::FileUtils::writeFile(
        target, SaveScrambler(THIRTEEN_FILE_KEY).scramble(R"({"15":"4"})")));
    std::filesystem::create_symlink(target, savePath());
    restart();
    EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 4u);
    gx::set<Data<DataKey::Wins>>(2u);
    // Replacing the file by renaming a new one onto this path would put a plain file where the
    // link was and leave the target with the old data.
    EXPECT_TRUE(std::filesystem::is_symlink(savePath()));
    EXPECT_EQ(readDocument(), (nlohmann::json{{"15", "4"}, {"6", "2"}}));
}

// What is not a file is reported unreadable and is never written over.
TEST_F(SaveFileTest, ThingsThatAreNotFilesAreUnreadableAndLeftAlone) {
    struct Thing {
        const char* what;
        std::function<void(const std::string&)> make;
        std::filesystem::file_type type;
    };
    // Each kind needs a look at its type before it is opened: reading a fifo can block until
    // somebody writes to it, and /dev/zero never ends. The types listed are those found after
    // following links, so a link to nothing counts as not_found.
    const Thing rows[] = {
        {"a fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         std::filesystem::file_type::fifo},
        {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
         std::filesystem::file_type::directory},
        {"a link to nothing",
         [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); },
         std::filesystem::file_type::not_found},
        {"a link to a device",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         std::filesystem::file_type::character},
    };
    for (const Thing& row : rows) {
        SCOPED_TRACE(row.what);
        // remove_all is needed for the row that makes a folder. For the links it removes the link
        // itself and not what it points to.
        std::filesystem::remove_all(savePath());
        row.make(savePath());
        Preferences& store = restart();
        EXPECT_TRUE(store.isSaveUnreadable());
        EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 3u);
        gx::set<Data<DataKey::Wins>>(2u);
        // With no file to write to, the change lives in memory alone; the store says so and still
        // answers the new value.
        EXPECT_FALSE(store.isSaved());
        EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), 2u);
        EXPECT_EQ(std::filesystem::status(savePath()).type(), row.type);
        EXPECT_FALSE(std::filesystem::exists(aside()));
    }
}

// Another process wrote the file since this one read it: a write keeps its values.
TEST_F(SaveFileTest, AWriteKeepsWhatAnotherWriterStoredMeanwhile) {
    restart();
    gx::set<Data<DataKey::Wins>>(1u);
    // A second SaveFile on the same path plays the other process. It adds "7" behind the store's
    // back, so the store's next write has to take in what is on disk now; writing its own memory
    // alone would lose that member.
    SaveFile other(savePath(), THIRTEEN_FILE_KEY);
    nlohmann::json document = other.read();
    document["7"] = "5";
    ASSERT_TRUE(other.write(document));
    gx::set<Data<DataKey::Difficulty>>(4u);
    EXPECT_EQ(readDocument(), (nlohmann::json{{"6", "1"}, {"7", "5"}, {"15", "4"}}));
}

TEST_F(SaveFileTest, TruncatedAtAnyLengthTheFileIsKeptAndDefaultsAreRead) {
    const std::string good =
        SaveScrambler(THIRTEEN_FILE_KEY)
            .scramble(R"({"15":"5","18___0":"100_x","3":"0","5":"{\"a\":1}"})");
    // Starts at 1 because an empty file is a fresh start and leaves no copy.
    for (std::size_t length = 1; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string cut = good.substr(0, length);
        writeRaw(cut);
        restart();
        EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 3u);
        expectEveryReadDecodes();
        gx::set<Data<DataKey::Wins>>(1u);
        // Each damaged file is the next copy.
        ASSERT_EQ(stage::FileUtils::readFile(aside(length)), cut);
    }
}

TEST_F(SaveFileTest, GarbledFilesNeverGiveAnUndecodableValue) {
    restart();
    gx::set<Data<DataKey::Money>>(123456LL, 0u);
    gx::set<Data<DataKey::Money>>(70000LL, 1u);
    gx::set<Data<DataKey::InterfaceLanguage>>(Language::English);
    gx::set<Data<DataKey::RateState>>(AppRate::Declined);
    gx::set<Data<DataKey::LastRewardTime>>(1700000000LL);
    const std::string good = readRaw();
    std::mt19937 generator(2024);
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        std::string garbled = good;
        // Replaces one character with a random hex digit, which may be the one already there. The
        // file can therefore still be readable, and the test asks only that each value decodes,
        // not that it is the default. The fixed seed makes the 300 trials repeatable.
        garbled[generator() % garbled.size()] = "0123456789abcdef"[generator() % 16];
        writeRaw(garbled);
        restart();
        expectEveryReadDecodes();
    }
}

// An empty file holds nothing worth keeping, so unlike other unreadable contents it is overwritten
// without a copy.
TEST_F(SaveFileTest, AnEmptyFileIsAFreshStart) {
    writeRaw("");
    restart();
    EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 3u);
    gx::set<Data<DataKey::Wins>>(1u);
    EXPECT_FALSE(std::filesystem::exists(aside()));
}

TEST_F(SaveFileTest, UpperCaseFilesAreRead) {
    std::string data = SaveScrambler(THIRTEEN_FILE_KEY).scramble(R"({"15":"4"})");
    // Hex digits mean the same in either case, so the reader must accept both. The cast to
    // unsigned char is there because toupper is undefined for negative values.
    for (char& c : data)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    writeRaw(data);
    restart();
    EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 4u);
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheValueInMemory) {
    // The folder "gone" is never created, so the write fails, and the failure is logged with the
    // path.
    Preferences store(folder_.file("gone/thirteen-save.dx"));
    store.initialize();
    gx::set<Data<DataKey::Wins>>(8u);
    EXPECT_FALSE(store.isSaved());
    EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), 8u);
    EXPECT_EQ(lastLog_, "cannot write " + store.getSavePath());
}

TEST_F(SaveFileTest, NoWritableFolderKeepsProgressInMemory) {
    // An empty path stands for having nowhere to save. Reading then gives an empty object, just
    // like a first start, and writing reports failure through its result.
    SaveFile file("", THIRTEEN_FILE_KEY);
    EXPECT_EQ(file.read(), nlohmann::json::object());
    EXPECT_FALSE(file.write({{"6", "1"}}));
}

}  // namespace
}  // namespace lanterra

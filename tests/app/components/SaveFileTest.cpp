#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "app/components/DataKey.h"
#include "app/components/SaveFile.h"
#include "gx/data/Data.h"
#include "tests/app/components/StoreFixture.h"

namespace lanterra {
namespace {

class SaveFileTest : public testing::StoreFixture {
protected:
    std::string aside() const { return savePath() + SaveFile::UnreadableSuffix; }
    // Every listed value answers a text its type decodes, whatever the file held.
    void expectEveryReadDecodes() const {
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

TEST_F(SaveFileTest, TruncatedAtAnyLengthTheFileIsKeptAndDefaultsAreRead) {
    const std::string good =
        SaveScrambler(THIRTEEN_FILE_KEY)
            .scramble(R"({"15":"5","18___0":"100_x","3":"0","5":"{\"a\":1}"})");
    for (std::size_t length = 1; length < good.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string cut = good.substr(0, length);
        writeRaw(cut);
        restart();
        EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 3u);
        expectEveryReadDecodes();
        gx::set<Data<DataKey::Wins>>(1u);
        ASSERT_EQ(stage::FileUtils::readFile(aside()), cut);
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
        garbled[generator() % garbled.size()] = "0123456789abcdef"[generator() % 16];
        writeRaw(garbled);
        restart();
        expectEveryReadDecodes();
    }
}

TEST_F(SaveFileTest, AnEmptyFileIsAFreshStart) {
    writeRaw("");
    restart();
    EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 3u);
    gx::set<Data<DataKey::Wins>>(1u);
    EXPECT_FALSE(std::filesystem::exists(aside()));
}

TEST_F(SaveFileTest, UpperCaseFilesAreRead) {
    std::string data = SaveScrambler(THIRTEEN_FILE_KEY).scramble(R"({"15":"4"})");
    for (char& c : data)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    writeRaw(data);
    restart();
    EXPECT_EQ(gx::get<Data<DataKey::Difficulty>>(), 4u);
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheValueInMemory) {
    Preferences store(folder_.file("gone/thirteen-save.dx"));
    store.initialize();
    gx::set<Data<DataKey::Wins>>(8u);
    EXPECT_FALSE(store.isSaved());
    EXPECT_EQ(gx::get<Data<DataKey::Wins>>(), 8u);
    EXPECT_EQ(lastLog_, "cannot write " + store.getSavePath());
}

TEST_F(SaveFileTest, NoWritableFolderKeepsProgressInMemory) {
    SaveFile file("", THIRTEEN_FILE_KEY);
    EXPECT_EQ(file.read(), nlohmann::json::object());
    EXPECT_FALSE(file.write({{"6", "1"}}));
}

}  // namespace
}  // namespace lanterra

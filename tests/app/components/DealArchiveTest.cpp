/*
 * Tests the archive of finished deals through its file: deals are added, the archive is opened
 * again from disk, and what it returns is compared. The tests cover the limit on kept deals, an
 * absent file, a file that cannot be read, a single damaged deal and writing on another thread.
 * Index 0 is the newest deal throughout.
 */
#include <gtest/gtest.h>

#include "app/components/DealArchive.h"
#include "app/components/SaveFile.h"
#include "app/components/SaveScrambler.h"
#include "tests/app/components/PlayedDeal.h"
#include "tests/app/components/StoreFixture.h"

namespace lanterra {
namespace {

using nlohmann::json;

class DealArchiveTest : public testing::StoreFixture {
protected:
    std::string archivePath() const { return folder_.file(DealArchive::FileName); }
    // A new process: the archive read afresh from its file.
    DealArchive& reopen() {
        // Destroys the previous archive, so a reference from an earlier call must not be used
        // after this one; archive_ points to the current archive.
        archive_ = std::make_unique<DealArchive>(archivePath());
        return *archive_;
    }
    void writeArchive(const std::string& data) const {
        ASSERT_TRUE(stage::FileUtils::writeFile(archivePath(), data));
    }
    std::string readArchive() const {
        return stage::FileUtils::readFile(archivePath()).value_or("<missing>");
    }

    std::unique_ptr<DealArchive> archive_;
};

TEST_F(DealArchiveTest, KeepsTheNewestFiftyDeals) {
    // Three more than fit, so the loop below has to push out the three oldest deals.
    const std::size_t added = DealArchive::Capacity + 3;
    const DealRecord deal = testing::playedRecord(11);
    for (std::size_t i = 1; i <= added; ++i) {
        json stored = deal.toJson();
        stored["time"] = i;
        std::string error;
        // Reopening before each add makes every deal pass through the file, so the order and the
        // limit must survive reading as well as adding.
        reopen().add(*DealRecord::fromJson(stored, error));
        ASSERT_TRUE(archive_->isSaved());
    }
    DealArchive& archive = reopen();
    ASSERT_EQ(archive.size(), DealArchive::Capacity);
    std::string error;
    // The times run from 1 to 53 and number the deals. Index 0 holds 53 and index 49 holds 53 - 49
    // = 4, so deals 1 to 3 are gone.
    EXPECT_EQ(archive.get(0, error)->getTime(), static_cast<long long>(added));
    EXPECT_EQ(archive.get(DealArchive::Capacity - 1, error)->getTime(), 4);
    EXPECT_EQ(archive.get(7, error)->toJson()["moves"], deal.toJson()["moves"]);
    EXPECT_FALSE(archive.get(DealArchive::Capacity, error));
    EXPECT_EQ(error, "only 50 deals are kept");
}

TEST_F(DealArchiveTest, AnEmptyFolderHoldsNoDeal) {
    std::string error;
    EXPECT_EQ(reopen().size(), 0u);
    EXPECT_FALSE(archive_->isUnreadable());
    EXPECT_FALSE(archive_->get(0, error));
    EXPECT_EQ(error, "no finished deal is kept yet");
}

// A damaged file is not written over: the next deal moves it aside first.
TEST_F(DealArchiveTest, AnUnreadableFileIsKeptAside) {
    writeArchive("not a scrambled file");
    DealArchive& archive = reopen();
    EXPECT_TRUE(archive.isUnreadable());
    EXPECT_EQ(archive.size(), 0u);
    archive.add(testing::playedRecord(12));
    ASSERT_TRUE(archive.isSaved());
    // The number after the suffix is 1 for the first file moved aside.
    const std::string aside = archivePath() + SaveFile::UnreadableSuffix + "1";
    EXPECT_EQ(archive.getMovedAside(), aside);
    EXPECT_EQ(stage::FileUtils::readFile(aside).value_or(""), "not a scrambled file");
    // The new file starts over with only the added deal, and it reads normally again.
    EXPECT_EQ(reopen().size(), 1u);
    EXPECT_FALSE(archive_->isUnreadable());
}

// One damaged deal does not cost the others, and stays where it was.
TEST_F(DealArchiveTest, ADamagedDealIsReportedAndKept) {
    json damaged = testing::playedRecord(13).toJson();
    // A hand is a number with one bit per card, so 1 is a hand of a single card.
    damaged["hands"][0] = 1;
    const json document{{"deals", json::array({damaged, testing::playedRecord(14).toJson()})}};
    // Scrambled with the archive's own key, so the file itself reads well and only the deal inside
    // it is wrong.
    writeArchive(SaveScrambler(THIRTEEN_FILE_KEY).scramble(document.dump()));
    DealArchive& archive = reopen();
    std::string error;
    // The file lists deals from oldest to newest, while get() counts from the newest. The intact
    // second deal is therefore index 0 and the damaged first one index 1; the add below moves the
    // damaged one to index 2.
    EXPECT_TRUE(archive.get(0, error));
    EXPECT_FALSE(archive.get(1, error));
    EXPECT_EQ(error, "the kept deal is damaged: hand 0 is not thirteen cards");
    archive.add(testing::playedRecord(15));
    EXPECT_EQ(reopen().size(), 3u);
    EXPECT_FALSE(archive_->get(2, error));
}

// The store's thread writes it; what was handed over is in the file once
// the writes are finished.
TEST_F(DealArchiveTest, BackgroundWritesReachTheFile) {
    DealArchive& archive = reopen();
    archive.startBackgroundWrites();
    archive.add(testing::playedRecord(16));
    // isSaved() and the file are checked only after this call, because until then the write may
    // still be waiting on the other thread.
    archive.finishWrites();
    EXPECT_TRUE(archive.isSaved());
    EXPECT_EQ(reopen().size(), 1u);
}

}  // namespace
}  // namespace lanterra

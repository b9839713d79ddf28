/*
 * Checks typed reads and writes that travel as text through a chain of handlers ordered by
 * priority, lower numbers first. A handler joins the shared chain when constructed, so the
 * fixture's store at priority 0 is in place before each test adds its own. Writes and removals
 * pass along the chain, while a read stops at the first getter that answers true. The fixture also
 * catches assertion log lines, which is how misuse of the chain becomes visible.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "gx/data/Data.h"
#include "gx/data/DataHandler.h"
#include "platform/core/base/Log.h"

namespace gx {
namespace {

using Money = DataInfo<18, long long, unsigned>;
using Flag = DataInfo<3, bool>;
using Name = DataInfo<16, std::string>;

// A store at priority 0 that keeps texts in a map, plus the assertion lines logged meanwhile.
class DataHandlerTest : public ::testing::Test {
protected:
    DataHandlerTest() : store_(0) {
        // Setter, Getter and Remover wrap the callback so that setCallback can tell which role it
        // fills. The map key is the id followed by the key text, so id 18 with key "___0" is kept
        // under "18___0".
        store_.setCallback(DataHandler::Setter(
            [this](unsigned id, const std::string& key, const std::string& value) {
                texts_[std::to_string(id) + key] = value;
                calls_.push_back("store");
            }));
        store_.setCallback(
            DataHandler::Getter([this](unsigned id, const std::string& key, std::string& value) {
                // False on a missing entry lets the read go on to the next handler, and value is
                // left as it was.
                auto found = texts_.find(std::to_string(id) + key);
                if (found == texts_.end())
                    return false;
                value = found->second;
                return true;
            }));
        // setSink returns the sink it replaces, which is kept so that it can be put back.
        previousSink_ = stage::Log::setSink(
            [this](stage::LogLevel, const std::string& tag, const std::string&) {
                if (tag == stage::Log::AssertionTag)
                    ++assertions_;
            });
    }
    // The installed sink points into this fixture and would dangle if it stayed in place after the
    // test.
    ~DataHandlerTest() override { stage::Log::setSink(previousSink_); }

    DataHandler store_;
    std::map<std::string, std::string> texts_;
    // Order in which the callbacks ran, across handlers.
    std::vector<std::string> calls_;
    int assertions_ = 0;
    stage::Log::Sink previousSink_;
};

TEST_F(DataHandlerTest, SetStoresTheTextUnderIdAndKey) {
    set<Money>(12345LL, 0u);
    set<Money>(7, 2u);
    set<Flag>(false);
    set<Name>("1.0.3");
    // A parameter becomes part of the key, so the same data type keeps separate values for 0 and
    // 2. Types without parameters use the bare id, and false is stored as "0".
    EXPECT_EQ(texts_.at("18___0"), "12345");
    EXPECT_EQ(texts_.at("18___2"), "7");
    EXPECT_EQ(texts_.at("3"), "0");
    EXPECT_EQ(texts_.at("16"), "1.0.3");
    EXPECT_EQ(get<Money>(2u), 7);
    EXPECT_FALSE(get<Flag>());
}

TEST_F(DataHandlerTest, ObserversHearEveryWriteAfterTheStore) {
    // The lowest priority places the observer behind the store, so it hears of a write after the
    // value has been saved.
    DataHandler observer(DataHandler::LowestPriority);
    std::vector<std::string> heard;
    observer.setCallback(
        DataHandler::Setter([&](unsigned id, const std::string& key, const std::string& value) {
            calls_.push_back("observer");
            heard.push_back(std::to_string(id) + key + "=" + value);
        }));
    set<Flag>(true);
    set<Money>(5LL, 1u);
    EXPECT_EQ(calls_, (std::vector<std::string>{"store", "observer", "store", "observer"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"3=1", "18___1=5"}));
}

TEST_F(DataHandlerTest, TheFirstAnsweringGetterEndsTheRead) {
    DataHandler later(5);
    int asked = 0;
    later.setCallback(DataHandler::Getter([&](unsigned, const std::string&, std::string& value) {
        ++asked;
        value = "later";
        return true;
    }));
    set<Name>("stored");
    EXPECT_EQ(get<Name>(), "stored");
    // The store at 0 answered first, so the handler at 5 was not asked.
    EXPECT_EQ(asked, 0);
    // The store does not know this one: the next priority answers.
    EXPECT_EQ((get<DataInfo<99, std::string>>()), "later");
    EXPECT_EQ(asked, 1);
}

TEST_F(DataHandlerTest, UnansweredReadsDecodeEmptyText) {
    EXPECT_EQ(get<Name>(), "");
    // With no answer the empty text is decoded anyway. That is a valid string, but no number can
    // be read from it, so bool and integer types throw.
    EXPECT_THROW(get<Flag>(), std::invalid_argument);
    EXPECT_THROW(get<Money>(3u), std::invalid_argument);
    std::string untouched = "junk";
    // The lower-level read reports the miss through its result and leaves the caller's text alone.
    EXPECT_FALSE(detail::get0(77, "", untouched));
    EXPECT_EQ(untouched, "junk");
}

TEST_F(DataHandlerTest, GetAndSetAddsAndNotifiesOnce) {
    DataHandler observer(DataHandler::LowestPriority);
    int notified = 0;
    observer.setCallback(
        DataHandler::Setter([&](unsigned, const std::string&, const std::string&) { ++notified; }));
    // The start value is put straight into the map, bypassing set, so the observer's count covers
    // getAndSet alone.
    texts_["18___0"] = "1000";
    // The value is read, changed in place by the callback and written back: 1000 + 500 is stored
    // as "1500" with one notification.
    getAndSet<Money>([](long long& money) { money += 500; }, 0u);
    EXPECT_EQ(texts_.at("18___0"), "1500");
    EXPECT_EQ(notified, 1);
}

TEST_F(DataHandlerTest, RemoversAreCalledInOrder) {
    DataHandler observer(DataHandler::LowestPriority);
    std::vector<std::string> removed;
    store_.setCallback(DataHandler::Remover(
        [&](unsigned id, const std::string&) { removed.push_back("store" + std::to_string(id)); }));
    observer.setCallback(DataHandler::Remover([&](unsigned id, const std::string& key) {
        removed.push_back("observer" + std::to_string(id) + key);
    }));
    remove<Money>(4u);
    EXPECT_EQ(removed, (std::vector<std::string>{"store18", "observer18___4"}));
}

TEST_F(DataHandlerTest, ChangingThePriorityRefilesTheHandler) {
    DataHandler early(DataHandler::LowestPriority);
    early.setCallback(DataHandler::Setter(
        [&](unsigned, const std::string&, const std::string&) { calls_.push_back("early"); }));
    // The handler was created behind the store; moving it to -1 must put it ahead of priority 0 at
    // once.
    early.setPriority(-1);
    EXPECT_EQ(early.getPriority(), -1);
    set<Flag>(true);
    EXPECT_EQ(calls_, (std::vector<std::string>{"early", "store"}));
    EXPECT_EQ(assertions_, 0);
}

TEST_F(DataHandlerTest, InsertingTwiceIsReported) {
    // The constructor has already inserted the store. The second attempt is logged as an
    // assertion, and the handler must still run once per write.
    store_.insertHandler();
    EXPECT_EQ(assertions_, 1);
    set<Flag>(true);
    EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(DataHandlerTest, HandlersMadeOrDestroyedDuringADispatchAreReportedAndSurvived) {
    auto victim = std::make_unique<DataHandler>(DataHandler::LowestPriority);
    int victimCalls = 0;
    victim->setCallback(DataHandler::Setter(
        [&](unsigned, const std::string&, const std::string&) { ++victimCalls; }));
    std::unique_ptr<DataHandler> created;
    // At -5 this handler runs before the others, so it changes the chain while the victim and the
    // store are still waiting for their turn.
    DataHandler vandal(-5);
    vandal.setCallback(DataHandler::Setter([&](unsigned, const std::string&, const std::string&) {
        victim.reset();
        created = std::make_unique<DataHandler>(3);
    }));
    set<Flag>(true);
    EXPECT_EQ(victimCalls, 0);
    // One report for the destruction and one for the creation. The dispatch still carries on: the
    // destroyed handler is not called, and the store receives its value.
    EXPECT_EQ(assertions_, 2);
    EXPECT_EQ(texts_.at("3"), "1");
}

TEST_F(DataHandlerTest, ADispatchThatThrowsLeavesTheChainUsable) {
    DataHandler thrower(-1);
    thrower.setCallback(DataHandler::Setter([](unsigned, const std::string&, const std::string&) {
        throw std::runtime_error("boom");
    }));
    // The exception must reach the caller of set instead of being swallowed by the chain.
    EXPECT_THROW(set<Flag>(true), std::runtime_error);
    thrower.setCallback(DataHandler::Setter());
    // The depth went back to zero: changing the chain is no longer reported.
    DataHandler another(9);
    EXPECT_EQ(assertions_, 0);
}

}  // namespace
}  // namespace gx

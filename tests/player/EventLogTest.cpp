/*
 * Tests the phone bridge's one-request-at-a-time rule and the event log that sends its batches
 * over that bridge. A fake phone stores the requests, and the test answers them by index, which
 * decides when a batch counts as taken. Events go from addLog or addSlotLog into queues in the
 * store, then out as a JSON batch when the scheduler has ticked long enough, and the answer
 * settles what stays queued. The bridge is shared with the account query made at start, so that
 * query has to be answered before a batch can leave.
 */
#include "Fixtures.h"
#include "engine/ErrorReporter.h"
#include "platform/Log.h"
#include "player/LogServerManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace dl;
using namespace dl::test;

namespace {

/// A phone side that keeps every request until the test answers it.
struct FakePhone : PhoneBridge {
    struct Request {
        std::string channel, request;
        Answer answer;
    };
    std::vector<Request> requests;
    void pay(std::string_view channel, std::string_view request, Answer answer) override {
        requests.push_back({std::string(channel), std::string(request), std::move(answer)});
    }
    // The callback is copied out before it runs, because it may make a new request. That request
    // is pushed into the same vector, which can reallocate and destroy the function being
    // executed. An index out of range throws.
    void answer(size_t i, const char* code, const std::string& payload = "") {
        Answer a = requests.at(i).answer;
        a(code, payload);
    }
    // Leaves out the account queries, so a restart does not change the batch count that the tests
    // compare.
    std::vector<Request> batches() const {
        std::vector<Request> out;
        for (const Request& r : requests)
            if (r.channel == "GameLog")
                out.push_back(r);
        return out;
    }
};

// The members are declared in the order they depend on each other: the scheduler takes errors, sdk
// takes the phone, and log uses the store, the scheduler and sdk. Destruction runs in reverse, so
// log goes first.
struct EventLog : ::testing::Test {
    MemoryStore store;
    ErrorReporter errors;
    Scheduler scheduler{errors};
    FakePhone phone;
    SdkMgr sdk{&phone};
    std::int64_t clock = 1700000000;
    std::unique_ptr<LogServerManager> log;

    // A second call acts as a restart: the new manager gets the same store, scheduler and bridge,
    // so what it knows of earlier events comes from the store.
    void start() {
        log = std::make_unique<LogServerManager>(tables(), store, scheduler, &sdk, [this] { return clock; });
        log->init();
    }
    void SetUp() override {
        start();
        phone.answer(0, "1", "player-7"); // the account query made at start
    }
    // Ticks in half seconds, so wait(30) makes 60 ticks. It moves scheduler time and leaves
    // `clock` alone; event timestamps change when a test changes `clock` itself.
    void wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.5)
            scheduler.tick(0.5, 1);
    }
    // Needs at least one batch, since back() on an empty vector is undefined. Tests assert the
    // batch count first where it matters.
    nlohmann::json lastBatch() const { return nlohmann::json::parse(phone.batches().back().request); }
    // Counts requests of every channel, so it also finds an account query when that was the latest
    // one.
    size_t lastRequest() const { return phone.requests.size() - 1; }
};

} // namespace

TEST(PhoneBridge, OneRequestAtATime) {
    FakePhone phone;
    SdkMgr sdk(&phone);
    std::vector<std::pair<Result, std::string>> answers;
    auto keep = [&](Result r, const std::string& p) { answers.emplace_back(r, p); };
    EXPECT_TRUE(sdk.pay("getaccount", keep));
    EXPECT_TRUE(sdk.pay("sdklogin", keep)); // refused at once, never reaches the phone
    EXPECT_EQ(phone.requests.size(), 1u);
    // The refusal arrives through the callback before pay returns, and pay still returns true. A
    // true result therefore does not mean that the request reached the phone.
    EXPECT_EQ(answers, (decltype(answers){{Result::Refused, "self.isLock == true"}}));
    // An answer may make the next request at once: the flag is already clear.
    phone.requests[0].answer = [&, a = phone.requests[0].answer](const std::string& c, const std::string& p) {
        a(c, p);
        EXPECT_FALSE(sdk.isLocking());
        sdk.gamelog("{}", keep);
    };
    phone.answer(0, "1", "acc");
    EXPECT_EQ(answers.back(), std::pair(Result::Done, std::string("acc")));
    EXPECT_EQ(phone.requests.size(), 2u);
    EXPECT_TRUE(sdk.isLocking());
    phone.answer(1, "0"); // an answer with no one left waiting still clears the flag
    EXPECT_FALSE(sdk.isLocking());
    sdk.setLocking(true);
    EXPECT_TRUE(sdk.pay("getaccount", keep));
    EXPECT_EQ(phone.requests.size(), 2u) << "locked by hand: refused too";
    sdk.setLocking(false);

    // A connection needs both a phone object and a setting other than 0.
    EXPECT_FALSE(connectPhone(nullptr, 1));
    EXPECT_FALSE(connectPhone(&phone, 0)); // the test setting 0 runs as off the phone
    EXPECT_TRUE(connectPhone(&phone, 1));

    SdkMgr desktop(nullptr);
    // Without a phone, pay returns false but still answers at once with Done, so callers waiting
    // on the callback are not left hanging.
    EXPECT_FALSE(desktop.pay("getaccount", keep));
    EXPECT_EQ(answers.back(), std::pair(Result::Done, std::string("Not Android.")));
}

TEST_F(EventLog, FirstStartCreatesAnEmptyQueueAndSendsNothing) {
    EXPECT_EQ(log->account(), "player-7");
    for (const char* key : {"Single", "Single_sented", "Reiteration", "Player"})
        EXPECT_EQ(store.getText(key), "{}");
    EXPECT_EQ(store.getInt("Player_indext"), 0);
    EXPECT_EQ(store.getBool("first"), true);
    // The account is already known here, so it is the empty queue that keeps a batch from leaving.
    wait(30);
    EXPECT_TRUE(phone.batches().empty());
}

TEST_F(EventLog, OnceEventsAreSentOnceForGood) {
    log->addSlotLog(LogSlot::FirstGoalTip, 1);
    log->addSlotLog(LogSlot::FirstGoalTip, 2); // kept: the first value
    wait(30);
    ASSERT_EQ(phone.batches().size(), 1u);
    EXPECT_EQ(lastBatch(), nlohmann::json::parse(R"({"aid_10001": {"v": 1, "t": 1700000000}})"));
    phone.answer(lastRequest(), "1");
    // The accepted answer records the id as sent. That record is in the store, which is how a
    // later manager can know of it.
    EXPECT_EQ(store.getText("Single_sented"), R"({"aid_10001":1})");

    log->addLog("id_10001", 3);
    wait(60);
    start(); // a restart sends it no more either
    wait(60);
    EXPECT_EQ(phone.batches().size(), 1u);
}

TEST_F(EventLog, EventsRecordedWhileABatchIsOutStayPending) {
    log->addSlotLog(LogSlot::StageLost, 12);
    log->addSlotLog(LogSlot::StageLost, 13);
    wait(30);
    ASSERT_EQ(phone.batches().size(), 1u);
    // Repeated events of this kind pile up in an array under one id, where a once event holds a
    // single object.
    EXPECT_EQ(lastBatch()["bid_21"].size(), 2u);
    // Moves the timestamp so that the third event can be told from the two already sent: it gets t
    // 1700000005.
    clock += 5;
    log->addSlotLog(LogSlot::StageLost, 14); // while the batch waits for its answer
    phone.answer(lastRequest(), "1");
    // The answer removes just the two entries that were in the batch. Clearing the whole queue
    // here would lose value 14, which was recorded after the batch left.
    EXPECT_EQ(store.getText("Reiteration"), R"({"bid_21":[{"v":14,"t":1700000005}]})");
    EXPECT_EQ(store.getInt("Reiteration_indext"), 1);
    wait(30);
    ASSERT_EQ(phone.batches().size(), 2u);
    EXPECT_EQ(lastBatch(), nlohmann::json::parse(R"({"bid_21": [{"v": 14, "t": 1700000005}]})"));
    phone.answer(lastRequest(), "1");
    EXPECT_EQ(store.getText("Reiteration"), "{}");
}

TEST_F(EventLog, ResetEventsAreResentInFullAndRefusedBatchesRetry) {
    log->addSlotLog(LogSlot::GrenadeThrown, 1);
    wait(35);
    phone.answer(lastRequest(), "0"); // not taken: the next tick sends again
    wait(35);
    ASSERT_EQ(phone.batches().size(), 2u);
    phone.answer(lastRequest(), "1");
    log->addSlotLog(LogSlot::GrenadeThrown, 2);
    wait(35);
    ASSERT_EQ(phone.batches().size(), 3u);
    // Value 1 was accepted with the second batch and is sent again next to value 2: an accepted
    // answer does not empty this queue.
    EXPECT_EQ(lastBatch()["cid_50001"].size(), 2u);
}

TEST_F(EventLog, EventsPostponeThePassAndABusyBridgeMakesAModeWait) {
    log->addSlotLog(LogSlot::FirstGoalTip, 1);
    // Four rounds of 20 s make 80 s in all, well past the 30 s interval, yet nothing leaves,
    // because a new event starts the wait over.
    for (int i = 0; i < 4; ++i) {
        wait(20); // quicker than the id's 30 s interval
        log->addSlotLog(LogSlot::MedkitUsed, i);
    }
    EXPECT_TRUE(phone.batches().empty());
    wait(35);
    // Mode a went out; mode c found the bridge busy and waits for its next event or the next start.
    ASSERT_EQ(phone.batches().size(), 1u);
    EXPECT_TRUE(lastBatch().contains("aid_10001"));
    phone.answer(lastRequest(), "1");
    wait(70);
    EXPECT_EQ(phone.batches().size(), 1u);
    start();
    // The restart made an account query that holds the bridge. Answering it frees the bridge for
    // the waiting mode.
    phone.answer(lastRequest(), "1", "player-7");
    wait(10);
    ASSERT_EQ(phone.batches().size(), 2u);
    // The four medkit events survived the restart because they were read back from the store.
    EXPECT_EQ(lastBatch()["cid_60001"].size(), 4u);
}

TEST_F(EventLog, MisconfiguredIdsRecordNothing) {
    LogCapture capture;
    log->addLog("id_99", 1);
    EXPECT_TRUE(capture.contains("log_id:id_99 配置错误"));
    EXPECT_EQ(store.getText("Player"), "{}");
}

TEST(EventLogNumbers, LongDigitValuesPrintInFull) {
    // Builds the digit 5 followed by one hundred 1s, a number of 101 digits.
    double modes = LogServerManager::digitNumber(5, std::vector<double>(100, 1));
    std::string text = LogServerManager::formatNumber(modes);
    EXPECT_EQ(text.size(), 101u);
    EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos);
    // Just the leading 15 digits are compared, because a double keeps no more than about 15 to 17
    // significant ones. The digits after them may differ from 1, but parsing the text must give
    // back the same double.
    EXPECT_EQ(text.substr(0, 15), "511111111111111");
    EXPECT_EQ(LogServerManager::formatNumber(1500), "1500");
    EXPECT_EQ(LogServerManager::formatNumber(2.5), "2.5");
    EXPECT_EQ(nlohmann::json::parse(text).get<double>(), modes);
}

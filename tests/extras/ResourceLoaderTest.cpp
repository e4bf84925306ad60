/*
 * Runs the resource loader with a fake load function. Requests are queued for a worker thread, and
 * finished loads come back through updateTick(), which stores them or reports them to a callback.
 * A result cannot be seen before that call, even if the worker is done with it. The last test
 * drives the worker directly, without the loader.
 */
#include "extras/ResourceLoader.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace dl {
namespace {

// Loads of the type "text" answer their path; "bad" throws.
std::any fakeLoad(const std::string& type, const std::string& path) {
    if (type == "bad")
        throw std::runtime_error("unreadable");
    // Held as a std::string, the exact type that std::any_cast has to name in the tests.
    return path;
}

struct ResourceLoaderTest : ::testing::Test {
    ResourceLoader loader{fakeLoad};
    /// Delivers `n` loads, waiting for the worker as needed.
    void deliver(int n) {
        // updateTick() returns true when it has handled a finished load, so n counts deliveries,
        // those dropped or failed included.
        for (auto start = std::chrono::steady_clock::now(); n > 0;) {
            if (loader.updateTick())
                --n;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // A failed ASSERT returns from deliver() alone; the calling test goes on with its own
            // checks.
            ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        }
    }
};

TEST_F(ResourceLoaderTest, DefaultLoadsAreStoredAndReportedAgainOnReload) {
    LogCapture log;
    int calls = 0;
    loader.loadDefault("text", "a", [&](int kind, auto&, auto& path, const std::any& r) {
        ++calls;
        EXPECT_EQ(kind, 1);
        EXPECT_EQ(std::any_cast<std::string>(r), path);
    });
    EXPECT_EQ(loader.getDefaultRes("text", "a"), nullptr); // not delivered yet
    deliver(1);
    ASSERT_NE(loader.getDefaultRes("text", "a"), nullptr);
    // This callback takes the place of the first one: 1 + 10 = 11, where running both would give
    // 12.
    loader.loadDefault("text", "a", [&](int, auto&, auto&, auto&) { calls += 10; });
    deliver(1);
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(log.contains("Warning Had Default load Res Cb"));
    EXPECT_TRUE(log.contains("Warning Same Default load Res"));
}

TEST_F(ResourceLoaderTest, KindsReportToTheirCallbackOrAreDropped) {
    LogCapture log;
    std::vector<std::string> seen;
    loader.loadCb(3, "text", "x", [&](int kind, auto&, auto& path, auto&) {
        seen.push_back(fmt::format("{}{}", kind, path));
    });
    // Kind 4 has no callback, so its result is logged and let go, and it is not kept as a default
    // resource.
    loader.load(4, "text", "dropped");
    loader.load(3, "bad", "broken");
    deliver(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"3x", "3broken"}));
    EXPECT_TRUE(log.contains("dropped"));
    EXPECT_EQ(loader.getDefaultRes("text", "dropped"), nullptr);
}

TEST_F(ResourceLoaderTest, ImageListIsOneBatchAndAnEmptyListDoesNotBlock) {
    int batches = 0;
    // An empty list ends at once and leaves the loader free for the next.
    EXPECT_TRUE(loader.loadImageList({}, [&](auto& results) {
        ++batches;
        EXPECT_TRUE(results.empty());
    }));
    EXPECT_EQ(batches, 1);
    EXPECT_FALSE(loader.loadingImageList());

    std::size_t got = 0;
    EXPECT_TRUE(
        loader.loadImageList({"missing1.png", "missing2.png"}, [&](auto& results) { got = results.size(); }));
    // The batch of two counts as loading until updateTick() has delivered it, however far the
    // worker has got.
    EXPECT_FALSE(loader.loadImageList({"other.png"}, nullptr)); // busy: queues nothing
    deliver(2);
    EXPECT_EQ(got, 2u);
    EXPECT_FALSE(loader.updateTick());                          // "other.png" was never queued
    // The entry is there, so the pointer can be read; what is absent is the value inside it.
    EXPECT_FALSE(loader.getImage("missing1.png")->has_value()); // a failed load is delivered empty
    EXPECT_TRUE(loader.loadImageList({"again.png"}, nullptr));
}

int count(const LogCapture& log, std::string_view fragment) {
    return int(std::count_if(log.lines().begin(), log.lines().end(), [&](const auto& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

TEST_F(ResourceLoaderTest, SampleBatchesLoadOnceAndReportWhenAllHaveArrived) {
    LogCapture log;
    loader.loadTest();
    loader.loadTest1();
    loader.loadTest1(); // pending: not loaded again
    loader.loadTest2();
    // One from loadTest(), three from loadTest1(), none from its repeat and three from
    // loadTest2().
    EXPECT_EQ(count(log, "ResourceMgr:load\t"), 7);
    // Results come in the order of the requests, so six deliveries cover the first 1 + 3 and two
    // of the last three.
    deliver(6);
    EXPECT_EQ(count(log, "onLoadTest1List"), 3) << "the first batch has all three";
    EXPECT_EQ(count(log, "onLoadTest2List"), 0) << "the second waits for its last picture";
    deliver(1);
    EXPECT_EQ(count(log, "onLoadTest2List"), 3);
    EXPECT_TRUE(log.contains("ResourceMgr:loadTest\t2\timage\timages/begin.png\tnil"));
    EXPECT_TRUE(log.contains("ResourceMgr:onLoadTest1List\t4\timage\tmap2.jpg\tnil"));
    EXPECT_TRUE(log.contains("ResourceMgr:onLoadTest2List\tmap3.jpg\timage\tmap3.jpg\tnil"));
    loader.loadTest1(); // ended: loads again
    EXPECT_EQ(count(log, "ResourceMgr:load\t"), 10);
    deliver(3);
}

TEST(LoaderThread, ManyRequestsEachFinishOnceInOrder) {
    LoaderThread thread([](auto&, const std::string& path) { return std::any(path); });
    for (int i = 0; i < 200; ++i)
        thread.addLoadingQueue(i, "text", std::to_string(i));
    // Polls until 200 results have come. next moves on with each result in hand, so one that is
    // out of order fails the comparison.
    for (int next = 0; next < 200;) {
        if (auto done = thread.getLoadedQueue()) {
            EXPECT_EQ(done->kind, next);
            EXPECT_EQ(std::any_cast<std::string>(done->resource), std::to_string(next));
            ++next;
        }
    }
    // An empty queue after 200 results shows that no request was answered twice.
    EXPECT_FALSE(thread.getLoadedQueue());
}

} // namespace
} // namespace dl

/*
 * Drives the downloader by hand: a fake transport counts fetches and keeps the listener it is
 * given, so progress, success and errors arrive exactly when the test sends them. Each event moves
 * the downloader to another state and writes a log line, and the test checks both. A finished
 * fetch of either outcome must leave it ready to start again.
 */
#include "core/UpdateDownloader.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace dl {
namespace {

// fetch returns without calling the listener, so the downloader stays in Checking until the test
// sends an event.
struct FakeTransport final : UpdateTransport {
    int fetches = 0;
    std::string folder;
    double timeout = 0;
    Listener listener;
    void fetch(const std::string&, const std::string&, const std::string& into, double timeoutSeconds,
               Listener l) override {
        ++fetches;
        folder = into;
        timeout = timeoutSeconds;
        listener = std::move(l);
    }
};

TEST(UpdateDownloaderTest, ReportsEachStepAndEndsInOneState) {
    FakeTransport transport;
    UpdateDownloader downloader(transport, "http://dev/pkg.zip", "http://dev/version/");
    LogCapture log;
    EXPECT_TRUE(downloader.start());
    EXPECT_EQ(downloader.state(), UpdateDownloader::State::Checking);
    EXPECT_FALSE(downloader.start()) << "one fetch at a time";
    // The refused second start must not reach the transport, so the count stays at 1.
    EXPECT_EQ(transport.fetches, 1);
    EXPECT_EQ(transport.folder, "");
    EXPECT_EQ(transport.timeout, 3);

    transport.listener.onProgress(40);
    EXPECT_EQ(downloader.state(), UpdateDownloader::State::Downloading);
    EXPECT_EQ(downloader.percent(), 40);
    transport.listener.onSuccess();
    EXPECT_EQ(downloader.state(), UpdateDownloader::State::Done);
    EXPECT_TRUE(log.contains("downloading 40%", LogLevel::Info));
    EXPECT_TRUE(log.contains("downloading ok", LogLevel::Info));

    struct Case {
        UpdateTransport::Error error;
        UpdateDownloader::State state;
        const char* line;
    } cases[] = {{UpdateTransport::Error::NoNewVersion, UpdateDownloader::State::UpToDate, "no new version"},
                 {UpdateTransport::Error::Network, UpdateDownloader::State::Failed, "network error"}};
    for (const Case& c : cases) {
        // The first pass restarts from Done, the second from UpToDate. start comes first because
        // it hands the transport the listener that onError then uses.
        ASSERT_TRUE(downloader.start()) << "a finished fetch may start again";
        transport.listener.onError(c.error);
        EXPECT_EQ(downloader.state(), c.state);
        EXPECT_TRUE(log.contains(c.line, LogLevel::Info));
    }
}

} // namespace
} // namespace dl

#pragma once
// Fetches an update package when the version folder names a newer one, reporting each step to the log.
// The transport that reaches the server is supplied by the host; the desktop has none, so nothing makes a
// downloader there. Idle -> Checking -> Downloading -> Done, or Failed / UpToDate.
#include <functional>
#include <string>

namespace dl {

class UpdateTransport {
public:
    enum class Error { NoNewVersion, Network };
    struct Listener {
        std::function<void(Error)> onError;
        std::function<void(int percent)> onProgress;
        std::function<void()> onSuccess;
    };
    virtual ~UpdateTransport() = default;
    /// Starts checking `versionUrl` and, when it names a newer version, fetching `packageUrl` into `folder`.
    /// Reports through the listener, later, on the caller's thread.
    virtual void fetch(const std::string& packageUrl, const std::string& versionUrl,
                       const std::string& folder, double timeoutSeconds, Listener listener) = 0;
};

class UpdateDownloader {
public:
    enum class State { Idle, Checking, Downloading, Done, UpToDate, Failed };
    static constexpr double kTimeoutSeconds = 3;

    UpdateDownloader(UpdateTransport& transport, std::string packageUrl, std::string versionUrl)
        : transport_(transport), packageUrl_(std::move(packageUrl)), versionUrl_(std::move(versionUrl)) {}

    /// Starts a fetch unless one is under way; false when one is. The downloader must outlive its fetch.
    bool start();
    State state() const { return state_; }
    int percent() const { return percent_; }

private:
    UpdateTransport& transport_;
    std::string packageUrl_, versionUrl_;
    State state_ = State::Idle;
    int percent_ = 0;
};

} // namespace dl

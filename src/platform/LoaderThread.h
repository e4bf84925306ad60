#pragma once
// A background loading service: requests go in with addLoadingQueue() and return at once; one worker thread
// runs the load function for each, in order, and finished loads come out one at a time from getLoadedQueue()
// on the caller's thread, each exactly once. The type "image" decodes a picture file; other types go to the
// function given at construction. A load that throws yields an empty resource. Stopping joins the worker.
#include <any>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace dl {

class LoaderThread {
public:
    static constexpr const char* kImageType = "image";

    struct Loaded {
        int kind = 0;
        std::string type;
        std::string path;
        std::any resource; ///< empty when the load failed; std::shared_ptr<const Image> for "image"
    };
    using LoadFunction = std::function<std::any(const std::string& type, const std::string& path)>;

    explicit LoaderThread(LoadFunction other = {});
    ~LoaderThread();
    LoaderThread(const LoaderThread&) = delete;
    LoaderThread& operator=(const LoaderThread&) = delete;

    void addLoadingQueue(int kind, std::string type, std::string path);
    /// The next finished load, or nothing yet.
    std::optional<Loaded> getLoadedQueue();

private:
    void run();

    LoadFunction other_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Loaded> waiting_;
    std::deque<Loaded> finished_;
    bool stopping_ = false;
    std::thread worker_; // last: starts once the rest exists
};

} // namespace dl

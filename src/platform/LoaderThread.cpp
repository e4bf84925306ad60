/*
 * Passes jobs between callers and one worker thread through two deques, both guarded by mutex_.
 * The worker moves a job out of waiting_, fills in its resource and moves it into finished_, where
 * getLoadedQueue() picks it up without waiting for a load.
 */
#include "platform/LoaderThread.h"

#include "platform/Image.h"

#include <memory>

namespace dl {

LoaderThread::LoaderThread(LoadFunction other) : other_(std::move(other)), worker_([this] { run(); }) {
}

LoaderThread::~LoaderThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void LoaderThread::addLoadingQueue(int kind, std::string type, std::string path) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back({kind, std::move(type), std::move(path), {}});
    }
    wake_.notify_one();
}

std::optional<LoaderThread::Loaded> LoaderThread::getLoadedQueue() {
    std::lock_guard lock(mutex_);
    if (finished_.empty())
        return std::nullopt;
    Loaded done = std::move(finished_.front());
    finished_.pop_front();
    return done;
}

void LoaderThread::run() {
    for (;;) {
        Loaded job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            // Tested before taking a job, so requests still waiting at destruction are dropped;
            // the destructor waits only for the load in progress.
            if (stopping_)
                return;
            job = std::move(waiting_.front());
            waiting_.pop_front();
        }
        // Runs without the lock, so a slow load does not hold up callers.
        try {
            if (job.type == kImageType)
                job.resource = std::make_shared<const Image>(loadImage(job.path));
            else if (other_)
                job.resource = other_(job.type, job.path);
        } catch (const std::exception&) {
            job.resource.reset();
        }
        std::lock_guard lock(mutex_);
        finished_.push_back(std::move(job));
    }
}

} // namespace dl

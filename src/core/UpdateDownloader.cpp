/*
 * Runs one update check at a time, handing the transport three callbacks that move the state along
 * as the fetch proceeds. They capture this object by pointer. Once a fetch has ended, whether well
 * or badly, start() may be called again and begins from 0 percent.
 */
#include "core/UpdateDownloader.h"

#include "platform/Log.h"

namespace dl {

bool UpdateDownloader::start() {
    if (state_ == State::Checking || state_ == State::Downloading)
        return false;
    // Set before fetch() is called, so that Checking cannot overwrite a state a callback has
    // already reported.
    state_ = State::Checking;
    percent_ = 0;
    UpdateTransport::Listener listener;
    listener.onError = [this](UpdateTransport::Error error) {
        if (error == UpdateTransport::Error::NoNewVersion) {
            logInfo("no new version");
            state_ = State::UpToDate;
        } else {
            logInfo("network error");
            state_ = State::Failed;
        }
    };
    listener.onProgress = [this](int percent) {
        logInfo("downloading {}%", percent);
        state_ = State::Downloading;
        percent_ = percent;
    };
    listener.onSuccess = [this] {
        logInfo("downloading ok");
        state_ = State::Done;
    };
    // The package lands in the storage folder's root.
    transport_.fetch(packageUrl_, versionUrl_, "", kTimeoutSeconds, std::move(listener));
    return true;
}

} // namespace dl

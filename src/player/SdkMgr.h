#pragma once
// The game's way to the phone side. Names the channel of each request and lets one request be outstanding at
// a time: a request made while another waits is answered at once with a refusal and never reaches the phone.
// The game makes one only when the phone side exists; without it every request is answered "Not Android.".
#include "platform/PhoneBridge.h"
#include "player/WindowPort.h"

#include <memory>

namespace dl {

enum class PhoneChannel { Stat, Pay, Ads, Share, GameLog };

class SdkMgr {
public:
    using Answer = std::function<void(Result, const std::string& payload)>;

    /// `phone` may be null: then no request is made.
    explicit SdkMgr(PhoneBridge* phone);

    /// Makes one request; false when it was refused before reaching the phone side for want of a request or
    /// of the phone, true when handed over or refused because another request is outstanding.
    bool toAndroidHandler(PhoneChannel channel, std::string_view request, Answer answer = {});
    bool stat(std::string_view request, Answer answer = {}) {
        return toAndroidHandler(PhoneChannel::Stat, request, std::move(answer));
    }
    bool pay(std::string_view request, Answer answer = {}) {
        return toAndroidHandler(PhoneChannel::Pay, request, std::move(answer));
    }
    bool ads(std::string_view request, Answer answer = {}) {
        return toAndroidHandler(PhoneChannel::Ads, request, std::move(answer));
    }
    bool share(std::string_view request, Answer answer = {}) {
        return toAndroidHandler(PhoneChannel::Share, request, std::move(answer));
    }
    bool gamelog(std::string_view batch, Answer answer = {}) {
        return toAndroidHandler(PhoneChannel::GameLog, batch, std::move(answer));
    }

    bool isLocking() const { return *locked_; }
    /// Sets the one-request-at-a-time lock by hand.
    void setLocking(bool locked) { *locked_ = locked; }

private:
    PhoneBridge* phone_;
    // Shared with the answers in flight, so that an answer arriving after the manager is gone harms nothing.
    std::shared_ptr<bool> locked_ = std::make_shared<bool>(false);
};

/// The bridge manager the game runs with: one when the phone side is there and the test setting is not 0,
/// none otherwise, in which case the game behaves as off the phone (the event log sends nothing, the
/// store login does nothing).
std::unique_ptr<SdkMgr> connectPhone(PhoneBridge* phone, int gameTestSetting);

} // namespace dl

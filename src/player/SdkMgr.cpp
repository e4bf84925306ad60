/*
 * Screens a request in a fixed order (empty text, no phone, lock held) and answers one that fails
 * inside the call itself. A request that passes sets the lock and goes to the bridge with a
 * wrapper around the caller's answer. The lock then stays set until the phone's reply runs that
 * wrapper or setLocking clears it.
 */
#include "player/SdkMgr.h"

#include "platform/Log.h"

namespace dl {

namespace {

std::string_view channelName(PhoneChannel c) {
    switch (c) {
    case PhoneChannel::Stat:
        return "Stat";
    case PhoneChannel::Pay:
        return "Pay";
    case PhoneChannel::Ads:
        return "Ads";
    case PhoneChannel::Share:
        return "Share";
    case PhoneChannel::GameLog:
        return "GameLog";
    }
    return "";
}

} // namespace

SdkMgr::SdkMgr(PhoneBridge* phone) : phone_(phone) {
}

std::unique_ptr<SdkMgr> connectPhone(PhoneBridge* phone, int gameTestSetting) {
    if (!phone || gameTestSetting == 0)
        return nullptr;
    return std::make_unique<SdkMgr>(phone);
}

bool SdkMgr::toAndroidHandler(PhoneChannel channel, std::string_view request, Answer answer) {
    // Logs at most 64 characters; substr from 0 is valid on an empty request too, so this can
    // precede the test.
    logDebug("SdkMgr: {} {}", channelName(channel), request.substr(0, 64));
    if (request.empty()) {
        if (answer)
            answer(Result::Refused, "mType == nil");
        return false;
    }
    // The answer here is Done although the return value is false, so a caller that waits for its
    // answer goes on.
    if (!phone_) {
        if (answer)
            answer(Result::Done, "Not Android.");
        return false;
    }
    if (*locked_) {
        if (answer)
            answer(Result::Refused, "self.isLock == true");
        return true;
    }
    *locked_ = true;
    // The flag is cleared before the answer runs, so that the answer may make the next request at once.
    std::weak_ptr<bool> lock = locked_;
    // The lock must be set before this call: a reply given inside it clears the lock, and setting
    // it afterwards would leave it held.
    phone_->pay(channelName(channel), request,
                [lock, answer = std::move(answer)](const std::string& code, const std::string& payload) {
                    auto l = lock.lock();
                    if (!l)
                        return; // the game that asked is gone
                    *l = false;
                    if (answer)
                        answer(code == "1" ? Result::Done : Result::Refused, payload);
                    else
                        logDebug("call_back_fun {} {}", code, payload);
                });
    return true;
}

} // namespace dl

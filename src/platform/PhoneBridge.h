#pragma once
// The phone side's single entry, present only when the game runs on a phone: a channel, a request and an
// answer that the phone calls exactly once, later, with "1" (done) or "0" (refused or failed) and a payload.
// The desktop has none.
#include <functional>
#include <string>
#include <string_view>

namespace dl {

class PhoneBridge {
public:
    using Answer = std::function<void(const std::string& code, const std::string& payload)>;

    virtual ~PhoneBridge() = default;
    /// `channel` is "Pay", "GameLog", "Stat", "Ads" or "Share"; for "GameLog" `request` carries the batch
    /// text.
    virtual void pay(std::string_view channel, std::string_view request, Answer answer) = 0;
};

} // namespace dl

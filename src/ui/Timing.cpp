/*
 * Keeps a snapshot of the wall clock as calendar fields and epoch seconds. Only init changes it;
 * SaveDate and getTime call init first, so they also alter what a later set hands out.
 */
#include "ui/Timing.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "player/PropManager.h"

#include <cmath>
#include <ctime>

namespace dl {

void Timing::init() {
    const std::time_t now = static_cast<std::time_t>(std::floor(clock_.now()));
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    year = local.tm_year + 1900;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
    time = static_cast<long long>(now);
    logDebug("时间: {} {} {}", year, month, day);
}

void Timing::set(const std::function<void(int, int, int, int, int, int)>& callback) const {
    if (callback)
        callback(year, month, day, hour, minute, second);
}

void Timing::SaveDate(std::string_view key) {
    init();
    if (props_)
        props_->SaveProp_str(
            key, makeList({static_cast<double>(year), static_cast<double>(month), static_cast<double>(day),
                           static_cast<double>(hour), static_cast<double>(minute),
                           static_cast<double>(second), static_cast<double>(time)}));
}

// Returns a pointer to the profile's own value, not a copy, and does not refresh the clock.
const ProfileValue* Timing::getDate(std::string_view key) const {
    return props_ ? &props_->getlistdata_str(key) : nullptr;
}

long long Timing::getTime() {
    init();
    return time;
}

} // namespace dl

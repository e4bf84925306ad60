#pragma once
// The clock widget: the local calendar date and time of the game's wall clock, refreshed on demand, and the
// seconds since the epoch. One a game; every reader sees the latest refresh.
#include "player/ProfileValue.h"

#include <functional>
#include <string_view>

namespace dl {

class PropManager;
class WallClock;

class Timing {
public:
    Timing(const WallClock& clock, PropManager* props = nullptr) : clock_(clock), props_(props) { init(); }

    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    long long time = 0;

    /// Reads the clock again.
    void init();
    /// The fields as they are, not refreshed.
    void set(const std::function<void(int, int, int, int, int, int)>& callback) const;
    /// Saves {year, month, day, hour, minute, second, time} under a profile list key.
    void SaveDate(std::string_view key);
    /// The profile value of `key` (a list as SaveDate wrote it); nothing without a profile.
    const ProfileValue* getDate(std::string_view key) const;
    long long getTime();
    long long getPastTime(long long t) { return getTime() - t; }

private:
    const WallClock& clock_;
    PropManager* props_;
};

} // namespace dl

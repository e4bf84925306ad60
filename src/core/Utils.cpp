/*
 * Splits text, rounds numbers and turns second counts, bytes and colours into text. The two
 * duration formats share one breakdown into days, hours, minutes and seconds, while the two clock
 * formats wrap round at a day or an hour instead.
 */
#include "core/Utils.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace dl::utils {

std::optional<std::vector<std::string>> split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at the same place again and again, and the loop below
    // would never end.
    if (separator.empty())
        return std::nullopt;
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
        pieces.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    // The rest after the last separator, possibly empty: "a,b," split at "," gives "a", "b" and
    // "".
    pieces.emplace_back(text.substr(from));
    return pieces;
}

double getIntPart(double x) {
    return std::trunc(x);
}

double mathRound(double x) {
    double floor = std::floor(x);
    // Unlike std::round, which takes halves away from zero: for -2.5 the floor is -3 and the
    // difference 0.5, so the result is -2.
    return x - floor >= 0.5 ? floor + 1 : floor;
}

namespace {

struct Parts {
    long long days, hours, minutes, seconds;
};

Parts partsOf(double seconds) {
    auto total = static_cast<long long>(getIntPart(seconds));
    // 93784 seconds give 1 day, then 7384 left in the day make 2 hours, 184 left in the hour make
    // 3 minutes, and 4 seconds remain.
    return {total / 86400, total % 86400 / 3600, total % 3600 / 60, total % 60};
}

} // namespace

std::string formatTime(double seconds) {
    auto p = partsOf(seconds);
    // Only leading units are dropped; smaller ones are printed even when zero, so 3600 gives
    // "1小时0分0秒".
    if (p.days > 0)
        return fmt::format("{}天{}小时{}分{}秒", p.days, p.hours, p.minutes, p.seconds);
    if (p.hours > 0)
        return fmt::format("{}小时{}分{}秒", p.hours, p.minutes, p.seconds);
    if (p.minutes > 0)
        return fmt::format("{}分{}秒", p.minutes, p.seconds);
    return fmt::format("{}秒", p.seconds);
}

std::string formatTime2(double seconds) {
    auto p = partsOf(seconds);
    if (p.days > 0)
        return fmt::format("{}天{}:{}:{}", p.days, p.hours, p.minutes, p.seconds);
    if (p.hours > 0)
        return fmt::format("{}:{}:{}", p.hours, p.minutes, p.seconds);
    if (p.minutes > 0)
        return fmt::format("{}:{}", p.minutes, p.seconds);
    return fmt::format("{}", p.seconds);
}

std::string secondTo24TimeStr(std::optional<double> seconds) {
    if (!seconds || *seconds < 0)
        return "0:0:0";
    // Whole days are dropped: 90061 leaves 3661, printed as "1:1:1".
    auto day = static_cast<long long>(std::floor(*seconds)) % 86400;
    return fmt::format("{}:{}:{}", day / 3600, day % 3600 / 60, day % 60);
}

std::string secondTo24TimeStrWith0(std::optional<double> seconds) {
    if (!seconds || *seconds < 0)
        return "00:00";
    // Holds the seconds within the hour, not an hour number: 3725 leaves 125, printed as "02:05".
    auto hour = static_cast<long long>(std::floor(*seconds)) % 3600;
    return fmt::format("{:02}:{:02}", hour / 60, hour % 60);
}

std::string customFormatTime(const std::string& format, std::int64_t time) {
    constexpr std::int64_t kHalfRange = 2147483648;
    // 2147483648 itself is kept as it is; one second more becomes 1.
    if (time > kHalfRange)
        time -= kHalfRange;
    std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&t, &local);
    char out[256];
    std::size_t n = std::strftime(out, sizeof out, format.c_str(), &local);
    return std::string(out, n);
}

std::int64_t byteAt(std::int64_t value, int n) {
    // Each division drops the lowest byte: for 4660 and n = 2, 4660 / 256 is 18, the second byte.
    for (int i = 1; i < n; ++i)
        value /= 256;
    return value % 256;
}

std::int64_t bitAt(double value, int n) {
    // For 6 and n = 2, 6 / 2 is 3, which is odd, so the bit is 1.
    return static_cast<std::int64_t>(std::floor(value / std::pow(2.0, n - 1))) % 2;
}

std::string chineseChars(std::string_view text, int first, int last) {
    auto from = static_cast<std::size_t>(3 * (first - 1));
    auto to = static_cast<std::size_t>(3 * last);
    // A `first` below 1 wraps to a huge offset and ends here too. A `last` beyond the end is cut
    // to the text by substr.
    if (from >= text.size() || to <= from)
        return {};
    return std::string(text.substr(from, to - from));
}

std::string hexToDec(std::optional<std::int64_t> n) {
    if (!n)
        return "00";
    return fmt::format("{:02x}", *n % 256);
}

std::string colorToHex(std::optional<std::int64_t> n) {
    if (!n)
        return "00";
    return fmt::format("{:06x}", *n & 0xffffff);
}

} // namespace dl::utils

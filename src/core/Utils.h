#pragma once
// Small helpers on text, numbers and times: literal splitting, rounding and the game's time formats, and the
// byte, bit and hexadecimal helpers. Stateless.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dl::utils {

/// The pieces between literal occurrences of `separator`, empty pieces kept (always at least one); nothing
/// for an empty separator.
std::optional<std::vector<std::string>> split(std::string_view text, std::string_view separator);

/// Cut towards zero.
double getIntPart(double x);
/// The nearest whole number, a half going upwards: 2.5 gives 3, -2.5 gives -2.
double mathRound(double x);

/// "1天2小时3分4秒", "2小时3分4秒", "3分4秒" or "4秒", by the largest unit present.
std::string formatTime(double seconds);
/// The same split as "1天2:3:4", "2:3:4", "3:4" or "4", without leading zeros.
std::string formatTime2(double seconds);
/// The time of day as "h:m:s" without leading zeros; "0:0:0" for none or a negative value.
std::string secondTo24TimeStr(std::optional<double> seconds);
/// Minutes and seconds within the hour as "mm:ss"; "00:00" for none or a negative value.
std::string secondTo24TimeStrWith0(std::optional<double> seconds);
/// Local date and time by a strftime format; times past 2^31 are taken as counted from 2^31.
std::string customFormatTime(const std::string& format, std::int64_t time);

/// Byte `n` (1 the lowest) and bit `n` (1 the lowest) of a whole number.
std::int64_t byteAt(std::int64_t value, int n);
std::int64_t bitAt(double value, int n);
/// Characters `first` to `last` of a text whose characters all take three bytes.
std::string chineseChars(std::string_view text, int first, int last);
/// The two lowest hexadecimal digits, lowercase; "00" for no number.
std::string hexToDec(std::optional<std::int64_t> n);
/// A 24-bit colour as six lowercase hexadecimal digits; "00" for no number.
std::string colorToHex(std::optional<std::int64_t> n);
/// The signed value of a byte 128 to 255.
inline std::int64_t complementToNum(std::int64_t n) {
    return n - 256;
}

} // namespace dl::utils

/*
 * Fills four 64-bit words from one seed and steps them with shifts, rotations and xors. uniform()
 * and range() both draw from next(), so they share one sequence and the order of calls matters.
 */
#include "platform/Random.h"

#include <stdexcept>
#include <string>

namespace dl {
namespace {

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

} // namespace

void Random::reseed(std::uint64_t seed) {
    // splitmix() moves seed on each time, so the words differ and cannot all be zero, a state
    // next() would never leave.
    for (auto& word : s_)
        word = splitmix(seed);
}

std::uint64_t Random::next() {
    std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::uniform() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

std::int64_t Random::range(std::int64_t low, std::int64_t high) {
    if (low > high)
        throw std::invalid_argument("random range " + std::to_string(low) + ".." + std::to_string(high) +
                                    " is empty");
    std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    // Here span + 1 would wrap to 0 and the modulo below would divide by zero.
    if (span == ~0ull)
        return static_cast<std::int64_t>(next());
    std::uint64_t n = span + 1;
    // Skip the 2^64 mod n lowest values, so that what remains is a whole number of rounds of n.
    std::uint64_t skip = (0 - n) % n;
    std::uint64_t x = next();
    while (x < skip)
        x = next();
    // For 1..6, n is 6 and skip is 4: a draw of 10 gives 1 + 4 = 5.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + x % n);
}

} // namespace dl

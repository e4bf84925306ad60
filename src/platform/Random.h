#pragma once
// A small seeded random generator (xoshiro256**). The same seed gives the same numbers on every machine and
// build; the game keeps separate instances for its rules and for decoration, so that particles never shift a
// battle.
#include <cstdint>

namespace dl {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint64_t next();
    /// In [0, 1), with 53 random bits.
    double uniform();
    /// In [low, high).
    double uniform(double low, double high) { return low + (high - low) * uniform(); }
    /// A whole number in [low, high], both ends included, without bias. Throws std::invalid_argument if low >
    /// high.
    std::int64_t range(std::int64_t low, std::int64_t high);
    /// True with probability p.
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t s_[4];
};

} // namespace dl

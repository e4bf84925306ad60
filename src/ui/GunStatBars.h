#pragma once
// The four statistics of a gun or a tank as bar pairs: each first bar fills a point a frame to the value of
// the current level with a fire riding its edge and fades in as it goes, then its second bar fills to the
// next level's value. One set a window, made once; running it again restarts the first bars from nothing.
#include <array>
#include <memory>

namespace dl {

class Node;
class ParticleFactory;
class ParticleSystem;
class ProgressBar;

class GunStatBars {
public:
    struct Pair {
        std::shared_ptr<ProgressBar> first, second;
    };
    using Row = std::array<double, 6>;

    /// `fireLayer` holds the fires (riding at the first bar's edge, at the second bar's height); null puts
    /// each fire on its first bar. Hidden second bars stay hidden and are not emptied before they fill.
    GunStatBars(ParticleFactory& particles, std::array<Pair, 4> bars, std::shared_ptr<Node> fireLayer,
                bool showSecond);

    /// Empties all eight bars.
    void zero();
    /// Fills statistic i from values i of the two rows.
    void run(const Row& current, const Row& next);
    const Pair& pair(int i) const { return bars_[static_cast<std::size_t>(i)]; }
    ParticleSystem& fire(int i) const { return *fires_[static_cast<std::size_t>(i)]; }

private:
    void fill(int i, double current, double next);
    void placeFire(int i);

    std::array<Pair, 4> bars_;
    std::array<std::shared_ptr<ParticleSystem>, 4> fires_;
    std::shared_ptr<Node> fireLayer_;
    bool showSecond_;
};

} // namespace dl

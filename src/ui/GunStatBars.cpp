/*
 * Animates bars with per-frame updates: run passes each statistic to fill, whose update on the
 * first bar steps it up and, on reaching the value, installs a similar update on the second bar.
 * Each update ends by replacing itself with an empty one. The first bar's update captures this and
 * raw bar pointers, so the object and its bars must outlive a running fill.
 */
#include "ui/GunStatBars.h"

#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/widget/ProgressBar.h"

namespace dl {

namespace {

constexpr const char* kFire = "Particles/fire.plist";
constexpr float kFireScale = 2.1f;
constexpr int kFireZ = 4;
constexpr float kFireRise = 5;
constexpr std::uint8_t kFadeFrom = 120;
constexpr double kFadePointsPerSecond = 60;

} // namespace

GunStatBars::GunStatBars(ParticleFactory& particles, std::array<Pair, 4> bars,
                         std::shared_ptr<Node> fireLayer, bool showSecond)
    : bars_(std::move(bars)), fireLayer_(std::move(fireLayer)), showSecond_(showSecond) {
    for (std::size_t i = 0; i < 4; ++i) {
        auto fire = particles.create(kFire);
        fire->setScale(kFireScale);
        fire->setVisible(false);
        // Without a layer the fire is a child of its bar, and placeFire can then use the bar's own
        // coordinates.
        Node& parent = fireLayer_ ? *fireLayer_ : *bars_[i].first;
        parent.addChild(fire, kFireZ);
        fires_[i] = fire;
        if (!showSecond_ && bars_[i].second)
            bars_[i].second->setVisible(false);
    }
}

void GunStatBars::zero() {
    for (auto& p : bars_) {
        p.first->setPercent(0);
        if (p.second)
            p.second->setPercent(0);
    }
}

void GunStatBars::run(const Row& current, const Row& next) {
    // A row holds six values, but only the first four have bars.
    for (int i = 0; i < 4; ++i)
        fill(i, current[static_cast<std::size_t>(i)], next[static_cast<std::size_t>(i)]);
}

void GunStatBars::placeFire(int i) {
    const auto& bar = *bars_[static_cast<std::size_t>(i)].first;
    auto& fire = *fires_[static_cast<std::size_t>(i)];
    // A bar 200 wide at 45 percent puts the edge at 90.
    const float edge = bar.contentSize().width * static_cast<float>(bar.percent() / 100);
    if (!fireLayer_) {
        fire.setPosition({edge, kFireRise});
        return;
    }
    const Node& level =
        bars_[static_cast<std::size_t>(i)].second ? *bars_[static_cast<std::size_t>(i)].second : bar;
    // The bars and the layer may have different parents, so points go through world space: x comes
    // from the first bar's edge, y from the middle of the second bar, or of the first when there
    // is no second.
    const Vec2 x = fireLayer_->toLocal(bar.toWorld({edge, 0}));
    const Vec2 y = fireLayer_->toLocal(level.toWorld({0, level.contentSize().height / 2}));
    fire.setPosition({x.x, y.y});
}

void GunStatBars::fill(int i, double current, double next) {
    const auto& pair = bars_[static_cast<std::size_t>(i)];
    ProgressBar* first = pair.first.get();
    ProgressBar* second = pair.second.get();
    auto fire = fires_[static_cast<std::size_t>(i)];
    fire->setVisible(true);
    first->setPercent(0);
    // Placed after the bar is emptied, so the fire starts at the left end and not where an earlier
    // run stopped.
    placeFire(i);
    // Stops the fade of an earlier run, which would otherwise compete with the new one.
    first->stopAllActions();
    first->setOpacity(kFadeFrom);
    // The fade lasts as long as the fill does at 60 frames a second: a value of 90 takes 1.5 s.
    first->runAction(act::fadeTo(current / kFadePointsPerSecond, 255));
    const bool reset = showSecond_;
    first->setUpdate([this, i, first, second, fire, current, next, reset](double) {
        // Whole steps, then an exact end: for 2.5 the bar shows 1 and 2, and as 3 is too far it is
        // set to 2.5.
        const double p = first->percent() + 1;
        if (p <= current) {
            first->setPercent(p);
            placeFire(i);
            return;
        }
        fire->setVisible(false);
        first->setPercent(current);
        if (second) {
            if (reset)
                second->setPercent(0);
            second->setUpdate([second, next](double) {
                // Climbs from wherever the bar stands, so one that isn't emptied and is already at
                // or above next is set straight to next.
                const double q = second->percent() + 1;
                if (q > next) {
                    second->setPercent(next);
                    second->setUpdate({});
                    return;
                }
                second->setPercent(q);
            });
        }
        // Must come last, since replacing the running handler may destroy this lambda and its
        // captures.
        first->setUpdate({});
    });
}

} // namespace dl

/*
 * Turns a fraction of time into eased progress and finds a curve by its content-file name. Sine,
 * quad, cubic, expo and back are written as in-curves and mirrored for their out forms, while
 * bounce and elastic are written as out-curves and mirrored back. The in-out forms all join two
 * halves of an in-curve. Nothing here keeps state, and most curves do not clamp t, so a time
 * outside 0..1 runs past the ends.
 */
#include "engine/action/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace dl {
namespace {

constexpr double kPi = std::numbers::pi;
// Sets how far the back curves overshoot: inBack dips to about -0.1 near t = 0.42.
constexpr double kBack = 1.70158;

// Four parabolas with one steepness, each shifted so that neighbours meet at 1. The second spans
// 1/2.75 to 2/2.75 and bottoms out at 0.75 halfway.
double outBounce(double t) {
    if (t < 1 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double outElastic(double t) {
    // The formula misses 1 slightly at the end (about 1.0005 at t = 1), so both ends are returned
    // exactly.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    constexpr double period = 0.3;
    return std::pow(2, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
}

// The in-out form of an in-curve: the in-curve over the first half, its mirror over the second.
template <typename F> double inOut(F in, double t) {
    // Each half runs the curve at double speed and half height: inQuad at 0.75 gives 1 - 0.25 / 2
    // = 0.875.
    return t < 0.5 ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2;
}

double inSine(double t) {
    return 1 - std::cos(t * kPi / 2);
}
double inQuad(double t) {
    return t * t;
}
double inCubic(double t) {
    return t * t * t;
}
double inExpo(double t) {
    // Without the test the curve would start at 2^-10, not at 0.
    return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
}
double inBack(double t) {
    return t * t * ((kBack + 1) * t - kBack);
}
double inElastic(double t) {
    return 1 - outElastic(1 - t);
}
double inBounce(double t) {
    return 1 - outBounce(1 - t);
}

} // namespace

double applyEase(Ease ease, double t) {
    // Mirrors an in-curve in time and value: inQuad at 0.25 becomes 1 - 0.5625 = 0.4375.
    auto out = [t](double (*in)(double)) { return 1 - in(1 - t); };
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return inSine(t);
    case Ease::OutSine:
        return out(inSine);
    case Ease::InOutSine:
        return inOut(inSine, t);
    case Ease::InQuad:
        return inQuad(t);
    case Ease::OutQuad:
        return out(inQuad);
    case Ease::InOutQuad:
        return inOut(inQuad, t);
    case Ease::InCubic:
        return inCubic(t);
    case Ease::OutCubic:
        return out(inCubic);
    case Ease::InOutCubic:
        return inOut(inCubic, t);
    case Ease::InExpo:
        return t >= 1 ? 1 : inExpo(t);
    case Ease::OutExpo:
        return t >= 1 ? 1 : out(inExpo);
    case Ease::InOutExpo:
        return t <= 0 || t >= 1 ? (t <= 0 ? 0 : 1) : inOut(inExpo, t);
    case Ease::InBack:
        return inBack(t);
    case Ease::OutBack:
        return out(inBack);
    case Ease::InOutBack:
        return inOut(inBack, t);
    case Ease::InElastic:
        return inElastic(t);
    case Ease::OutElastic:
        return outElastic(t);
    case Ease::InOutElastic:
        return inOut(inElastic, t);
    case Ease::InBounce:
        return inBounce(t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::InOutBounce:
        return inOut(inBounce, t);
    case Ease::Step:
        return t >= 1 ? 1 : 0;
    }
    // Reached only by a value outside the enumerators, which then behaves as linear.
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    // Keep the size equal to the number of entries: too small fails to compile, too large adds
    // blank pairs that an empty name would match.
    static constexpr std::array<std::pair<std::string_view, Ease>, 23> kNames{{
        {"linear", Ease::Linear},
        {"inSine", Ease::InSine},
        {"outSine", Ease::OutSine},
        {"inOutSine", Ease::InOutSine},
        {"inQuad", Ease::InQuad},
        {"outQuad", Ease::OutQuad},
        {"inOutQuad", Ease::InOutQuad},
        {"inCubic", Ease::InCubic},
        {"outCubic", Ease::OutCubic},
        {"inOutCubic", Ease::InOutCubic},
        {"inExpo", Ease::InExpo},
        {"outExpo", Ease::OutExpo},
        {"inOutExpo", Ease::InOutExpo},
        {"inBack", Ease::InBack},
        {"outBack", Ease::OutBack},
        {"inOutBack", Ease::InOutBack},
        {"inElastic", Ease::InElastic},
        {"outElastic", Ease::OutElastic},
        {"inOutElastic", Ease::InOutElastic},
        {"inBounce", Ease::InBounce},
        {"outBounce", Ease::OutBounce},
        {"inOutBounce", Ease::InOutBounce},
        {"step", Ease::Step},
    }};
    for (const auto& [key, ease] : kNames) {
        if (key == name) {
            return ease;
        }
    }
    return std::nullopt;
}

} // namespace dl

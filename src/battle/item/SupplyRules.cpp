/*
 * Computes movement, hits, yields and slowing from its arguments alone; legStep gives a leg's step
 * once, and advanceLeg applies it until it returns true.
 */
#include "battle/item/SupplyRules.h"

#include <algorithm>
#include <cmath>

namespace dl {

double stepToward(double current, double step, double target) {
    if (current == target)
        return target;
    const double c = std::abs(current), t = std::abs(target), d = std::abs(step);
    // With step 3 and target 100, 95 becomes exactly 100, as advanceLeg's equality test needs,
    // while 90 becomes 93.
    if (c > t - 2 * d && c < t + 2 * d)
        return target;
    return current + step;
}

FlightState legStep(const FlightState& from, const FlightState& to, double speed) {
    const double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z, dh = to.h - from.h;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz + dh * dh);
    if (length == 0)
        return {0, 0, 0, 0, from.s};
    // A leg of 30 in x and 40 in h has length 50; speed 5 and factor 1 give steps of 3 and 4.
    const double k = speed * from.s / length;
    return {dx * k, dy * k, dz * k, dh * k, from.s};
}

bool advanceLeg(FlightState& current, const FlightState& step, const FlightState& target) {
    current.x = stepToward(current.x, step.x, target.x);
    current.y = stepToward(current.y, step.y, target.y);
    current.z = stepToward(current.z, step.z, target.z);
    current.h = stepToward(current.h, step.h, target.h);
    return current.x == target.x && current.y == target.y && current.z == target.z && current.h == target.h;
}

BoxHit boxHit(const Polygon* crate, Point crateLocal, const Polygon* parachute, Point parachuteLocal) {
    if (crate && polygonContains(*crate, crateLocal))
        return BoxHit::Crate;
    if (parachute && polygonContains(*parachute, parachuteLocal))
        return BoxHit::Parachute;
    return BoxHit::None;
}

const YieldRow* yieldRowFor(const std::vector<YieldRow>& rows, int roll) {
    // Rows must be in rising order: with thresholds 30 and 100, roll 31 takes the second and 101
    // none.
    auto it = std::find_if(rows.begin(), rows.end(), [&](const YieldRow& r) { return r.threshold >= roll; });
    return it == rows.end() ? nullptr : &*it;
}

double slowedTrainSpeed(double factor, int cars) {
    if (cars <= 0)
        return factor;
    // With two cars and a factor of 1, the first break gives 0.5 and the second stays there
    // instead of 0.25.
    const double floor = 1.0 / cars;
    return std::max(factor - factor / cars, floor);
}

} // namespace dl

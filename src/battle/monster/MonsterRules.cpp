/*
 * Works out the monsters' paths, scales, chances and payouts from plain values and a random source
 * passed in. The one thing remembered between calls is the step counter of DamagePayout.
 */
#include "battle/monster/MonsterRules.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dl {

std::int64_t rollBetween(Random& random, std::int64_t a, std::int64_t b) {
    return random.range(std::min(a, b), std::max(a, b));
}

bool rollChance(Random& random, double chance) {
    // Both ends count, so a chance of 0.5 is met by the 51 draws from 0 to 50.
    return static_cast<double>(random.range(0, 100)) / 100.0 <= chance;
}

double depthScale(ScaleRow from, ScaleRow to, double y) {
    // Equal heights would divide by zero below.
    if (from.y == to.y)
        return to.s;
    // With rows 800 at 0.2 and 400 at 1, y = 600 gives 0.8 * 200 / 400 + 0.2 = 0.6.
    return (to.s - from.s) * (from.y - y) / (from.y - to.y) + from.s;
}

std::vector<Point> walkPath(Point start, Point attack, double amplitude, bool teleporter, Random& random) {
    std::vector<Point> path{start};
    const double dx = start.x - attack.x, dy = start.y - attack.y;
    const double step = teleporter ? 100 : 20;
    const int n = static_cast<int>(std::floor(dy / step));
    for (int i = 1; i <= n; ++i) {
        // For dy = 60 and step 20, n is 3 and f runs 1/8, 1/4, 1/2. A dy below one step leaves
        // just the two end points.
        const double f = std::ldexp(1.0, -(n + 1 - i));
        if (amplitude <= 0) {
            path.push_back({start.x - dx * f, start.y - dy * f});
            continue;
        }
        double sign = random.range(0, 1) == 0 ? 1 : -1;
        if (i % 2 == 0)
            sign = -sign;
        Point p{start.x - dx * f + sign * amplitude * f, start.y - dy * f};
        path.push_back(p);
        if (!teleporter)
            path.push_back({p.x, p.y - 0.2 * dy * f});
    }
    path.push_back(attack);
    return path;
}

bool rollCritical(Random& random, std::optional<double> crit) {
    return crit && rollChance(random, *crit);
}

bool DamagePayout::payoutDue(double maxBlood, double blood, double bloodPerPayout) {
    // With 100 blood and 20 a payout, a drop to 50 gives 2.5: this call and the next pay, the
    // third doesn't.
    if (bloodPerPayout <= 0 || (maxBlood - blood) / bloodPerPayout < next_)
        return false;
    ++next_;
    return true;
}

std::vector<std::size_t> drawRingPlaces(std::size_t candidates, int count, Random& random) {
    std::vector<std::size_t> left(candidates);
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::size_t> drawn;
    while (!left.empty()) {
        auto k = static_cast<std::size_t>(random.range(0, static_cast<std::int64_t>(left.size()) - 1));
        drawn.push_back(left[k]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // A negative count picks nothing; one above the candidates returns them all.
    drawn.resize(std::min(drawn.size(), static_cast<std::size_t>(std::max(count, 0))));
    return drawn;
}

Point diveTarget(Point birth, Point attack, int drop) {
    const double y = attack.y - drop;
    // A vertical flight would divide by zero below.
    if (birth.x == attack.x)
        return {attack.x, y};
    return {attack.x - (birth.y - attack.y) / (birth.x - attack.x) * (attack.y - y), y};
}

} // namespace dl

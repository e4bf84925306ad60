#pragma once
// The arithmetic of the ground and flying monsters, apart from any node: the depth line, the walking path,
// the critical roll, the teleporter's damage payouts, the ring draw and the bird's dive. Random draws are
// whole numbers with both ends included; a range may come reversed.
#include "data/MonsterTables.h"
#include "data/Types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace dl {

class Random;

/// A whole number between `a` and `b`, both included, whichever is the smaller.
std::int64_t rollBetween(Random& random, std::int64_t a, std::int64_t b);

/// A chance met when a draw in [0, 100] divided by 100 is at most `chance`.
bool rollChance(Random& random, double chance);

/// One end of a depth line: a height and the scale drawn there.
struct ScaleRow {
    double y = 0;
    double s = 0;
};

/// The scale at height `y` on the straight line through two rows, extended beyond them. Two rows at one
/// height give no line: the scale is then the `to` row's.
double depthScale(ScaleRow from, ScaleRow to, double y);

/// The walk from the walk-start point `start` to the attack position `attack`: the start, points whose
/// distance from it doubles at each step (zig-zagging by `amplitude` when it is above 0), then the attack
/// position. A teleporter steps in 100s and has no straight-ahead points.
std::vector<Point> walkPath(Point start, Point attack, double amplitude, bool teleporter, Random& random);

/// A critical hit, for a weapon that has a critical chance.
bool rollCritical(Random& random, std::optional<double> crit);

/// The gold a teleporter pays as it loses blood: a payout for every `bloodPerPayout` of damage taken, at
/// most one a hurt, so a hit that passes several steps at once leaves the rest to the hurts after it.
class DamagePayout {
public:
    /// Whether this hurt pays, with the damage taken so far; never when the record pays for no damage.
    bool payoutDue(double maxBlood, double blood, double bloodPerPayout);

private:
    int next_ = 1;
};

/// Picks `count` of `candidates` places at random, each at most once, in the order drawn.
std::vector<std::size_t> drawRingPlaces(std::size_t candidates, int count, Random& random);

/// Where a diving bird ends: a little below its attack position, sideways along its line of flight. A bird
/// that flew straight down keeps its x.
Point diveTarget(Point birth, Point attack, int drop);

} // namespace dl

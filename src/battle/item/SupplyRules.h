#pragma once
// The arithmetic of the moving supplies, apart from any node: the drifting box's four-component steps, its
// crate-or-parachute hit, the truck's yield rows and the train's slowing as its cars break.
#include "data/HitTests.h"
#include "data/SceneObjectTables.h"

#include <optional>
#include <vector>

namespace dl {

/// Where a box is on its flight: ground point, draw order, height above the ground, and the speed factor of
/// the leg that starts there.
struct FlightState {
    double x = 0, y = 0, z = 0, h = 0, s = 0;
};

/// One component one step on: it snaps onto the target when within two steps of it.
double stepToward(double current, double step, double target);

/// The per-frame step of the leg from `from` to `to`, covering `speed` times the leg's speed factor in
/// four-component distance a frame. A leg of length 0 takes no step.
FlightState legStep(const FlightState& from, const FlightState& to, double speed);

/// Moves `current` one step; true when every component has arrived.
bool advanceLeg(FlightState& current, const FlightState& step, const FlightState& target);

/// What a point on a floating box hits. A point inside the crate's outline is a crate hit, also where the
/// parachute overlaps the crate.
enum class BoxHit { None, Crate, Parachute };
BoxHit boxHit(const Polygon* crate, Point crateLocal, const Polygon* parachute, Point parachuteLocal);

/// The first row whose threshold is at least `roll`; none when no row qualifies.
const YieldRow* yieldRowFor(const std::vector<YieldRow>& rows, int roll);

/// The train's speed factor as its cars break: each break takes a share of the factor, never below one car's.
double slowedTrainSpeed(double factor, int cars);

} // namespace dl

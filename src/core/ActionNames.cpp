/*
 * Maps battle states to armature movement names and vectors to one of eight directions.
 * movementFor looks only at the state; calDirection hands the tile difference of two points to
 * directionOf, which picks the sector its angle falls in.
 */
#include "core/ActionNames.h"

#include "core/GameUtils.h"

#include <cmath>
#include <numbers>

namespace dl {

// Rows must stay in the order of the Direction numbers. Right-hand rows have reverse -1 and their
// left-hand twins 1, so Right (3) and Left (7) share the name "right" and differ by that sign.
const std::array<DirectionInfo, 9> kDirections{{{0, 0, 0, ""},
                                                {0, -1, 1, "down"},
                                                {1, -1, -1, "rightup"},
                                                {1, 0, -1, "right"},
                                                {1, 1, -1, "rightdown"},
                                                {0, 1, 1, "up"},
                                                {-1, 1, 1, "rightdown"},
                                                {-1, 0, 1, "right"},
                                                {-1, -1, 1, "rightup"}}};

std::string_view movementFor(EntityState state, Direction) {
    switch (state) {
    case EntityState::Stand:
    case EntityState::Garb:
    case EntityState::Walk:
        return "Walk_action";
    case EntityState::BeAttacked:
        return "beattacked";
    case EntityState::Die1:
        return "Death_action1";
    case EntityState::Die2:
        return "Death_action2";
    case EntityState::Sit:
        return "sit";
    case EntityState::Attack:
        return "Attack_action";
    case EntityState::Attack1:
        return "Attack_action1";
    case EntityState::Attack2:
        return "Attack_action2";
    case EntityState::Attack3:
        return "Attack_action3";
    case EntityState::Attack4:
        return "Attack_action4";
    case EntityState::Roll:
        return "roll";
    case EntityState::Jump:
        return "Jump_action";
    case EntityState::Hurt1:
        return "Hurt_action1";
    case EntityState::Hurt2:
        return "Hurt_action2";
    }
    return "Walk_action";
}

// Sectors are 45 degrees wide and centred on the axes and diagonals: (1, 1) has the angle 2s,
// between s and 3s, so it is RightUp. A zero vector has angle 0 and counts as Right.
Direction directionOf(double dx, double dy) {
    const double a = std::atan2(dy, dx);
    const double s = std::numbers::pi / 8;
    auto between = [a](double low, double high) { return low < a && a < high; };
    if (between(-5 * s, -3 * s))
        return Direction::Down;
    if (between(-3 * s, -s))
        return Direction::RightDown;
    if (between(-s, s))
        return Direction::Right;
    if (between(s, 3 * s))
        return Direction::RightUp;
    if (between(3 * s, 5 * s))
        return Direction::Up;
    if (between(5 * s, 7 * s))
        return Direction::LeftUp;
    // Left straddles the jump of atan2 between pi and -pi, so it is two half sectors joined by
    // "or", which between() cannot express.
    if (a > 7 * s || a < -7 * s)
        return Direction::Left;
    if (between(-7 * s, -5 * s))
        return Direction::LeftDown;
    return Direction::Down; // exactly on a border
}

Direction calDirection(double x1, double y1, double x2, double y2) {
    using namespace gameutils;
    // Two points on the same tile give (0, 0), hence Right.
    return directionOf(xPosToTile(x2) - xPosToTile(x1), yPosToTile(y2) - yPosToTile(y1));
}

} // namespace dl

#pragma once
// The armature movement a battle entity plays in each state, and the eight directions a movement vector is
// turned into (judged on the tile grid).
#include <array>
#include <string_view>

namespace dl {

enum class EntityState {
    Stand,
    Garb,
    Walk,
    BeAttacked,
    Die1,
    Die2,
    Sit,
    Attack,
    Attack1,
    Attack2,
    Attack3,
    Attack4,
    Roll,
    Jump,
    Hurt1,
    Hurt2
};

/// 1 down, 2 right-up, 3 right, 4 right-down, 5 up, 6 left-down, 7 left, 8 left-up (y grows upwards).
enum class Direction { Down = 1, RightUp, Right, RightDown, Up, LeftDown, Left, LeftUp };

/// The movement of a state, whatever the direction.
std::string_view movementFor(EntityState state, Direction direction = Direction::Down);
/// The direction of a vector.
Direction directionOf(double dx, double dy);
/// The direction from one point to another, by the difference of their tiles.
Direction calDirection(double x1, double y1, double x2, double y2);

/// Step, mirror sign and name of each direction, by direction number 1 to 8 (index 0 unused). The left-hand
/// directions carry the names of their mirror images.
struct DirectionInfo {
    int stepX, stepY;
    int reverse;
    std::string_view name;
};
extern const std::array<DirectionInfo, 9> kDirections;

} // namespace dl

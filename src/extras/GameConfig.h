#pragma once
// Game-wide enumerations and mode flags that nothing reads. Each enumeration owns a block of sixteen values:
// value = 16 x block + member number, members counted from 1.
namespace dl::gameconfig {

inline bool EditModel = false;
inline bool TestModel = false;

enum class bullet_state { die = 1, normal, track };
enum class pfighter_state { speed = 17, speed_reducer };
enum class enemy_state { live = 33, die, dispose };
enum class enemy_type { wingman = 49 };
enum class wepon_belong { player = 65, enemy };
enum class fighter_type { player = 81, enemy };
enum class broke_type { dapo = 97, hit };
enum class skill_state { live = 113, die };

} // namespace dl::gameconfig

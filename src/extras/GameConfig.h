#pragma once
// Game-wide enumerations and mode flags that nothing reads. Each enumeration owns a block of sixteen values:
// value = 16 x block + member number, members counted from 1.
namespace dl::gameconfig {

inline bool editMode = false;
inline bool testMode = false;

enum class BulletState { Die = 1, Normal, Track };
enum class FighterState { Speed = 17, SpeedReducer };
enum class EnemyState { Live = 33, Die, Dispose };
enum class EnemyType { Wingman = 49 };
enum class WeaponBelong { Player = 65, Enemy };
enum class FighterType { Player = 81, Enemy };
enum class BrokeType { Break = 97, Hit };
enum class SkillState { Live = 113, Die };

} // namespace dl::gameconfig

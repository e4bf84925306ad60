#pragma once
// The battle controller: the rules of a stage while the scene shows the map and ticks the clock. One object
// to its callers, split inside by job into parts it owns: spawning, weapons, shots, combo and aim, rewards.
// Every stage re-initialises it; outside a battle pause and resume do nothing.
#include "battle/ArmatureManager.h"
#include "battle/BattleDisplay.h"
#include "battle/controller/BattleRewards.h"
#include "battle/controller/CombatFeedback.h"
#include "battle/controller/ShotResolver.h"
#include "battle/controller/WaveSpawner.h"
#include "battle/controller/WeaponRack.h"
#include "core/Timer.h"
#include "player/PlayManager.h"

#include <memory>
#include <optional>

namespace dl {

class GameFireSence;
class PropManager;
enum class StageKind;

class GameSenceManager {
public:
    GameSenceManager(BattleContext& context, ArmatureManager& registry, GameFireSence& scene,
                     PropManager& props, PlayManager& play, std::shared_ptr<Node> modelLayer,
                     std::shared_ptr<Node> effectLayer);
    ~GameSenceManager();
    GameSenceManager(const GameSenceManager&) = delete;
    GameSenceManager& operator=(const GameSenceManager&) = delete;

    /// The heads-up display; null puts back the silent default.
    void setDisplay(BattleDisplay* display) { display_ = display ? display : &silent_; }
    BattleDisplay& display() { return *display_; }
    /// The windows the battle opens; null puts back the default, which has none.
    void setWindows(BattleWindows* windows) { windows_ = windows ? windows : &noWindows_; }
    BattleWindows& windows() { return *windows_; }

    /// Resets everything for stage `stage` played on map layer `sence`.
    void init(int stage, std::shared_ptr<Node> sence, StageKind kind);

    // Spawning.
    void manager_monster(const WaveEntry& wave) { spawner_.manager_monster(wave); }
    std::shared_ptr<BattleEntity> Create_monster(int id, int birthKind, const SpawnPointEntry* entry) {
        return spawner_.Create_monster(id, birthKind, entry);
    }
    void createBirdInPoint(Point at) { spawner_.createBirdInPoint(at); }
    std::shared_ptr<BattleEntity> monster_Projectile(const std::shared_ptr<BattleEntity>& thrower,
                                                     EntityType type, Point at,
                                                     std::optional<int> direction) {
        return spawner_.monster_Projectile(thrower, type, at, direction);
    }
    void create_GO_Tip(Point at, int kind, double scaleX, double scaleY);
    /// A due new-monster tip: the introduction window with the monster's id.
    void showIntroduction(int monster);
    /// After an endless map change: the battle waits paused behind the prize wheel.
    void openPrizeWheel();

    // Pause and resume.
    void gamePuse();
    void gameContinue();
    void ZombiePausefun();
    void ZombieContinuefun();
    void ZombieQTEStart();
    void ZombieQTEStop();
    /// Bumps on every pause: a resume promised by one pause checks no other came after it.
    unsigned pauseCount() const { return pauseCount_; }

    void UpdataUIdata();
    void gameFinish(int result);
    void gameOut(int result);
    void gameOutHome();

    // Parts.
    WeaponRack& weapons() { return weapons_; }
    ShotResolver& shots() { return shots_; }
    CombatFeedback& combat() { return combat_; }
    BattleRewards& rewards() { return rewards_; }
    WaveSpawner& spawner() { return spawner_; }

    // Shortcuts the entities and the display use.
    Hero* get_hero() { return weapons_.get_hero(); }
    const BoostSwitches& getProp() const { return Prop; }
    BoostSwitches& getProp() { return Prop; }
    double getComboHarm() const { return combat_.combo_harm; }
    void comboEff() { combat_.comboEff(); }
    void Attack_hero(double harm, const std::string& attackEffect = {}) {
        combat_.Attack_hero(harm, attackEffect);
    }
    void Destroy_monster_reward(double gold, double exp, double third = 0,
                                std::optional<double> diamonds = {}) {
        rewards_.Destroy_monster_reward(gold, exp, third, diamonds);
    }
    int get_destroy_monster_num() const { return rewards_.destroy_monster_num; }
    void set_destroy_monster_num(int n) { rewards_.destroy_monster_num = n; }
    int get_destroy_boss_num() const { return rewards_.destroy_boss_num; }
    void waringEff(const std::string& sound) { combat_.waringEff(sound); }
    void remove_AllfireEff() { shots_.remove_AllfireEff(); }

    ArmatureManager& registry() { return registry_; }
    GameFireSence& scene() { return scene_; }
    BattleContext& context() { return context_; }
    PropManager& props() { return props_; }
    Random& rules() { return context_.rules; }
    const std::shared_ptr<Node>& sence() const { return sence_; }
    const std::shared_ptr<Node>& modelLayer() const { return modelLayer_; }
    const std::shared_ptr<Node>& effectLayer() const { return effectLayer_; }
    const StageRecord* m_fuben() const { return m_fuben_; }

    int fubenID = 0;
    int fuben_Type = 1;
    BoostSwitches Prop;
    bool bGame = false;
    bool isFinish = false;
    bool isPaues = false;
    bool QTEing = false;
    bool isShowFlyObjTips = false;

private:
    void startTimers();
    void stopTimers();
    /// What both ways out of a stage tear down.
    void clearBattle();

    BattleContext& context_;
    ArmatureManager& registry_;
    GameFireSence& scene_;
    PropManager& props_;
    PlayManager& play_;
    BattleWindows noWindows_;
    BattleWindows* windows_ = &noWindows_;
    BattleDisplay silent_;
    BattleDisplay* display_ = &silent_;
    std::shared_ptr<Node> modelLayer_, effectLayer_, sence_;
    const StageRecord* m_fuben_ = nullptr;
    unsigned pauseCount_ = 0;
    Timer comboTimer_, displayTimer_;

    WaveSpawner spawner_;
    WeaponRack weapons_;
    ShotResolver shots_;
    CombatFeedback combat_;
    BattleRewards rewards_;
};

} // namespace dl

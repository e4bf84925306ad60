#pragma once
// A ground monster: walkers, the teleporter, the patroller and both bosses. It is born (from the ground, a
// manhole, the sky or simply fading in), walks its zig-zag path in the bursts of its gait, attacks the player
// on a timer, takes shots on its body, head and helmet, burns, dies and pays; a boss also runs its ring phase
// and, for the cannon boss, its cycle of sitting, summoning, leaping and firing.
#include "battle/FieldEntity.h"
#include "battle/monster/MonsterRules.h"
#include "data/LevelTables.h"
#include "data/MapTables.h"
#include "data/MonsterTables.h"
#include "data/StageTables.h"
#include "platform/AudioDevice.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace dl {

class RingTarget;

/// How a monster enters the field.
enum class BirthType { FadeIn = 0, Ground = 1, Manhole = 2, Sky = 3 };

class Zombie : public FieldEntity {
public:
    Zombie(EntityHost& host, BurnTuning burn) : FieldEntity(host), burn_(burn) {}
    ~Zombie() override;

    /// Places the monster at its spawn point and picks its attack position on `line`; the birth type and
    /// drop height come with the creation properties.
    void setInfo(const SpawnSet& spawn, const AttackLine& line) override;
    /// The map's patrol paths; a patroller starts at the first one's first point.
    void setInfo2(const std::vector<SpawnSet>& patrols) override;
    void borthAction() override;
    /// Takes the record, builds the walking path (or starts the cannon boss's cycle) and marks a boss.
    void setTypeID(int id) override;

    double fullBlood() const override { return record_ ? record_->blood : 0; }
    double fullHelmetBlood() const override { return record_ ? record_->helmetBlood() : 0; }
    std::optional<double> helmetBlood() const override {
        return helmet_ ? std::optional<double>(helmetBlood_) : std::nullopt;
    }
    bool haveDeBuff() const override { return haveDeBuff_; }
    bool isBeShoot(Point mapPoint) override;
    void pause() override;
    bool isBeShootHead(Point mapPoint) override;
    void Hurt(const HurtCall& hurt) override;
    void Continue() override;
    bool canCatchFire() const override { return blood() > 0 && !haveDeBuff_; }
    void OpenDebuff() override;
    bool isZombie() const override { return true; }
    void ringPhaseStarted() override;
    void ringPhaseEnded() override;

    void Attack();
    void Death(int kind);
    void FrameEvent(const std::string& name);
    void FrameEvent2(const std::string& name);
    void boomBackBorth();

    // Read by the battle and by tests.
    const MonsterRecord& record() const { return *record_; }
    const std::string& stateName() const { return FieldEntity::stateName(); }
    std::optional<int> frame() const { return frame_; }
    const std::deque<Point>& movePath() const { return movePath_; }
    Point attackPosition() const { return attackPosition_; }
    bool helmetOn() const { return helmet_ != nullptr; }
    bool burning() const { return haveDeBuff_; }
    bool attackTimerRunning() const { return attackTimer_ && !attackTimer_->isIdle(); }
    bool isBorn() const { return !borthing_; }
    bool holding() const { return bortBackhing_; }
    const std::vector<std::shared_ptr<RingTarget>>& rings() const { return rings_; }
    double depthScaleAt(double y) const { return depthScale(borthScale_, attackScale_, y); }
    /// The map point at the centre of the head on the frame shown; none on a frame without a head shape.
    std::optional<Point> headCentre() const;

protected:
    void enter() override;
    void leave() override;
    void stateChanged() override;
    std::string helmetMovement(const std::string& movement) const;

private:
    void update();
    void startAttackTimer();
    void stopAttackTimer();
    void flashMove();
    void updateTint();
    /// Whether the armature has named a frame yet; before that no shape is tested, and the log says so.
    bool hasFrameEvent() const;
    void nudge();
    void enterHurt(const char* state);
    void showEffect(const std::string& name, Point local, double scale, double frameTime, int z);
    void flyCoins(int count, bool scatterY);
    void floatPicture(const std::string& picture, Point at);
    void dropItem();
    void burnTick();
    void endBurning();
    void payTeleporterGold();
    void dieWithSound(int kind);
    void removeHelmet();
    void helmetDeath();
    void backOff();

    // Ring phase.
    bool checkQTE(const std::string& name);
    void callQTE(std::size_t row);
    void QTEOver();
    int shootQTE(Point local);
    int shootQTE2(Point local);
    void endRingPhase();
    void ringHurt(const HurtCall& hurt);
    void ringWon(const HurtCall& hurt, Point local);
    /// A boss hurt out of its attack: the retreating boss backs off, the cannon boss goes home.
    void breakOffAttack();

    // The cannon boss's cycle.
    void cannonSit();
    void cannonSummon();
    void cannonLeapIn();
    void cannonLand();
    void cannonLeapHome();
    void cannonFire();
    void after(double seconds, void (Zombie::*step)());

    const MonsterRecord* record_ = nullptr;
    MonsterShapes shapes_;
    BurnTuning burn_;
    BirthType birth_ = BirthType::FadeIn;
    double dropHeight_ = 640;
    SpawnSet spawn_;
    std::optional<SpawnSet> patrol_;
    Point attackPosition_;
    ScaleRow borthScale_, attackScale_;
    std::deque<Point> movePath_;
    std::optional<std::string> eventID_;
    std::optional<int> frame_;
    double helmetBlood_ = 0;
    int helmetLevel_ = 0;
    int deathKind_ = 1;
    int hitCount_ = 0;
    bool borthing_ = false;
    bool bortBackhing_ = false;
    bool flashing_ = false;
    bool isPause_ = false;
    bool haveDeBuff_ = false;
    int deBuffTime_ = 0;
    int burnCounter_ = 0;
    DamagePayout payout_;

    Timer* updateTimer_ = nullptr;
    Timer* tintTimer_ = nullptr;
    Timer* attackTimer_ = nullptr;
    Timer* burnTimer_ = nullptr;
    Timer* teleportTimer_ = nullptr;
    std::shared_ptr<Armature> helmet_;
    std::shared_ptr<Node> shadow_;
    std::shared_ptr<Armature> birthEffect_, teleportEffect_, flame_, bossEffect_, fireCannon_, iceCannon_;
    std::shared_ptr<Node> bossMarker_;
    std::vector<std::shared_ptr<RingTarget>> rings_;
    bool ownsRingPhase_ = false;
    int ringsRunOut_ = 0;
    int ringsShot_ = 0;
    SoundHandle beep_ = 0;
};

} // namespace dl

/*
 * Plays one ring as a child armature of the boss and lets the armature's own frame events drive
 * it: when the appearing movement ends, the closing one starts at speed_, and its end reports back
 * and removes the ring. Hit tests answer no before place() has run and after stop().
 */
#include "battle/monster/RingTarget.h"
#include "battle/BattleArt.h"

#include "battle/FieldEntity.h"
#include "engine/armature/Armature.h"

namespace dl {

RingTarget::RingTarget(Engine& engine, Armature& boss, double speed, std::function<void()> ranOut)
    : bossOrigin_(boss.origin()), armature_(makeArmature(engine, "xh_zhunxing")), ranOut_(std::move(ranOut)),
      speed_(speed) {
    boss.addChild(armature_, 100);
    armature_->animation().setFrameEventCallFunc(
        [this](Bone*, const std::string& name, int, int) { frameEvent(name); });
    playIfDrawn(*armature_, "zhunxing_1");
}

RingTarget::~RingTarget() {
    stop();
}

void RingTarget::place(Point centre, double size, double scale) {
    centre_ = centre;
    size_ = size;
    scale_ = scale;
    placed_ = true;
    if (armature_) {
        armature_->setPosition(bossOrigin_.x + static_cast<float>(centre.x),
                               bossOrigin_.y + static_cast<float>(centre.y));
        armature_->setScale(static_cast<float>(scale));
    }
}

bool RingTarget::covers(Point local, double margin) const {
    if (killed_ || !placed_)
        return false;
    // With size 40, scale 0.5 and margin 5 the radius is 25, so a point 15 across and 20 up lies
    // on the edge and counts.
    const double dx = local.x - centre_.x, dy = local.y - centre_.y, r = size_ * scale_ + margin;
    return dx * dx + dy * dy <= r * r;
}

void RingTarget::frameEvent(const std::string& name) {
    if (name == "zhunxing_1_end") {
        armature_->animation().setSpeedScale(speed_);
        playIfDrawn(*armature_, "zhunxing_4");
    } else if (name == "zhunxing_4_end") {
        // The call may lead back into stop(), which clears ranOut_, so a copy is what runs.
        auto ranOut = ranOut_;
        if (ranOut)
            ranOut();
        stop();
    }
}

void RingTarget::stop() {
    killed_ = true;
    ranOut_ = nullptr;
    if (!armature_)
        return;
    // The handler holds a bare this and must not outlast the ring.
    armature_->animation().setFrameEventCallFunc({});
    armature_->animation().pause();
    armature_->removeFromParent();
    armature_.reset();
}

void RingTarget::pause() {
    if (armature_)
        armature_->animation().pause();
}

void RingTarget::resume() {
    if (armature_)
        armature_->animation().resume();
}

} // namespace dl

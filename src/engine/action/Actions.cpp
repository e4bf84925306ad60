/*
 * Carries out the actions that change nodes, and the composites that combine them. A timed action
 * typically records the node's state in start() and computes the state for a fraction of the way
 * in update(), so start() must come first. Wrappers and composites drive their parts through the
 * same interface: Eased and Reversed remap the fraction, while Sequence, Spawn, Repeat and Speed
 * pass on time and collect what is left over. Callbacks may stop a composite in the middle of a
 * step, so those that loop check for it after stepping a part. The builders at the end only
 * construct these objects.
 */
#include "engine/action/Actions.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dl {
namespace {

float lerp(float a, float b, double t) {
    return static_cast<float>(a + (b - a) * t);
}

// Rounds and clamps, since an easing may pass fractions outside 0..1: from 0 to 255 at 1.2 gives
// 306, stored as 255 instead of wrapping round.
std::uint8_t lerpByte(int a, int b, double t) {
    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(a + (b - a) * t), 0, 255));
}

Vec2 cubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double t) {
    const double u = 1 - t;
    auto axis = [&](float a, float b, float c, float d) {
        return static_cast<float>(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

// Height of a parabola that is 0 at both ends of a jump and `height` in its middle. With two
// jumps, t = 0.25 gives phase 0.5 and so the full height.
float arc(float height, int jumps, double t) {
    const double phase = std::fmod(t * jumps, 1.0);
    // The last frame lands exactly, not at the top of a new arc.
    if (t >= 1) {
        return 0;
    }
    return static_cast<float>(height * 4 * phase * (1 - phase));
}

} // namespace

void MoveTo::start(Node& target) {
    TimedAction::start(target);
    // Read at start and not at construction, so in a sequence the move begins where the part
    // before it left the node.
    from_ = target.position();
}

void MoveTo::update(double t) {
    target_->setPosition(from_ + (to_ - from_) * static_cast<float>(t));
}

void MoveBy::start(Node& target) {
    TimedAction::start(target);
    start_ = last_ = target.position();
}

// With a delta of 100 from 0, the node stands at 50 at half way. If something else pushes it to
// 60, the start shifts to 10 and the move ends at 110. Two such moves running together add up for
// the same reason.
void MoveBy::update(double t) {
    // Whatever moved the node since our last step moves our path too.
    start_ += target_->position() - last_;
    last_ = start_ + offsetAt(t);
    target_->setPosition(last_);
}

Vec2 JumpBy::offsetAt(double t) const {
    Vec2 offset = delta_ * static_cast<float>(t);
    offset.y += arc(height_, jumps_, t);
    return offset;
}

void JumpTo::start(Node& target) {
    TimedAction::start(target);
    from_ = target.position();
}

void JumpTo::update(double t) {
    Vec2 p = from_ + (to_ - from_) * static_cast<float>(t);
    p.y += arc(height_, jumps_, t);
    target_->setPosition(p);
}

Vec2 BezierBy::offsetAt(double t) const {
    // Starting the curve at the origin makes the result an offset, which MoveBy::update() adds to
    // its shifting start.
    return cubicBezier({0, 0}, c1_, c2_, delta_, t);
}

void BezierTo::start(Node& target) {
    TimedAction::start(target);
    from_ = target.position();
}

void BezierTo::update(double t) {
    target_->setPosition(cubicBezier(from_, c1_, c2_, end_, t));
}

void ScaleTo::start(Node& target) {
    TimedAction::start(target);
    from_ = {target.scaleX(), target.scaleY()};
}

void ScaleTo::update(double t) {
    target_->setScale(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
}

void ScaleBy::start(Node& target) {
    ScaleTo::start(target);
    // The goal is worked out anew at each start, so repeating compounds: a factor of 2 takes scale
    // 1 to 2, then 2 to 4.
    to_ = {from_.x * factor_.x, from_.y * factor_.y};
}

void RotateTo::start(Node& target) {
    TimedAction::start(target);
    from_ = target.rotation();
    // Brings the turn into -180..180: from 350 to 10 the difference of -340 becomes 20, so the
    // node turns forward through 360.
    delta_ = std::remainder(to_ - from_, 360.0f);
}

void RotateTo::update(double t) {
    // Ends on the requested angle itself; in the example above the sum would be 370 and not 10.
    target_->setRotation(t >= 1 ? to_ : lerp(from_, from_ + delta_, t));
}

void RotateBy::start(Node& target) {
    TimedAction::start(target);
    from_ = target.rotation();
}

void RotateBy::update(double t) {
    // The delta is not shortened, so 720 makes two full turns.
    target_->setRotation(lerp(from_, from_ + delta_, t));
}

void FadeTo::start(Node& target) {
    TimedAction::start(target);
    from_ = target.opacity();
}

void FadeTo::update(double t) {
    target_->setOpacity(lerpByte(from_, to_, t));
}

void TintTo::start(Node& target) {
    TimedAction::start(target);
    from_ = target.color();
}

void TintTo::update(double t) {
    target_->setColor(
        {lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

void TintBy::start(Node& target) {
    TimedAction::start(target);
    from_ = target.color();
}

// The goal of a channel may lie outside 0..255 and is clamped only when written: 200 plus 100
// shows 250 at half way and 255 at the end.
void TintBy::update(double t) {
    target_->setColor({lerpByte(from_.r, from_.r + dr_, t), lerpByte(from_.g, from_.g + dg_, t),
                       lerpByte(from_.b, from_.b + db_, t)});
}

void Blink::start(Node& target) {
    TimedAction::start(target);
    wasVisible_ = target.visible();
}

void Blink::update(double t) {
    if (t >= 1 || times_ <= 0) {
        target_->setVisible(wasVisible_);
        return;
    }
    const double slice = 1.0 / times_;
    // Each blink is hidden first, then shown. With two blinks a slice is 0.5, so the node is
    // hidden up to 0.25 and visible from there to 0.5.
    target_->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // A blink cut short could leave the node hidden, so its first visibility is put back. A blink
    // that was never started has no target, and one that ended or was stopped before must not
    // overwrite later changes.
    if (target_ != nullptr && !stopped_ && !done()) {
        target_->setVisible(wasVisible_);
    }
    TimedAction::stop();
}

void Tween::update(double t) {
    // The copy keeps the setter alive if it drops this action while running.
    auto apply = apply_;
    apply(from_ + (to_ - from_) * t);
}

void Animate::start(Node& target) {
    // Checked before the base start, so a failed start leaves the action unbound.
    sprite_ = dynamic_cast<Sprite*>(&target);
    if (sprite_ == nullptr) {
        throw std::logic_error("a frame animation runs only on a sprite");
    }
    TimedAction::start(target);
    // One past the last index matches no frame, so the first update sets a picture even when it is
    // frame 0.
    shown_ = frames_.size();
}

void Animate::update(double t) {
    // Without this, the last index below would wrap round to a huge number.
    if (frames_.empty()) {
        return;
    }
    // With four frames, 0.6 gives 2.4 and so frame 2, while 1 gives 4 and is held to frame 3.
    // Negative fractions are raised to 0 first, as converting them to an unsigned index is
    // undefined.
    const auto last = frames_.size() - 1;
    const auto index =
        std::min(last, static_cast<std::size_t>(std::max(0.0, t) * static_cast<double>(frames_.size())));
    if (index != shown_) {
        shown_ = index;
        sprite_->setFrame(frames_[index].texture, frames_[index].picture);
    }
}

ActionPtr Animate::clone() const {
    // The constructor takes the time per frame, so the total is divided back: four frames over 2 s
    // give 0.5.
    const double frameTime = frames_.empty() ? 0 : duration() / static_cast<double>(frames_.size());
    return std::make_shared<Animate>(frames_, frameTime);
}

// The inner action is started and updated but never stepped; elapsed time and the end are tracked
// by the wrapper alone.
void Eased::start(Node& target) {
    TimedAction::start(target);
    inner_->start(target);
}

void Eased::update(double t) {
    inner_->update(applyEase(ease_, t));
}

ActionPtr Eased::clone() const {
    // The cast is unchecked and relies on a timed action's clone being a timed action too.
    return std::make_shared<Eased>(ease_, std::static_pointer_cast<TimedAction>(inner_->clone()));
}

// The inner action takes the present state as its start. A reversed move from 0 to 100 therefore
// stands at 75 after a quarter of the time and ends back at 0.
void Reversed::start(Node& target) {
    TimedAction::start(target);
    inner_->start(target);
}

ActionPtr Reversed::clone() const {
    return std::make_shared<Reversed>(std::static_pointer_cast<TimedAction>(inner_->clone()));
}

void Call::run() {
    // A copy: the call may remove the node and with it this action.
    auto fn = fn_;
    if (fn) {
        fn();
    }
}

void SetVisible::run() {
    target_->setVisible(mode_ == Mode::Show || (mode_ == Mode::Toggle && !target_->visible()));
}

void Place::run() {
    target_->setPosition(at_);
}

void RemoveSelf::run() {
    target_->removeFromParent();
}

void Sequence::start(Node& target) {
    Action::start(target);
    index_ = 0;
    currentStarted_ = false;
    leftover_ = 0;
}

// Finishes as many parts as the time allows. A 0.5 s delay that ends 0.02 s into the past hands
// those 0.02 s to the next part in the same frame. An empty sequence is done at once and leaves
// the whole step over.
void Sequence::step(double dt) {
    double remaining = dt;
    while (index_ < parts_.size()) {
        // Hold the part: a callback inside it may drop the sequence.
        ActionPtr part = parts_[index_];
        // A part starts only when its turn comes, so it reads the node as the earlier parts left
        // it.
        if (!currentStarted_) {
            part->start(*target_);
            currentStarted_ = true;
        }
        part->step(remaining);
        // A callback in the part may have stopped the sequence; going on would run parts that must
        // no longer run.
        if (stopped_) {
            return;
        }
        if (!part->done()) {
            return;
        }
        remaining = part->leftover();
        ++index_;
        currentStarted_ = false;
    }
    leftover_ = remaining;
}

void Sequence::stop() {
    // Only the part under way is told to stop; later ones have not been started in this run.
    if (index_ < parts_.size() && currentStarted_) {
        parts_[index_]->stop();
    }
    Action::stop();
}

ActionPtr Sequence::clone() const {
    std::vector<ActionPtr> copies;
    for (const auto& part : parts_) {
        copies.push_back(part->clone());
    }
    return std::make_shared<Sequence>(std::move(copies));
}

double Sequence::duration() const {
    double total = 0;
    for (const auto& part : parts_) {
        total += part->duration();
    }
    return total;
}

void Spawn::start(Node& target) {
    Action::start(target);
    elapsed_ = 0;
    // All parts start before one is stepped, so they read the node's state from before the spawn
    // changes it.
    for (auto& part : parts_) {
        part->start(target);
    }
}

void Spawn::step(double dt) {
    elapsed_ += dt;
    // The copy keeps the parts and the list being walked alive if a callback drops them.
    const auto parts = parts_;
    for (const auto& part : parts) {
        if (!part->done()) {
            part->step(dt);
        }
        // Keeps the parts after this one from running once a callback has stopped the spawn.
        if (stopped_) {
            return;
        }
    }
}

bool Spawn::done() const {
    return std::all_of(parts_.begin(), parts_.end(), [](const ActionPtr& p) { return p->done(); });
}

void Spawn::stop() {
    for (auto& part : parts_) {
        part->stop();
    }
    Action::stop();
}

ActionPtr Spawn::clone() const {
    std::vector<ActionPtr> copies;
    for (const auto& part : parts_) {
        copies.push_back(part->clone());
    }
    return std::make_shared<Spawn>(std::move(copies));
}

double Spawn::duration() const {
    double longest = 0;
    for (const auto& part : parts_) {
        longest = std::max(longest, part->duration());
    }
    return longest;
}

// Measured against the longest part: 0.32 s elapsed with a longest part of 0.3 leaves 0.02. An
// endless part makes the difference negative infinity, which becomes 0.
double Spawn::leftover() const {
    return std::max(0.0, elapsed_ - duration());
}

void Repeat::start(Node& target) {
    Action::start(target);
    count_ = 0;
    leftover_ = 0;
    inner_->start(target);
}

// Several rounds fit in one step. For a 0.1 s part repeated three times, a step of 0.25 completes
// two rounds, leaving 0.15 and then 0.05, and the third round begins with that 0.05.
void Repeat::step(double dt) {
    double remaining = dt;
    while (!done()) {
        ActionPtr inner = inner_;
        inner->step(remaining);
        if (stopped_ || !inner->done()) {
            return;
        }
        ++count_;
        remaining = inner->leftover();
        if (done()) {
            break;
        }
        // Restarted before the check below, so the next frame can step it straight away.
        inner->start(*target_);
        // A part that takes no time runs once a frame, not endlessly within one.
        if (inner->duration() <= 0) {
            return;
        }
    }
    leftover_ = remaining;
}

void Repeat::stop() {
    inner_->stop();
    Action::stop();
}

double Repeat::duration() const {
    // Infinity carries through the sums and maxima of enclosing composites, which thus count as
    // endless too.
    return times_ == kForeverTimes ? kForever : inner_->duration() * times_;
}

void Speed::start(Node& target) {
    Action::start(target);
    inner_->start(target);
}

// The part lives in scaled time, and duration() and leftover() divide by the factor to return to
// the caller's. At factor 2 a step of 0.1 advances the part by 0.2, and 0.06 left over inside
// counts as 0.03 outside.
void Speed::step(double dt) {
    inner_->step(dt * factor_);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

namespace act {

std::shared_ptr<MoveTo> moveTo(double duration, Vec2 to) {
    return std::make_shared<MoveTo>(duration, to);
}
std::shared_ptr<MoveBy> moveBy(double duration, Vec2 delta) {
    return std::make_shared<MoveBy>(duration, delta);
}
std::shared_ptr<JumpTo> jumpTo(double duration, Vec2 to, float height, int jumps) {
    return std::make_shared<JumpTo>(duration, to, height, jumps);
}
std::shared_ptr<JumpBy> jumpBy(double duration, Vec2 delta, float height, int jumps) {
    return std::make_shared<JumpBy>(duration, delta, height, jumps);
}
std::shared_ptr<BezierTo> bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_shared<BezierTo>(duration, control1, control2, end);
}
std::shared_ptr<BezierBy> bezierBy(double duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_shared<BezierBy>(duration, control1, control2, end);
}
std::shared_ptr<ScaleTo> scaleTo(double duration, float scale) {
    return scaleTo(duration, scale, scale);
}
std::shared_ptr<ScaleTo> scaleTo(double duration, float sx, float sy) {
    return std::make_shared<ScaleTo>(duration, sx, sy);
}
std::shared_ptr<ScaleBy> scaleBy(double duration, float factor) {
    return scaleBy(duration, factor, factor);
}
std::shared_ptr<ScaleBy> scaleBy(double duration, float fx, float fy) {
    return std::make_shared<ScaleBy>(duration, fx, fy);
}
std::shared_ptr<RotateTo> rotateTo(double duration, float degrees) {
    return std::make_shared<RotateTo>(duration, degrees);
}
std::shared_ptr<RotateBy> rotateBy(double duration, float degrees) {
    return std::make_shared<RotateBy>(duration, degrees);
}
std::shared_ptr<FadeTo> fadeTo(double duration, std::uint8_t opacity) {
    return std::make_shared<FadeTo>(duration, opacity);
}
// Fades from whatever opacity the node has at the start, not from 0; a node already at 255 shows
// no change.
std::shared_ptr<FadeTo> fadeIn(double duration) {
    return fadeTo(duration, 255);
}
std::shared_ptr<FadeTo> fadeOut(double duration) {
    return fadeTo(duration, 0);
}
std::shared_ptr<TintTo> tintTo(double duration, Color3 color) {
    return std::make_shared<TintTo>(duration, color);
}
std::shared_ptr<TintBy> tintBy(double duration, int dr, int dg, int db) {
    return std::make_shared<TintBy>(duration, dr, dg, db);
}
std::shared_ptr<Blink> blink(double duration, int times) {
    return std::make_shared<Blink>(duration, times);
}
std::shared_ptr<Delay> delay(double duration) {
    return std::make_shared<Delay>(duration);
}
std::shared_ptr<Tween> tween(double duration, double from, double to, std::function<void(double)> apply) {
    return std::make_shared<Tween>(duration, from, to, std::move(apply));
}
// The action is wrapped, not cloned, so the caller's pointer refers to the same running state. It
// must not be null, because its duration is read at construction.
std::shared_ptr<Eased> ease(Ease curve, TimedPtr action) {
    return std::make_shared<Eased>(curve, std::move(action));
}

std::shared_ptr<Reversed> reversed(TimedPtr action) {
    return std::make_shared<Reversed>(std::move(action));
}

// The time is per frame: six frames at 0.1 last 0.6 s.
std::shared_ptr<Animate> animate(std::vector<Animate::Frame> frames, double frameTime) {
    return std::make_shared<Animate>(std::move(frames), frameTime);
}

ActionPtr call(std::function<void()> fn) {
    return std::make_shared<Call>(std::move(fn));
}
ActionPtr show() {
    return std::make_shared<SetVisible>(SetVisible::Mode::Show);
}
ActionPtr hide() {
    return std::make_shared<SetVisible>(SetVisible::Mode::Hide);
}
ActionPtr toggleVisible() {
    return std::make_shared<SetVisible>(SetVisible::Mode::Toggle);
}
ActionPtr place(Vec2 at) {
    return std::make_shared<Place>(at);
}
ActionPtr removeSelf() {
    return std::make_shared<RemoveSelf>();
}

ActionPtr sequence(std::vector<ActionPtr> parts) {
    return std::make_shared<Sequence>(std::move(parts));
}
// The parts need to be separate objects, since one listed twice would be stepped twice a frame.
ActionPtr spawn(std::vector<ActionPtr> parts) {
    return std::make_shared<Spawn>(std::move(parts));
}
ActionPtr repeat(ActionPtr action, int times) {
    return std::make_shared<Repeat>(std::move(action), times);
}
// The count is a sentinel of -1, so repeat() with -1 means the same.
ActionPtr forever(ActionPtr action) {
    return std::make_shared<Repeat>(std::move(action), Repeat::kForeverTimes);
}
// Returns the concrete type so that the caller can keep it and change the factor during the run.
std::shared_ptr<Speed> speed(ActionPtr action, double factor) {
    return std::make_shared<Speed>(std::move(action), factor);
}

} // namespace act
} // namespace dl

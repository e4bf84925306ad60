#pragma once
// The actions the game runs on nodes, and builders that make call sites read as sentences:
//     node->runAction(act::sequence(act::delay(0.5), act::ease(Ease::OutBack, act::scaleTo(0.3, 1)),
//     act::removeSelf()));
// "To" actions end where they say; "By" moves and jumps add to whatever else moves the node meanwhile.
#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/scene/AssetCache.h"
#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace dl {

class Sprite;
class Texture;

using ActionPtr = std::shared_ptr<Action>;
using TimedPtr = std::shared_ptr<TimedAction>;

class MoveTo : public TimedAction {
public:
    MoveTo(double duration, Vec2 to) : TimedAction(duration), to_(to) {}
    void start(Node& target) override;
    void update(double t) override;
    ActionPtr clone() const override { return std::make_shared<MoveTo>(duration(), to_); }

private:
    Vec2 to_, from_{};
};

/// Moves by `delta`; a change of position made meanwhile by anyone else is kept, not undone.
class MoveBy : public TimedAction {
public:
    MoveBy(double duration, Vec2 delta) : TimedAction(duration), delta_(delta) {}
    void start(Node& target) override;
    void update(double t) override;
    ActionPtr clone() const override { return std::make_shared<MoveBy>(duration(), delta_); }

protected:
    /// The offset from the start at fraction t.
    virtual Vec2 offsetAt(double t) const { return delta_ * static_cast<float>(t); }
    Vec2 delta_;

private:
    Vec2 start_{}, last_{};
};

/// Jumps `jumps` times along `delta`, each arc `height` high; relative like MoveBy.
class JumpBy : public MoveBy {
public:
    JumpBy(double duration, Vec2 delta, float height, int jumps)
        : MoveBy(duration, delta), height_(height), jumps_(jumps) {}
    ActionPtr clone() const override { return std::make_shared<JumpBy>(duration(), delta_, height_, jumps_); }

protected:
    Vec2 offsetAt(double t) const override;
    float height_;
    int jumps_;
};

/// Jumps to a point: the arcs of JumpBy, ending exactly at `to`.
class JumpTo : public TimedAction {
public:
    JumpTo(double duration, Vec2 to, float height, int jumps)
        : TimedAction(duration), to_(to), height_(height), jumps_(jumps) {}
    void start(Node& target) override;
    void update(double t) override;
    ActionPtr clone() const override { return std::make_shared<JumpTo>(duration(), to_, height_, jumps_); }

private:
    Vec2 to_, from_{};
    float height_;
    int jumps_;
};

/// A cubic Bezier from the node's position; control points and end relative to the start, like MoveBy.
class BezierBy : public MoveBy {
public:
    BezierBy(double duration, Vec2 control1, Vec2 control2, Vec2 end)
        : MoveBy(duration, end), c1_(control1), c2_(control2) {}
    ActionPtr clone() const override { return std::make_shared<BezierBy>(duration(), c1_, c2_, delta_); }

protected:
    Vec2 offsetAt(double t) const override;
    Vec2 c1_, c2_;
};

/// A cubic Bezier from the node's position through absolute control points to an absolute end.
class BezierTo : public TimedAction {
public:
    BezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end)
        : TimedAction(duration), c1_(control1), c2_(control2), end_(end) {}
    void start(Node& target) override;
    void update(double t) override;
    ActionPtr clone() const override { return std::make_shared<BezierTo>(duration(), c1_, c2_, end_); }

private:
    Vec2 c1_, c2_, end_, from_{};
};

class ScaleTo : public TimedAction {
public:
    ScaleTo(double duration, float sx, float sy) : TimedAction(duration), to_{sx, sy} {}
    void start(Node& target) override;
    void update(double t) override;
    ActionPtr clone() const override { return std::make_shared<ScaleTo>(duration(), to_.x, to_.y); }

protected:
    Vec2 to_, from_{};
};

/// Multiplies the scale by the factors over the duration.
class ScaleBy : public ScaleTo {
public:
    ScaleBy(double duration, float fx, float fy) : ScaleTo(duration, fx, fy), factor_{fx, fy} {}
    void start(Node& target) override;
    ActionPtr clone() const override { return std::make_shared<ScaleBy>(duration(), factor_.x, factor_.y); }

private:
    Vec2 factor_;
};

/// Turns to an angle the short way round.
class RotateTo : public TimedAction {
public:
    RotateTo(double duration, float degrees) : TimedAction(duration), to_(degrees) {}
    void start(Node& target) override;
    void update(double t) override;
    ActionPtr clone() const override { return std::make_shared<RotateTo>(duration(), to_); }

private:
    float to_, from_ = 0, delta_ = 0;
};

class RotateBy : public TimedAction {
public:
    RotateBy(double duration, float degrees) : TimedAction(duration), delta_(degrees) {}
    void start(Node& target) override;
    void update(double t) override;
    ActionPtr clone() const override { return std::make_shared<RotateBy>(duration(), delta_); }

private:
    float delta_, from_ = 0;
};

class FadeTo : public TimedAction {
public:
    FadeTo(double duration, std::uint8_t opacity) : TimedAction(duration), to_(opacity) {}
    void start(Node& target) override;
    void update(double t) override;
    ActionPtr clone() const override { return std::make_shared<FadeTo>(duration(), to_); }

private:
    std::uint8_t to_, from_ = 255;
};

class TintTo : public TimedAction {
public:
    TintTo(double duration, Color3 to) : TimedAction(duration), to_(to) {}
    void start(Node& target) override;
    void update(double t) override;
    ActionPtr clone() const override { return std::make_shared<TintTo>(duration(), to_); }

private:
    Color3 to_, from_;
};

class TintBy : public TimedAction {
public:
    TintBy(double duration, int dr, int dg, int db) : TimedAction(duration), dr_(dr), dg_(dg), db_(db) {}
    void start(Node& target) override;
    void update(double t) override;
    ActionPtr clone() const override { return std::make_shared<TintBy>(duration(), dr_, dg_, db_); }

private:
    int dr_, dg_, db_;
    Color3 from_;
};

/// Toggles visibility `times` times over the duration; leaves the node as visible as it found it.
class Blink : public TimedAction {
public:
    Blink(double duration, int times) : TimedAction(duration), times_(times) {}
    void start(Node& target) override;
    void update(double t) override;
    void stop() override;
    ActionPtr clone() const override { return std::make_shared<Blink>(duration(), times_); }

private:
    int times_;
    bool wasVisible_ = true;
};

class Delay : public TimedAction {
public:
    explicit Delay(double duration) : TimedAction(duration) {}
    void update(double) override {}
    ActionPtr clone() const override { return std::make_shared<Delay>(duration()); }
};

/// Feeds a value running from `from` to `to` to a setter (a bar's percent, a label's count).
class Tween : public TimedAction {
public:
    Tween(double duration, double from, double to, std::function<void(double)> apply)
        : TimedAction(duration), from_(from), to_(to), apply_(std::move(apply)) {}
    void update(double t) override;
    ActionPtr clone() const override { return std::make_shared<Tween>(duration(), from_, to_, apply_); }

private:
    double from_, to_;
    std::function<void(double)> apply_;
};

/// Shows frames one after another on a sprite, an equal share of the duration each; a frame listed twice
/// shows twice as long. Ends on the last frame. Throws std::logic_error when started on a node that is not a
/// sprite.
class Animate : public TimedAction {
public:
    struct Frame {
        std::shared_ptr<Texture> texture;
        Picture picture;
    };
    Animate(std::vector<Frame> frames, double frameTime)
        : TimedAction(frameTime * static_cast<double>(frames.size())), frames_(std::move(frames)) {}
    void start(Node& target) override;
    void update(double t) override;
    ActionPtr clone() const override;

private:
    std::vector<Frame> frames_;
    Sprite* sprite_ = nullptr;
    std::size_t shown_ = 0;
};

/// Runs a timed action along an easing curve.
class Eased : public TimedAction {
public:
    Eased(Ease ease, TimedPtr inner)
        : TimedAction(inner->duration()), ease_(ease), inner_(std::move(inner)) {}
    void start(Node& target) override;
    void update(double t) override;
    ActionPtr clone() const override;

private:
    Ease ease_;
    TimedPtr inner_;
};

/// Runs a timed action backwards in time: it starts where the action would end and ends where it would start.
class Reversed : public TimedAction {
public:
    explicit Reversed(TimedPtr inner) : TimedAction(inner->duration()), inner_(std::move(inner)) {}
    void start(Node& target) override;
    void update(double t) override { inner_->update(1 - t); }
    ActionPtr clone() const override;

private:
    TimedPtr inner_;
};

class Call : public InstantAction {
public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}
    ActionPtr clone() const override { return std::make_shared<Call>(fn_); }

protected:
    void run() override;

private:
    std::function<void()> fn_;
};

/// Show, hide, toggle and place: instant changes of one property.
class SetVisible : public InstantAction {
public:
    enum class Mode { Show, Hide, Toggle };
    explicit SetVisible(Mode mode) : mode_(mode) {}
    ActionPtr clone() const override { return std::make_shared<SetVisible>(mode_); }

protected:
    void run() override;

private:
    Mode mode_;
};

class Place : public InstantAction {
public:
    explicit Place(Vec2 at) : at_(at) {}
    ActionPtr clone() const override { return std::make_shared<Place>(at_); }

protected:
    void run() override;

private:
    Vec2 at_;
};

class RemoveSelf : public InstantAction {
public:
    ActionPtr clone() const override { return std::make_shared<RemoveSelf>(); }

protected:
    void run() override;
};

/// Runs its parts one after the other; time left over by one part goes to the next within the same frame.
class Sequence : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}
    void start(Node& target) override;
    void step(double dt) override;
    bool done() const override { return index_ >= parts_.size(); }
    void stop() override;
    ActionPtr clone() const override;
    double duration() const override;
    double leftover() const override { return leftover_; }

private:
    std::vector<ActionPtr> parts_;
    std::size_t index_ = 0;
    bool currentStarted_ = false;
    double leftover_ = 0;
};

/// Runs its parts together; done when the longest is.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}
    void start(Node& target) override;
    void step(double dt) override;
    bool done() const override;
    void stop() override;
    ActionPtr clone() const override;
    double duration() const override;
    double leftover() const override;

private:
    std::vector<ActionPtr> parts_;
    double elapsed_ = 0;
};

/// Runs its part `times` times, or for ever with kForeverTimes.
class Repeat : public Action {
public:
    static constexpr int kForeverTimes = -1;
    Repeat(ActionPtr inner, int times) : inner_(std::move(inner)), times_(times) {}
    void start(Node& target) override;
    void step(double dt) override;
    bool done() const override { return times_ != kForeverTimes && count_ >= times_; }
    void stop() override;
    ActionPtr clone() const override { return std::make_shared<Repeat>(inner_->clone(), times_); }
    double duration() const override;
    double leftover() const override { return leftover_; }

private:
    ActionPtr inner_;
    int times_;
    int count_ = 0;
    double leftover_ = 0;
};

/// Runs its part faster or slower; the factor may change while it runs.
class Speed : public Action {
public:
    Speed(ActionPtr inner, double factor) : inner_(std::move(inner)), factor_(factor) {}
    void start(Node& target) override;
    void step(double dt) override;
    bool done() const override { return inner_->done(); }
    void stop() override;
    ActionPtr clone() const override { return std::make_shared<Speed>(inner_->clone(), factor_); }
    double duration() const override { return factor_ > 0 ? inner_->duration() / factor_ : kForever; }
    double leftover() const override { return factor_ > 0 ? inner_->leftover() / factor_ : 0; }
    double factor() const { return factor_; }
    void setFactor(double factor) { factor_ = factor; }

private:
    ActionPtr inner_;
    double factor_;
};

namespace act {

std::shared_ptr<MoveTo> moveTo(double duration, Vec2 to);
std::shared_ptr<MoveBy> moveBy(double duration, Vec2 delta);
std::shared_ptr<JumpTo> jumpTo(double duration, Vec2 to, float height, int jumps = 1);
std::shared_ptr<JumpBy> jumpBy(double duration, Vec2 delta, float height, int jumps = 1);
std::shared_ptr<BezierTo> bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end);
std::shared_ptr<BezierBy> bezierBy(double duration, Vec2 control1, Vec2 control2, Vec2 end);
std::shared_ptr<ScaleTo> scaleTo(double duration, float scale);
std::shared_ptr<ScaleTo> scaleTo(double duration, float sx, float sy);
std::shared_ptr<ScaleBy> scaleBy(double duration, float factor);
std::shared_ptr<ScaleBy> scaleBy(double duration, float fx, float fy);
std::shared_ptr<RotateTo> rotateTo(double duration, float degrees);
std::shared_ptr<RotateBy> rotateBy(double duration, float degrees);
std::shared_ptr<FadeTo> fadeTo(double duration, std::uint8_t opacity);
std::shared_ptr<FadeTo> fadeIn(double duration);
std::shared_ptr<FadeTo> fadeOut(double duration);
std::shared_ptr<TintTo> tintTo(double duration, Color3 color);
std::shared_ptr<TintBy> tintBy(double duration, int dr, int dg, int db);
std::shared_ptr<Blink> blink(double duration, int times);
std::shared_ptr<Delay> delay(double duration);
std::shared_ptr<Tween> tween(double duration, double from, double to, std::function<void(double)> apply);
std::shared_ptr<Eased> ease(Ease curve, TimedPtr action);
std::shared_ptr<Reversed> reversed(TimedPtr action);
std::shared_ptr<Animate> animate(std::vector<Animate::Frame> frames, double frameTime);

ActionPtr call(std::function<void()> fn);
ActionPtr show();
ActionPtr hide();
ActionPtr toggleVisible();
ActionPtr place(Vec2 at);
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> parts);
template <typename... Parts> ActionPtr sequence(Parts... parts) {
    return sequence(std::vector<ActionPtr>{ActionPtr(std::move(parts))...});
}
ActionPtr spawn(std::vector<ActionPtr> parts);
template <typename... Parts> ActionPtr spawn(Parts... parts) {
    return spawn(std::vector<ActionPtr>{ActionPtr(std::move(parts))...});
}
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);
std::shared_ptr<Speed> speed(ActionPtr action, double factor);

} // namespace act
} // namespace dl

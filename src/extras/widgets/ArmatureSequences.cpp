/*
 * Plays armature movements and decides when each one ends. Two things can end a movement on its
 * own: a Complete event, or a clock that Updata() advances; both lead to the class's own stop().
 * That stop() hides the base one, so the base version is called by its qualified name.
 */
#include "extras/widgets/ArmatureSequences.h"

namespace dl {

std::shared_ptr<TQActoinArmature> TQActoinArmature::Create(Engine& engine, const std::string& name) {
    auto a = std::make_shared<TQActoinArmature>();
    a->load(engine, name);
    return a;
}

void TQActoinArmature::Registered(const std::vector<std::pair<std::string, std::string>>& list) {
    ActoinList.clear();
    // The pair is turned round for lookup by key: {"walk", "run"} makes run() play "walk". A
    // repeated key keeps its last movement.
    for (const auto& [movement, key] : list)
        ActoinList[key] = movement;
}

void TQActoinArmature::run() {
    if (auto it = ActoinList.find("run"); it != ActoinList.end())
        play(it->second);
}

void TQActoinArmature::stop() {
    if (auto it = ActoinList.find("stop"); it != ActoinList.end())
        play(it->second);
    else
        TQArmatureAnimation::stop();
}

std::shared_ptr<TQStepsArmature> TQStepsArmature::Create(Engine& engine, const std::string& name) {
    auto a = std::make_shared<TQStepsArmature>();
    a->load(engine, name);
    return a;
}

void TQStepsArmature::play(std::vector<Step> steps) {
    index_ = 1;
    list_ = std::move(steps);
    brun_ = true;
    bcycle_ = false;
    node()->setVisible(true);
    set();
}

// index_ counts from 1, hence the - 1 below; out of range, the current step's state is left alone.
void TQStepsArmature::set() {
    if (index_ < 1 || index_ > static_cast<int>(list_.size()))
        return;
    const Step& step = list_[static_cast<std::size_t>(index_ - 1)];
    time_ = step.start;
    timeMax_ = step.end;
    bcycle_ = step.cycling;
    TQArmatureAnimation::play(step.movement);
}

// With three steps, the first two calls start steps 2 and 3, and the third ends the run.
void TQStepsArmature::stop() {
    if (index_ < static_cast<int>(list_.size())) {
        ++index_;
        set();
        return;
    }
    brun_ = false;
    TQArmatureAnimation::stop();
    node()->setVisible(false);
}

void TQStepsArmature::setMovementEventCallFunc() {
    // The callback is kept by the armature itself, so a shared pointer here would keep it alive
    // for good. shared_from_this() needs an object already owned by a shared_ptr, as Create()
    // returns.
    std::weak_ptr<TQStepsArmature> weak = std::static_pointer_cast<TQStepsArmature>(shared_from_this());
    CallmovementType = [weak](MovementEvent type) {
        auto self = weak.lock();
        if (self && self->brun_ && type == MovementEvent::Complete)
            self->stop();
    };
    TQArmatureAnimation::setMovementEventCallFunc();
}

// Only cycling steps use the clock; the others wait for the Complete event, so
// setMovementEventCallFunc() must have been called for them to advance unaided.
void TQStepsArmature::Updata(double dt) {
    if (!brun_ || !bcycle_)
        return;
    if (time_ < timeMax_)
        time_ += dt;
    else
        stop();
}

std::shared_ptr<TQTimeArmature> TQTimeArmature::Create(Engine& engine, const std::string& name) {
    auto a = std::make_shared<TQTimeArmature>();
    a->load(engine, name);
    return a;
}

void TQTimeArmature::play(double start, double end, const std::string& movement,
                          std::function<void()> onEnd) {
    TQArmatureAnimation::play(movement);
    call_ = std::move(onEnd);
    brun_ = true;
    time_ = start;
    timeMax_ = end;
    node()->setVisible(true);
}

void TQTimeArmature::Updata(double dt) {
    if (!brun_)
        return;
    if (time_ < timeMax_) {
        time_ += dt;
    } else {
        // Reset before stop(), because the end call may play() again and set a new start time.
        time_ = 0;
        stop();
    }
}

void TQTimeArmature::stop() {
    TQArmatureAnimation::stop();
    brun_ = false;
    node()->setVisible(false);
    if (call_) {
        // Runs a copy, since the callback may call play(), which replaces call_ while it is still
        // executing.
        auto call = call_;
        call();
    }
}

} // namespace dl

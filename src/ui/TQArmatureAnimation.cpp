/*
 * Wraps an armature with a recorded play mode and replaceable callbacks, and combines such
 * wrappers into a batch node that plays them by group. Engine events reach lambdas that hold their
 * wrapper weakly and hand each argument to its own callback. In a batch, TQRegistered creates the
 * armatures, those marked to listen forward their events to Call_, and PlayAnimation and PlayStop
 * act on the group chosen by index_.
 */
#include "ui/TQArmatureAnimation.h"

#include "engine/Engine.h"
#include "engine/armature/ArmatureCache.h"

namespace dl {

std::shared_ptr<TQArmatureAnimation> TQArmatureAnimation::Create(Engine& engine, const std::string& name) {
    // Shared ownership is needed from the start, because the event handlers are built on
    // weak_from_this.
    auto a = std::make_shared<TQArmatureAnimation>();
    a->load(engine, name);
    return a;
}

void TQArmatureAnimation::load(Engine& engine, const std::string& name) {
    armature_ = engine.service<ArmatureCache>().create(name);
}

void TQArmatureAnimation::Initer(std::function<void(Bone*)> bone, std::function<void(const std::string&)> evt,
                                 std::function<void(int)> originFrameIndex,
                                 std::function<void(int)> currentFrameIndex) {
    // Only stores the callbacks; frame events reach them once setFrameEventCallFunc has installed
    // the handler.
    Callbone = std::move(bone);
    Callevt = std::move(evt);
    CalloriginFrameIndex = std::move(originFrameIndex);
    CallcurrentFrameIndex = std::move(currentFrameIndex);
    // Changes the recorded mode and name only; the controller is not told to stop.
    mode_ = Mode::Stop;
    name_.clear();
}

void TQArmatureAnimation::IniterEx(std::function<void(Armature&)> armatureBack,
                                   std::function<void(MovementEvent)> movementType,
                                   std::function<void(const std::string&)> movementID) {
    // A separate set from Initer's, so calling both keeps both. These are fed by the handler that
    // setMovementEventCallFunc installs.
    CallarmatureBack = std::move(armatureBack);
    CallmovementType = std::move(movementType);
    CallmovementID = std::move(movementID);
    mode_ = Mode::Stop;
    name_.clear();
}

std::optional<std::string_view> TQArmatureAnimation::getmode() const {
    // A mode that was never set answers nothing, which callers can tell apart from "stop".
    if (!mode_)
        return std::nullopt;
    switch (*mode_) {
    case Mode::Play:
        return "play";
    case Mode::Pause:
        return "pause";
    case Mode::Stop:
        return "stop";
    }
    return std::nullopt;
}

void TQArmatureAnimation::setmode(std::string_view mode) {
    // Any name other than "play" and "pause" stops. "play" passes no movement and so repeats the
    // remembered one.
    if (mode == "play")
        play();
    else if (mode == "pause")
        pause();
    else
        stop();
}

void TQArmatureAnimation::play(std::optional<std::string> movement) {
    // A given movement is remembered: after play("walk"), a plain play() starts "walk" again.
    if (movement)
        name_ = std::move(*movement);
    controller().play(name_);
    mode_ = Mode::Play;
}

void TQArmatureAnimation::pause() {
    controller().pause();
    mode_ = Mode::Pause;
}

void TQArmatureAnimation::stop() {
    controller().stop();
    mode_ = Mode::Stop;
}

void TQArmatureAnimation::gotoAndPlay(int frame) {
    controller().gotoAndPlay(frame);
    mode_ = Mode::Play;
}

void TQArmatureAnimation::gotoAndPause(int frame) {
    controller().gotoAndPause(frame);
    mode_ = Mode::Stop;
}

void TQArmatureAnimation::setFrameEventCallFunc() {
    // The handler is stored with the armature this object holds, so a shared pointer in it could
    // keep both alive for good.
    std::weak_ptr<TQArmatureAnimation> weak = weak_from_this();
    controller().setFrameEventCallFunc([weak](Bone* bone, const std::string& evt, int origin, int current) {
        // Holding self keeps the wrapper alive through all the callbacks, even if one of them
        // drops its last other owner.
        auto self = weak.lock();
        if (!self)
            return;
        // Copies: a callback may replace the others.
        auto onBone = self->Callbone;
        auto onEvt = self->Callevt;
        auto onOrigin = self->CalloriginFrameIndex;
        auto onCurrent = self->CallcurrentFrameIndex;
        if (onBone)
            onBone(bone);
        if (onEvt)
            onEvt(evt);
        if (onOrigin)
            onOrigin(origin);
        if (onCurrent)
            onCurrent(current);
    });
}

void TQArmatureAnimation::setMovementEventCallFunc() {
    std::weak_ptr<TQArmatureAnimation> weak = weak_from_this();
    controller().setMovementEventCallFunc(
        [weak](Armature& armature, MovementEvent type, const std::string& id) {
            auto self = weak.lock();
            if (!self)
                return;
            // Taken before the first call, so one event is delivered to a consistent set even if a
            // callback calls IniterEx.
            auto onArmature = self->CallarmatureBack;
            auto onType = self->CallmovementType;
            auto onId = self->CallmovementID;
            if (onArmature)
                onArmature(armature);
            if (onType)
                onType(type);
            if (onId)
                onId(id);
        });
}

std::shared_ptr<TQBatchArmature> TQBatchArmature::Create(Engine& engine) {
    return std::make_shared<TQBatchArmature>(engine);
}

void TQBatchArmature::TQRegistered(std::vector<Group> groups) {
    data_ = std::move(groups);
    const int count = static_cast<int>(data_.size());
    // Earlier groups get a higher z and lie in front: three groups receive 2, 1 and 0.
    for (int i = 0; i < count; ++i)
        CreateAnimation(data_[static_cast<std::size_t>(i)], count - 1 - i);
}

void TQBatchArmature::CreateAnimation(const Group& group, int z) {
    for (const Spec& spec : group) {
        // Groups may share an armature through its key. The first spec to use a key decides the
        // name, z and listening; later ones add nothing.
        if (armatures_.count(spec.Animation))
            continue;
        auto a = TQArmatureAnimation::Create(engine_, spec.name);
        addChild(a->node(), z);
        armatures_.emplace(spec.Animation, a);
        if (spec.listen) {
            // The armatures belong to this batch, so their handlers hold it weakly to avoid an
            // ownership cycle. The base class supplies a pointer to Node, hence the cast inside.
            std::weak_ptr<Node> weak = weak_from_this();
            auto forward = [weak](const Event& e) {
                auto self = std::static_pointer_cast<TQBatchArmature>(weak.lock());
                if (self && self->Call_) {
                    // Called through a copy, so the receiver may replace Call_ while it is
                    // running.
                    auto call = self->Call_;
                    call(e);
                }
            };
            // Of the frame event only its name is forwarded, and of the movement event below only
            // its type; the other callbacks stay empty.
            a->Initer({}, [forward](const std::string& evt) { forward(evt); });
            a->IniterEx({}, [forward](MovementEvent type) { forward(type); });
            a->setFrameEventCallFunc();
            a->setMovementEventCallFunc();
        }
    }
}

void TQBatchArmature::init() {
    for (const Group& group : data_)
        for (const Spec& spec : group)
            if (auto* a = armature(spec.Animation))
                a->node()->setVisible(false);
}

const TQBatchArmature::Group* TQBatchArmature::current() const {
    // index_ counts from 1. With 0 or a number past the last group there is no current group, and
    // playing or stopping does nothing.
    if (index_ < 1 || index_ > static_cast<int>(data_.size()))
        return nullptr;
    return &data_[static_cast<std::size_t>(index_ - 1)];
}

void TQBatchArmature::PlayAnimation() {
    if (const Group* group = current())
        for (const Spec& spec : *group)
            if (auto* a = armature(spec.Animation)) {
                // Undoes the hiding done by init. Armatures of other groups are left as they are,
                // so a switch of group has to hide them separately.
                a->node()->setVisible(true);
                a->play(spec.play);
            }
}

void TQBatchArmature::PlayStop() {
    if (const Group* group = current())
        for (const Spec& spec : *group)
            if (auto* a = armature(spec.Animation))
                a->stop();
}

TQArmatureAnimation* TQBatchArmature::armature(std::string_view key) const {
    auto it = armatures_.find(key);
    // The pointer is borrowed from armatures_; an unknown key gives null, which the loops above
    // test for.
    return it == armatures_.end() ? nullptr : it->second.get();
}

} // namespace dl

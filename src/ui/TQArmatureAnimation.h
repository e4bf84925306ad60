#pragma once
// Armatures for windows. TQArmatureAnimation remembers the movement it plays and whether it is playing,
// paused or stopped, and hands frame and movement events to callbacks read when each event comes, so they may
// be given before or after the handlers are installed. TQBatchArmature holds groups of them and plays one
// group at a time; its listening armatures forward their events to one callback.
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dl {

class Engine;

class TQArmatureAnimation : public std::enable_shared_from_this<TQArmatureAnimation> {
public:
    enum class Mode { Play = 1, Pause = 2, Stop = 3 };

    /// An armature of that name, playing nothing; its file loads when needed.
    static std::shared_ptr<TQArmatureAnimation> Create(Engine& engine, const std::string& name);

    const std::shared_ptr<Armature>& node() const { return armature_; }
    /// The animation controller.
    ArmatureAnimation& controller() { return armature_->animation(); }

    std::function<void(Bone*)> Callbone;
    std::function<void(const std::string&)> Callevt;
    std::function<void(int)> CalloriginFrameIndex, CallcurrentFrameIndex;
    std::function<void(Armature&)> CallarmatureBack;
    std::function<void(MovementEvent)> CallmovementType;
    std::function<void(const std::string&)> CallmovementID;

    /// Stores the frame-event callbacks; the name is cleared and the mode becomes "stop".
    void Initer(std::function<void(Bone*)> bone, std::function<void(const std::string&)> evt,
                std::function<void(int)> originFrameIndex = {},
                std::function<void(int)> currentFrameIndex = {});
    /// Stores the movement-event callbacks; the name is cleared and the mode becomes "stop".
    void IniterEx(std::function<void(Armature&)> armatureBack,
                  std::function<void(MovementEvent)> movementType,
                  std::function<void(const std::string&)> movementID = {});
    /// "play", "pause" or "stop"; nothing before the first of these.
    std::optional<std::string_view> getmode() const;
    /// "play" plays the stored name, "pause" pauses, anything else stops.
    void setmode(std::string_view mode);
    void setName(std::string movement) { name_ = std::move(movement); }
    const std::string& name() const { return name_; }
    /// Plays `movement` (which becomes the stored name), or the stored name.
    void play(std::optional<std::string> movement = std::nullopt);
    void pause();
    void stop();
    void gotoAndPlay(int frame);
    /// Holds the frame; the mode reads "stop".
    void gotoAndPause(int frame);
    void setSpeedScale(double factor) { controller().setSpeedScale(factor); }
    void setFrameEventCallFunc();
    void setMovementEventCallFunc();

protected:
    /// Makes the armature; for classes built on this one.
    void load(Engine& engine, const std::string& name);

private:
    std::shared_ptr<Armature> armature_;
    std::optional<Mode> mode_;
    std::string name_;
};

class TQBatchArmature : public Node {
public:
    struct Spec {
        std::string Animation; // the key the armature is kept under
        std::string name;      // the armature
        std::string play;      // its movement
        bool listen = false;
    };
    using Group = std::vector<Spec>;
    /// A frame event's name or a movement event's type.
    using Event = std::variant<std::string, MovementEvent>;

    static std::shared_ptr<TQBatchArmature> Create(Engine& engine);
    explicit TQBatchArmature(Engine& engine) : engine_(engine) {}

    /// Registers the groups; armatures are made once a key, the first group drawn on top.
    void TQRegistered(std::vector<Group> groups);
    void CreateAnimation(const Group& group, int z);
    /// Hides every armature of every group.
    void init();
    void setCall(std::function<void(const Event&)> call) { Call_ = std::move(call); }
    void setindex(int index) { index_ = index; }
    int getindex() const { return index_; }
    /// Shows and plays the current group (from 1); nothing past the last.
    void PlayAnimation();
    void PlayStop();
    TQArmatureAnimation* armature(std::string_view key) const;

private:
    const Group* current() const;

    Engine& engine_;
    std::vector<Group> data_;
    int index_ = 1;
    std::function<void(const Event&)> Call_;
    std::map<std::string, std::shared_ptr<TQArmatureAnimation>, std::less<>> armatures_;
};

} // namespace dl

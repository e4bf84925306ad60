#pragma once
// Plays an armature's movements: play by name or index, pause, resume, stop, go to a frame, a speed scale,
// and the frame and movement events. Every frame event between two steps fires in order (also those skipped
// over at high speed, again on each loop, none while paused); a handler that plays, stops or goes elsewhere
// ends the step.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dl {

class Armature;
class Bone;
class Node;
struct MovementData;

enum class MovementEvent { Start, Complete, LoopComplete };

class ArmatureAnimation {
public:
    /// Bone (null when the event names none), event name, the frame holding it, the frame being reached.
    using FrameHandler = std::function<void(Bone*, const std::string&, int, int)>;
    /// The armature, what happened, the movement's name.
    using MovementHandler = std::function<void(Armature&, MovementEvent, const std::string&)>;

    explicit ArmatureAnimation(Armature& owner) : owner_(owner) {}

    /// Restarts the movement from its first frame, clears a pause and keeps the speed. False, with nothing
    /// changed and an error logged, when the armature has no such movement.
    bool play(std::string_view movement);
    bool playWithIndex(int index);
    /// Holds the pose shown now; a later play starts afresh.
    void stop();
    void pause();
    void resume();
    /// Jumps to a frame of the current movement; events on frames passed over never fire.
    void gotoAndPlay(int frame);
    void gotoAndPause(int frame);

    void setSpeedScale(double scale) { speed_ = scale; }
    double speedScale() const { return speed_; }

    /// A new handler replaces the old one; an empty one removes it.
    void setFrameEventCallFunc(FrameHandler handler) { frameHandler_ = std::move(handler); }
    void setMovementEventCallFunc(MovementHandler handler) { movementHandler_ = std::move(handler); }

    /// The movement playing or held, or empty.
    const std::string& movementName() const;
    double currentFrame() const { return frame_; }
    bool isPlaying() const { return movement_ && playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    /// True once a movement that does not loop has reached its last frame.
    bool isFinished() const { return complete_; }
    int movementCount() const;

    /// Advances by `dt` seconds (already stretched by the engine's time scale).
    void update(double dt);

private:
    /// False once a handler has played, stopped, paused, moved or removed the armature: the step ends there.
    bool stillCurrent(std::uint64_t generation, const Node* parent) const;
    void jump(int frame, bool paused);
    void start(const MovementData& movement);
    void emitMovement(MovementEvent type);

    Armature& owner_;
    const MovementData* movement_ = nullptr;
    double frame_ = 0;
    std::size_t nextEvent_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool startPending_ = false;
    double speed_ = 1;
    std::uint64_t generation_ = 0;
    FrameHandler frameHandler_;
    MovementHandler movementHandler_;
};

} // namespace dl

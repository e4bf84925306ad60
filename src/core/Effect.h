#pragma once
// A frame-animation flash: one sprite of its own that plays an action of its effect's frame table. Played
// once, it destroys itself at the end (or only hides, or hands the sprite to a callback); looping, it runs
// until destroyed. An action the table lacks plays nothing and leaves the sprite as it was. A destroyed
// effect ignores every call.
#include "platform/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace dl {

class Action;
class Engine;
class Node;
class Sprite;
struct FrameAnimationFrames;

/// The frames that `action` of effect table `name` shows, `delay` seconds each; the texture pages load in
/// `pixelFormat` (null: the current one). Null when the table or the action is missing.
std::shared_ptr<const FrameAnimationFrames> buildEffectFrames(Engine& engine, const std::string& name,
                                                              const std::string& action, double delay,
                                                              const char* pixelFormat = nullptr);

class Effect : public std::enable_shared_from_this<Effect> {
public:
    static constexpr double kDefaultSpeed = 0.1;

    /// An effect of the frame table `name`, unattached, with nothing built yet.
    static std::shared_ptr<Effect> create(Engine& engine, std::string name);
    Effect(Engine& engine, std::string name);

    /// Detaches the sprite, then attaches it to `node` (only detaches when `node` is null).
    void set_parent(Node* node, std::optional<int> z = std::nullopt);
    void setPosition(float x, float y);
    void setColor(Color3 color);
    void set_scale(float scale);
    /// Seconds a step for actions built from now on.
    void setAnimationPlaySpeed(double seconds) { playSpeed_ = seconds; }
    /// Null once destroyed.
    std::shared_ptr<Sprite> get_real_sprite() const { return sprite_; }
    std::shared_ptr<Sprite> get_main_model_slot() const { return sprite_; }

    using Done = std::function<void(Sprite&)>;
    /// Plays `action`; `once` plays it a single time and then runs `onDone`, else hides when `hideOnly`,
    /// else destroys the effect. `rotation` turns the sprite first, in degrees.
    void play(const std::string& action, bool once = false, std::optional<float> rotation = std::nullopt,
              bool hideOnly = false, Done onDone = {});
    void destroy();
    bool destroyed() const { return destroyed_; }
    const std::string& name() const { return name_; }

private:
    std::shared_ptr<const FrameAnimationFrames> animation(const std::string& action);

    Engine& engine_;
    std::string name_;
    std::shared_ptr<Sprite> sprite_;
    std::map<std::string, std::weak_ptr<const FrameAnimationFrames>> animations_;
    bool destroyed_ = false;
    double playSpeed_ = kDefaultSpeed;
    /// What the last play started; the sprite owns it (a one-pass play holds the effect until it completes).
    std::weak_ptr<Action> current_;
};

} // namespace dl

#pragma once
// Owns what runs the scene graph: the running scene, the scheduler and its time scale, the actions of attached
// nodes, touch and key dispatch, and the texture, picture and armature caches. One per game; no globals.
// step() advances one fixed frame; draw() draws the running scene with a renderer. A step never needs a renderer.
#include "platform/Geometry.h"

#include <filesystem>
#include <memory>

namespace dl {

class Node;
class Renderer;
class Scheduler;
class TouchDispatcher;
class KeyDispatcher;
class AssetCache;

class Engine {
public:
    /// `assets` is the folder of baked content. `renderer` may be null (steps and hit tests only).
    Engine(std::filesystem::path assets, Renderer* renderer);
    ~Engine();

    /// The design area: 1136 x 640.
    static constexpr Size kDesignSize{1136, 640};
    static constexpr double kFrameTime = 1.0 / 48.0;

    void runScene(std::shared_ptr<Node> scene);
    Node* scene() const;

    /// One frame: timers, per-node updates and actions (scaled by the time scale), then deferred removals.
    void step(double dt = kFrameTime);
    void draw();

    double timeScale() const;
    void setTimeScale(double scale);

    Scheduler& scheduler();
    TouchDispatcher& touches();
    KeyDispatcher& keys();
    AssetCache& assets();
    Renderer* renderer() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace dl

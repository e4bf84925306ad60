#pragma once
// Owns what runs the scene graph: the running scene, the scheduler and its time scale, the actions of
// attached nodes, touch and key dispatch, the asset cache and the error reporter. One per game; no globals.
// step() advances one fixed frame; draw() draws the running scene with a renderer. A step never needs a
// renderer.
#include "platform/Geometry.h"

#include <filesystem>
#include <memory>
#include <typeindex>

namespace dl {

class Node;
class Renderer;
class Scheduler;
class TouchDispatcher;
class KeyDispatcher;
class AssetCache;
class ErrorReporter;
struct InputEvent;

class Engine {
public:
    /// `assets` is the folder of baked content. `renderer` may be null (steps and hit tests only).
    Engine(std::filesystem::path assets, Renderer* renderer);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The design area: 1136 x 640.
    static constexpr Size kDesignSize{1136, 640};
    static constexpr double kFrameTime = 1.0 / 48.0;

    /// Detaches the old scene (its nodes get exit) and attaches the new one.
    void runScene(std::shared_ptr<Node> scene);
    Node* scene() const;
    /// Nodes in the running scene, the scene included (a live count for tests and scripts).
    std::size_t nodeCount() const;

    /// One frame: timers, then per-node updates and actions (scaled by the time scale). Unscaled timers get
    /// `dt`.
    void step(double dt = kFrameTime);
    /// Draws the running scene as one frame; does nothing without a renderer. Shaders get the stepped time.
    void draw();
    Color4 clearColor() const;
    void setClearColor(Color4 color);
    /// Frames stepped so far.
    std::uint64_t frame() const;

    /// Hands a platform input event to touch or key dispatch (a close request is the application's business).
    void handle(const InputEvent& event);

    double timeScale() const;
    void setTimeScale(double scale);

    Scheduler& scheduler();
    TouchDispatcher& touches();
    KeyDispatcher& keys();
    AssetCache& assets();
    ErrorReporter& errors();
    Renderer* renderer() const;

    /// A service other parts of the engine hang on the engine (an armature cache, a font cache), made on
    /// first use and dropped with the engine. T needs a constructor taking Engine&.
    template <typename T> T& service() {
        auto& slot = serviceSlot(typeid(T));
        if (!slot) {
            slot = std::make_shared<T>(*this);
        }
        return *static_cast<T*>(slot.get());
    }

private:
    friend class Node;
    /// Lists a node for per-frame work (actions, updates, animation).
    void addTicker(const std::shared_ptr<Node>& node);
    std::shared_ptr<void>& serviceSlot(std::type_index type);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace dl

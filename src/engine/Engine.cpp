/*
 * Drives the scene graph frame by frame and routes input to it. step() counts the frame, passes
 * time to the assets, runs the scheduler and then ticks the listed nodes; draw() visits the same
 * scene without advancing it. Nodes join the per-frame work through addTicker and are dropped once
 * they have none left. Impl holds all the state, and the tickers are weak, so being listed never
 * keeps a node alive.
 */
#include "engine/Engine.h"

#include "engine/ErrorReporter.h"
#include "engine/Scheduler.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/Node.h"
#include "platform/Input.h"
#include "platform/Renderer.h"

#include <map>
#include <vector>

namespace dl {

// Declaration order matters: errors comes before the scheduler and dispatchers built on it, and
// members are destroyed in reverse, so the scene goes before the assets. The touch dispatcher gets
// a callback instead of a scene because impl_ isn't set yet while this is being built.
struct Engine::Impl {
    Impl(Engine& engine, std::filesystem::path root, Renderer* r)
        : renderer(r), scheduler(errors), touches(errors, [&engine] { return engine.scene(); }), keys(errors),
          assets(std::move(root), r) {}

    Renderer* renderer;
    ErrorReporter errors;
    Scheduler scheduler;
    TouchDispatcher touches;
    KeyDispatcher keys;
    AssetCache assets;
    std::shared_ptr<Node> scene;
    double timeScale = 1.0;
    Color4 clearColor{29, 20, 32, 255};
    std::uint64_t frame = 0;
    std::vector<std::weak_ptr<Node>> tickers;
    std::map<std::type_index, std::shared_ptr<void>> services;
};

Engine::Engine(std::filesystem::path assets, Renderer* renderer)
    : impl_(std::make_unique<Impl>(*this, std::move(assets), renderer)) {
}

Engine::~Engine() {
    // No exit handlers now: what they would reach may already be gone.
    if (impl_->scene) {
        impl_->scene->forgetEngine();
    }
    impl_->scheduler.unscheduleAll();
    // Services were made with a reference to the engine, so they go while the rest of Impl still
    // stands.
    impl_->services.clear();
}

void Engine::runScene(std::shared_ptr<Node> scene) {
    if (scene == impl_->scene) {
        return;
    }
    // The new scene is in place before the old one detaches, so exit handlers calling scene() see
    // the new one. The local pointer keeps the old scene alive until the function ends.
    auto old = std::move(impl_->scene);
    impl_->scene = std::move(scene);
    if (old && old->running()) {
        old->detach();
    }
    // Reads the member again, since an exit handler may have called runScene itself; a scene
    // already running isn't attached twice.
    if (impl_->scene && !impl_->scene->running()) {
        impl_->scene->attachTo(this);
    }
}

Node* Engine::scene() const {
    return impl_->scene.get();
}

namespace {
std::size_t countTree(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children()) {
        count += countTree(*child);
    }
    return count;
}
} // namespace

std::size_t Engine::nodeCount() const {
    return impl_->scene ? countTree(*impl_->scene) : 0;
}

void Engine::step(double dt) {
    ++impl_->frame;
    assets().passTime(dt);
    const double scaled = dt * impl_->timeScale;
    impl_->scheduler.tick(dt, impl_->timeScale);

    // A snapshot: work done now may attach, detach or destroy nodes.
    const auto tickers = impl_->tickers;
    for (const auto& weak : tickers) {
        // An earlier tick in this pass may have destroyed the node or moved it off this engine,
        // hence both tests. The locked pointer keeps it alive during its own tick.
        if (auto node = weak.lock(); node && node->engine_ == this) {
            node->tick(scaled);
        }
    }
    // Pruning waits until the ticks are done, so work added during them counts. A node stays while
    // it is attached here and has actions, an update or a wish to advance. tickingIn_ is cleared
    // only if it names this engine, as the node may by then be listed in another.
    std::erase_if(impl_->tickers, [this](const std::weak_ptr<Node>& weak) {
        auto node = weak.lock();
        if (!node) {
            return true;
        }
        const bool keep =
            node->engine_ == this && (!node->actions_.empty() || node->update_ || node->wantsAdvance_);
        if (!keep && node->tickingIn_ == this) {
            node->tickingIn_ = nullptr;
        }
        return !keep;
    });
}

void Engine::draw() {
    if (impl_->renderer == nullptr) {
        return;
    }
    // Shaders that move follow the steps, not the wall clock.
    impl_->renderer->setTime(static_cast<double>(impl_->frame) * kFrameTime);
    impl_->renderer->beginFrame(impl_->clearColor);
    if (impl_->scene) {
        DrawContext root{*impl_->renderer, Affine(1.0f), 1.0f, Color3{}};
        impl_->scene->visit(root);
    }
    impl_->renderer->endFrame();
}

void Engine::handle(const InputEvent& event) {
    switch (event.type) {
    case InputType::TouchBegan:
        impl_->touches.began(event.touch, event.position);
        break;
    case InputType::TouchMoved:
        impl_->touches.moved(event.touch, event.position);
        break;
    case InputType::TouchEnded:
        impl_->touches.ended(event.touch, event.position);
        break;
    case InputType::TouchCancelled:
        impl_->touches.cancelled(event.touch, event.position);
        break;
    case InputType::KeyPressed:
        impl_->keys.pressed(event.key);
        break;
    case InputType::KeyReleased:
        impl_->keys.released(event.key);
        break;
    case InputType::CloseRequested:
        break;
    }
}

Color4 Engine::clearColor() const {
    return impl_->clearColor;
}
void Engine::setClearColor(Color4 color) {
    impl_->clearColor = color;
}
std::uint64_t Engine::frame() const {
    return impl_->frame;
}
double Engine::timeScale() const {
    return impl_->timeScale;
}
void Engine::setTimeScale(double scale) {
    // Negative scales become 0, so scaled time can stop but not run backwards. At 0 nodes are
    // still ticked, with a dt of 0.
    impl_->timeScale = scale < 0 ? 0 : scale;
}
Scheduler& Engine::scheduler() {
    return impl_->scheduler;
}
TouchDispatcher& Engine::touches() {
    return impl_->touches;
}
KeyDispatcher& Engine::keys() {
    return impl_->keys;
}
AssetCache& Engine::assets() {
    return impl_->assets;
}
ErrorReporter& Engine::errors() {
    return impl_->errors;
}
Renderer* Engine::renderer() const {
    return impl_->renderer;
}

void Engine::addTicker(const std::shared_ptr<Node>& node) {
    // A node listed during a step goes into the live list, not the snapshot, so its first tick
    // comes in the next step. Duplicates aren't checked here.
    impl_->tickers.push_back(node);
}

std::shared_ptr<void>& Engine::serviceSlot(std::type_index type) {
    // The first lookup creates an empty slot for service() to fill. Map references survive
    // insertions, so a service's constructor may ask for another service meanwhile.
    return impl_->services[type];
}

} // namespace dl

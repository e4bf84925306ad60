/*
 * Composes waits, scales, fades and moves into action sequences on a node. The node tweens pass
 * their steps to run, which clears earlier actions, appends the closing step and starts the
 * sequence. ShuffleTiles builds its own sequence instead, since its grid is new and ends by
 * removing itself.
 */
#include "ui/TweenActions.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/TileGrid.h"

namespace dl::TweenActions {

namespace {

// Runs `steps`, then stops the node's actions and calls `done`. The callback is copied out of the action
// first: stopping the actions releases the action that holds it.
void run(Node& node, std::vector<ActionPtr> steps, std::function<void()> done) {
    // The node must already be owned by a shared pointer, or shared_from_this throws. Stopping
    // comes before the callback at the end too, so a tween the callback starts on this node is not
    // cancelled.
    node.stopAllActions();
    std::weak_ptr<Node> weak = node.shared_from_this();
    steps.push_back(act::call([weak, done = std::move(done)] {
        auto callback = done;
        if (auto n = weak.lock())
            n->stopAllActions();
        if (callback)
            callback();
    }));
    node.runAction(act::sequence(std::move(steps)));
}

} // namespace

void ScaleTo(Node& node, double duration, float scale, std::function<void()> callback, double delay) {
    run(node, {act::delay(delay), act::scaleTo(duration, scale)}, std::move(callback));
}

// With duration 0.2 and scale 1, the node goes to 1.5 in 0.2 s, then to 0.8, 1.05 and 1 in 0.15 s
// each, 0.65 s in all after the wait.
void ScaleToSpringback1(Node& node, double duration, float scale, std::function<void()> callback,
                        double delay) {
    const double step = duration - 0.05;
    Node* n = &node;
    run(node,
        {act::delay(delay), act::scaleTo(duration, scale + 0.5f), act::scaleTo(step, scale - 0.2f),
         act::scaleTo(step, scale + 0.05f), act::scaleTo(step, scale),
         act::call([n, scale] { n->setScale(scale); })},
        std::move(callback));
}

void FadeIn(Node& node, double duration, std::function<void()> callback, double delay) {
    // Cleared at once, so the node is invisible during the wait as well.
    node.setOpacity(0);
    Node* n = &node;
    run(node, {act::delay(delay), act::fadeIn(duration), act::call([n] { n->setOpacity(255); })},
        std::move(callback));
}

// A null node returns before the callback is used, so it never runs. A half-faded node jumps to
// full opacity before the wait.
void FadeOut(Node* node, double duration, std::function<void()> callback, double delay) {
    if (!node)
        return;
    node->setOpacity(255);
    run(*node, {act::delay(delay), act::fadeOut(duration), act::call([node] { node->setOpacity(0); })},
        std::move(callback));
}

void MoveTo(Node& node, double duration, double delay, Vec2 from, Vec2 to,
            std::function<void(Node&)> callback) {
    node.setPosition(from);
    std::weak_ptr<Node> weak = node.shared_from_this();
    // The wrapper holds the node while the callback uses it, and skips the callback when the node
    // is gone.
    run(node, {act::delay(delay), act::moveTo(duration, to)}, [weak, callback = std::move(callback)] {
        auto n = weak.lock();
        if (callback && n)
            callback(*n);
    });
}

std::shared_ptr<TileGrid> ShuffleTiles(AssetCache& assets, double duration, std::string_view picture,
                                       Vec2 position, std::function<void()> callback) {
    auto grid = TileGrid::create(assets, picture);
    grid->setPosition(position);
    // A raw pointer, because a shared one inside the grid's own action would make the grid keep
    // itself alive.
    TileGrid* raw = grid.get();
    grid->runAction(act::sequence(act::delay(1),
                                  act::call([raw, duration] { raw->shuffleTiles(duration, 150, 150, 1); }),
                                  act::fadeOut(duration), act::call([raw, callback = std::move(callback)] {
                                      // Removal may release the last other owner of the grid and
                                      // the action holding the callback, so both are kept in
                                      // locals first.
                                      auto keep = raw->shared_from_this();
                                      auto done = callback;
                                      raw->removeFromParent();
                                      if (done)
                                          done();
                                  })));
    return grid;
}

} // namespace dl::TweenActions

/*
 * Keeps the tree, its transforms, its running state and the draw walk in step. A node runs while
 * engine_ is set: addChild passes the engine down through attachTo, and removal takes it away
 * through detach, parent before children in both. Per-frame work reaches a node through tick once
 * registerTicker has listed it with the engine. Handlers and callbacks may change the tree or the
 * actions while these walks run, so the walks work on copies and check the state again after each
 * call.
 */
#include "engine/scene/Node.h"

#include "engine/Engine.h"
#include "engine/ErrorReporter.h"
#include "engine/action/Action.h"

#include <algorithm>
#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace dl {

std::shared_ptr<Node> Node::create() {
    return std::make_shared<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A child that someone else still holds outlives this node and must not keep a pointer to it.
    for (auto& child : children_) {
        child->parent_ = nullptr;
    }
}

// ---- Tree ----

void Node::addChild(std::shared_ptr<Node> child, int z) {
    if (!child) {
        throw std::invalid_argument("addChild: null child");
    }
    // The walk starts at this node, so it catches both adding a node to itself and adding an
    // ancestor. Such a cycle would make every climb along parent_ endless and keep the nodes
    // owning each other forever.
    for (const Node* up = this; up != nullptr; up = up->parent_) {
        if (up == child.get()) {
            throw std::invalid_argument("addChild: a node cannot be added below itself");
        }
    }
    if (child->parent_ != nullptr) {
        Node& oldParent = *child->parent_;
        if (child->engine_ != nullptr && child->engine_ == engine_) {
            // A move within the running scene: the node keeps running and keeps its actions.
            std::erase(oldParent.children_, child);
            child->parent_ = nullptr;
        } else {
            // The child leaves its old scene in full, with its actions stopped and its exit sent.
            // The parameter `child` keeps it alive meanwhile.
            oldParent.removeChild(*child);
        }
    }
    child->parent_ = this;
    child->z_ = z;
    insertSorted(child);
    // A child moved within the same engine still has engine_ set, so it gets no second enter.
    if (engine_ != nullptr && child->engine_ == nullptr) {
        child->attachTo(engine_);
    }
}

void Node::addChild(std::shared_ptr<Node> child, int z, int tag) {
    child->setTag(tag);
    addChild(std::move(child), z);
}

void Node::insertSorted(std::shared_ptr<Node> child) {
    // After every sibling of the same z: equal z draws in order of arrival.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->z_,
                               [](int z, const std::shared_ptr<Node>& other) { return z < other->z_; });
    children_.insert(at, std::move(child));
}

void Node::removeFromParent() {
    if (parent_ != nullptr) {
        parent_->removeChild(*this);
    }
}

void Node::removeChild(Node& child) {
    auto found = std::find_if(children_.begin(), children_.end(),
                              [&](const std::shared_ptr<Node>& c) { return c.get() == &child; });
    if (found == children_.end()) {
        return;
    }
    // Held until the exit has been sent: the list may have been the last owner.
    std::shared_ptr<Node> keep = *found;
    children_.erase(found);
    keep->parent_ = nullptr;
    if (keep->engine_ != nullptr) {
        keep->detach();
    }
}

void Node::removeAllChildren() {
    // The list is emptied before any exit handler runs, so a handler that adds children to this
    // node does not disturb the loop.
    auto old = std::move(children_);
    children_.clear();
    for (auto& child : old) {
        child->parent_ = nullptr;
        if (child->engine_ != nullptr) {
            child->detach();
        }
    }
}

Node* Node::parent() const {
    return parent_;
}

std::shared_ptr<Node> Node::childByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

std::shared_ptr<Node> Node::childByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

// Each child is tested before its subtree, and that subtree before the next sibling, so a match
// deep under the first child wins over a second child of the same name.
std::shared_ptr<Node> Node::findByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child;
        }
        if (auto below = child->findByName(name)) {
            return below;
        }
    }
    return nullptr;
}

std::shared_ptr<Node> Node::findByTag(int tag) const {
    for (const auto& child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
        if (auto below = child->findByTag(tag)) {
            return below;
        }
    }
    return nullptr;
}

std::shared_ptr<Node> Node::clone() const {
    auto copy = Node::create();
    copyInto(*copy);
    cloneChildrenInto(*copy);
    return copy;
}

// Callbacks, the update function, actions, the action pause and the wantAdvance flag stay behind,
// as do parent and engine: the copy starts detached and idle. A new property that clones should
// keep has to be added here.
void Node::copyInto(Node& target) const {
    target.name_ = name_;
    target.tag_ = tag_;
    target.position_ = position_;
    target.anchor_ = anchor_;
    target.size_ = size_;
    target.scaleX_ = scaleX_;
    target.scaleY_ = scaleY_;
    target.rotation_ = rotation_;
    target.z_ = z_;
    target.globalZ_ = globalZ_;
    target.visible_ = visible_;
    target.opacity_ = opacity_;
    target.color_ = color_;
    target.cascadeOpacity_ = cascadeOpacity_;
    target.cascadeColor_ = cascadeColor_;
    target.shader_ = shader_;
}

void Node::cloneChildrenInto(Node& target) const {
    for (const auto& child : children_) {
        // The virtual clone keeps each child's real type. Children are added in their sorted
        // order, so those of equal z keep their order in the copy.
        target.addChild(child->clone(), child->z_);
    }
}

// ---- Transform ----

void Node::setPosition(Vec2 p) {
    position_ = p;
}
void Node::setAnchor(Vec2 a) {
    anchor_ = a;
}
void Node::setContentSize(Size s) {
    size_ = s;
}
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}
void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setLocalZ(int z) {
    if (parent_ == nullptr) {
        z_ = z;
        return;
    }
    auto& siblings = parent_->children_;
    auto found = std::find_if(siblings.begin(), siblings.end(),
                              [&](const std::shared_ptr<Node>& c) { return c.get() == this; });
    // Keeps the node alive between erase and insertion, as the sibling list may be its only owner.
    // It lands behind siblings of equal z, so even setting the same z again moves it to the end of
    // its group.
    std::shared_ptr<Node> self = *found;
    siblings.erase(found);
    z_ = z;
    parent_->insertSorted(std::move(self));
}

Affine Node::nodeToParent() const {
    const double radians = rotation_ * std::numbers::pi / 180.0;
    const auto c = static_cast<float>(std::cos(radians));
    const auto s = static_cast<float>(std::sin(radians));
    // Clockwise with y up: x' = c x + s y, y' = -s x + c y.
    Affine m(1.0f);
    // At 90 degrees c = 0 and s = 1, so the local point (1, 0) goes to (0, -1), a clockwise
    // quarter turn. Scale is applied before rotation.
    m[0] = {c * scaleX_, -s * scaleX_, 0};
    m[1] = {s * scaleY_, c * scaleY_, 0};
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    const Vec2 turned{m[0][0] * pivot.x + m[1][0] * pivot.y, m[0][1] * pivot.x + m[1][1] * pivot.y};
    // Subtracting the scaled and turned anchor point makes the anchor land exactly on position_,
    // so rotation and scale pivot around it.
    m[2] = {position_.x - turned.x, position_.y - turned.y, 1};
    return m;
}

Affine Node::nodeToWorld() const {
    Affine m = nodeToParent();
    for (const Node* up = parent_; up != nullptr; up = up->parent_) {
        // The parent's matrix goes on the left: a point passes through the node's own transform
        // first and the root's last.
        m = up->nodeToParent() * m;
    }
    return m;
}

Vec2 Node::toWorld(Vec2 local) const {
    const glm::vec3 p = nodeToWorld() * glm::vec3(local, 1);
    return {p.x, p.y};
}

Vec2 Node::toLocal(Vec2 world) const {
    const Affine m = nodeToWorld();
    if (std::abs(glm::determinant(m)) < 1e-12f) {
        // Scaled to nothing: no point of the world lies on it.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan};
    }
    const glm::vec3 p = glm::inverse(m) * glm::vec3(world, 1);
    return {p.x, p.y};
}

Rect Node::boundingBox() const {
    const Affine m = nodeToParent();
    const Vec2 corners[] = {{0, 0}, {size_.width, 0}, {0, size_.height}, {size_.width, size_.height}};
    // The reversed extremes let the first corner set all four limits. A 100 by 50 node at the
    // origin with anchor 0, turned 90 degrees, gives x 0, y -100, width 50, height 100.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    for (const Vec2 corner : corners) {
        const glm::vec3 p = m * glm::vec3(corner, 1);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Node::hitTest(Vec2 world) const {
    return Rect{0, 0, size_.width, size_.height}.contains(toLocal(world));
}

bool Node::visibleInTree() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->visible_) {
            return false;
        }
    }
    return true;
}

// ---- Running state ----

void Node::attachTo(Engine* engine) {
    // Set before onEnter, so that the handler already sees a running node and children it adds are
    // attached at once.
    engine_ = engine;
    onEnter(*engine);
    if (engine_ != engine) {
        return; // the enter handler detached it again
    }
    registerTicker();
    const auto children = children_;
    for (const auto& child : children) {
        // Skips children that a handler has moved away since the copy was made, and those that
        // addChild has already attached.
        if (child->parent_ == this && child->engine_ == nullptr) {
            child->attachTo(engine);
        }
    }
}

void Node::detach() {
    // Actions stop first, so that none of their callbacks runs once the node has left.
    stopAllActions();
    onExit();
    // Cleared only after onExit, so the handler can still reach the engine.
    engine_ = nullptr;
    const auto children = children_;
    for (const auto& child : children) {
        if (child->parent_ == this && child->engine_ != nullptr) {
            child->detach();
        }
    }
}

void Node::forgetEngine() {
    stopAllActions();
    engine_ = nullptr;
    for (const auto& child : children_) {
        child->forgetEngine();
    }
}

void Node::onEnter(Engine&) {
    if (onEnterCallback) {
        // Runs a copy, so that a handler may replace or clear onEnterCallback without destroying
        // the function being executed.
        auto fn = onEnterCallback;
        fn();
    }
}

void Node::onExit() {
    if (onExitCallback) {
        auto fn = onExitCallback;
        fn();
    }
}

void Node::advance(double) {
}

void Node::wantAdvance(bool on) {
    wantsAdvance_ = on;
    registerTicker();
}

// Called wherever per-frame work may begin. It does nothing while the node is detached, already
// listed or without work. attachTo calls it again, which is how actions and updates set up before
// attaching get started. shared_from_this requires the node to be owned by a shared_ptr.
void Node::registerTicker() {
    if (engine_ == nullptr || tickingIn_ == engine_) {
        return;
    }
    if (actions_.empty() && !update_ && !wantsAdvance_) {
        return;
    }
    tickingIn_ = engine_;
    engine_->addTicker(shared_from_this());
}

void Node::tick(double dt) {
    // Fetched once at the start, because a callback may detach the node and set engine_ to null
    // while the reporter is still needed.
    ErrorReporter& errors = engine_->errors();
    if (wantsAdvance_) {
        errors.guard("animation", [&] { advance(dt); });
    }
    // Placed after advance, which ignores the action pause, and before the update and the actions,
    // which obey it.
    if (engine_ == nullptr || actionsPaused_) {
        return;
    }
    if (update_) {
        // Shares ownership of the function, so that an update calling setUpdate does not destroy
        // itself while running.
        auto update = update_;
        errors.guard("update", [&] { (*update)(dt); });
    }
    // A snapshot: an action's callback may stop, add or remove actions, or remove the node.
    const auto actions = actions_;
    for (const auto& action : actions) {
        if (engine_ == nullptr || actionsPaused_) {
            return;
        }
        // An action stopped by an earlier callback in this frame is still in the snapshot but must
        // not step. One added in this frame waits for the next tick.
        if (std::find(actions_.begin(), actions_.end(), action) == actions_.end()) {
            continue;
        }
        const bool ok = errors.guard("action", [&] { action->step(dt); });
        // A failed action is dropped like a finished one, so it does not fail again each frame.
        // Erasing by value does no harm if a callback has already removed it.
        if (!ok || action->done()) {
            std::erase(actions_, action);
        }
    }
}

// ---- Actions ----

void Node::runAction(std::shared_ptr<Action> action) {
    if (!action) {
        return;
    }
    // Started before it joins the list, so an exception from start leaves actions_ unchanged.
    action->start(*this);
    actions_.push_back(std::move(action));
    registerTicker();
}

void Node::stopAllActions() {
    // The list is already empty when stop is called, so an action started from there is kept and
    // not stopped by this loop.
    auto old = std::move(actions_);
    actions_.clear();
    for (auto& action : old) {
        action->stop();
    }
}

void Node::stopAction(const Action& action) {
    auto found =
        std::find_if(actions_.begin(), actions_.end(), [&](const auto& a) { return a.get() == &action; });
    if (found != actions_.end()) {
        auto keep = *found;
        actions_.erase(found);
        keep->stop();
    }
}

void Node::stopActionsByTag(int tag) {
    // Matches are collected first and stopped afterwards, so that no stop runs while erase_if is
    // rearranging the list.
    std::vector<std::shared_ptr<Action>> stopped;
    std::erase_if(actions_, [&](const auto& a) {
        if (a->tag() == tag) {
            stopped.push_back(a);
            return true;
        }
        return false;
    });
    for (auto& action : stopped) {
        action->stop();
    }
}

int Node::runningActionCount() const {
    return static_cast<int>(actions_.size());
}

std::shared_ptr<Action> Node::actionByTag(int tag) const {
    for (const auto& action : actions_) {
        if (action->tag() == tag) {
            return action;
        }
    }
    return nullptr;
}

void Node::pauseActions() {
    actionsPaused_ = true;
}
void Node::resumeActions() {
    actionsPaused_ = false;
}

void Node::setUpdate(std::function<void(double)> update) {
    if (update) {
        update_ = std::make_shared<std::function<void(double)>>(std::move(update));
    } else {
        update_.reset();
    }
    registerTicker();
}

// ---- Drawing ----

namespace {
Color3 multiply(Color3 a, Color3 b) {
    // White leaves the other colour as it is; 128 with 128 gives 16384 / 255 = 64, rounded down.
    return {static_cast<std::uint8_t>(a.r * b.r / 255), static_cast<std::uint8_t>(a.g * b.g / 255),
            static_cast<std::uint8_t>(a.b * b.b / 255)};
}
} // namespace

void Node::visit(const DrawContext& parent) {
    // Hides the whole subtree, since the children are reached only from here.
    if (!visible_) {
        return;
    }
    DrawContext mine{parent.renderer, parent.world * nodeToParent(), parent.opacity * (opacity_ / 255.0f),
                     multiply(parent.tint, color_), parent.visible};
    // With cascading off, the children also lose what the ancestors had accumulated: under a
    // parent opacity of 0.5 they still start from 1.
    const DrawContext forChildren{parent.renderer, mine.world, cascadeOpacity_ ? mine.opacity : 1.0f,
                                  cascadeColor_ ? mine.tint : Color3{}, parent.visible};
    std::size_t i = 0;
    // Indexed walks: drawing must not change the tree, but if it does this stays in bounds.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) {
        children_[i]->visit(forChildren);
    }
    draw(mine);
    // Carries on from the same index. As the list is sorted by z, the first loop has taken all the
    // negative ones and the rest draw over this node.
    for (; i < children_.size(); ++i) {
        children_[i]->visit(forChildren);
    }
}

void Node::draw(DrawContext&) {
}

Rect worldBounds(const Affine& world, const Rect& rect) {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // The first corner seeds the limits; otherwise the initial zeros would pull the origin into
    // each box.
    bool first = true;
    for (const auto& [x, y] : {std::pair{rect.minX(), rect.minY()}, std::pair{rect.maxX(), rect.minY()},
                               std::pair{rect.maxX(), rect.maxY()}, std::pair{rect.minX(), rect.maxY()}}) {
        const glm::vec3 p = world * glm::vec3(x, y, 1.0f);
        minX = first ? p.x : std::min(minX, p.x);
        maxX = first ? p.x : std::max(maxX, p.x);
        minY = first ? p.y : std::min(minY, p.y);
        maxY = first ? p.y : std::max(maxY, p.y);
        first = false;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace dl

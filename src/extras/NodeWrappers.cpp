/*
 * Implements guarded access to scene nodes: a call goes through a presence check on the held
 * pointer, then to the node itself. Setters mostly pass a small function to command(), getters
 * pass one to query(), which answers an empty optional and may log when nothing is held. The layer
 * part also keeps its own touch and key settings, so they can be set before a handler is
 * registered and carried over when a listener is rebuilt. The sprite holder and label wrapper skip
 * the presence check because they are made with an object in place. The tile map node is made
 * through a NodeClass, gets its map attached afterwards, and changes map data by replacing it with
 * an edited copy.
 */
#include "extras/NodeWrappers.h"

#include "engine/Engine.h"
#include "engine/scene/AssetCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextFont.h"
#include "platform/Log.h"

#include <fmt/format.h>

namespace dl {

// Each call stores one more shared pointer to the same node, which raises its use count by one.
// After two calls references() answers 3: the two stored here and view_ itself.
void RefEX::retain() {
    if (view_)
        retained_.push_back(view_);
}

// Takes back one retain() at most. The pointer in view_ is not touched, so surplus calls do
// nothing and a filled wrapper still holds its node with references() at 1.
void RefEX::release() {
    if (view_ && !retained_.empty())
        retained_.pop_back();
}

// The gate in front of the queries: after true, view_ may be dereferenced. The caller chooses the
// line, so each wrapper class can log its own; null keeps the check silent.
bool NodeEX::present(const char* line) const {
    if (view_)
        return true;
    if (line)
        logInfo("{}", line);
    return false;
}

void NodeEX::setVisible(bool v) {
    command([v](Node& n) { n.setVisible(v); });
}
void NodeEX::setPosition(float x, float y) {
    command([x, y](Node& n) { n.setPosition(x, y); });
}
void NodeEX::setScale(float s) {
    command([s](Node& n) { n.setScale(s); });
}
void NodeEX::setScale(float sx, float sy) {
    command([sx, sy](Node& n) { n.setScale(sx, sy); });
}
void NodeEX::setRotation(float degrees) {
    command([degrees](Node& n) { n.setRotation(degrees); });
}
void NodeEX::setAnchorPoint(Vec2 anchor) {
    command([anchor](Node& n) { n.setAnchor(anchor); });
}
void NodeEX::setContentSize(Size size) {
    command([size](Node& n) { n.setContentSize(size); });
}
void NodeEX::setLocalZOrder(int z) {
    command([z](Node& n) { n.setLocalZ(z); });
}
void NodeEX::setGlobalZOrder(float z) {
    command([z](Node& n) { n.setGlobalZ(z); });
}
void NodeEX::setOpacity(std::uint8_t opacity) {
    command([opacity](Node& n) { n.setOpacity(opacity); });
}
void NodeEX::setColor(Color3 color) {
    command([color](Node& n) { n.setColor(color); });
}
void NodeEX::setCascadeOpacityEnabled(bool on) {
    command([on](Node& n) { n.setCascadesOpacity(on); });
}
void NodeEX::setCascadeColorEnabled(bool on) {
    command([on](Node& n) { n.setCascadesColor(on); });
}
void NodeEX::setTag(int tag) {
    command([tag](Node& n) { n.setTag(tag); });
}
// The name is captured by reference and moved out. That works because command() runs the function
// before it returns, while the parameter still exists; a function kept for later would need its
// own copy.
void NodeEX::setName(std::string name) {
    command([&name](Node& n) { n.setName(std::move(name)); });
}
void NodeEX::setShader(std::shared_ptr<ShaderState> shader) {
    command([&shader](Node& n) { n.setShader(std::move(shader)); });
}

// A null child is dropped here, before it reaches the node. The overload taking a wrapper passes
// its view(), so adding an empty wrapper adds nothing.
void NodeEX::addChild(std::shared_ptr<Node> child, int z) {
    if (child)
        command([&child, z](Node& n) { n.addChild(std::move(child), z); });
}
void NodeEX::addChild(std::shared_ptr<Node> child, int z, int tag) {
    if (child)
        command([&child, z, tag](Node& n) { n.addChild(std::move(child), z, tag); });
}

void NodeEX::removeChild(const std::shared_ptr<Node>& child) {
    // The one command that tells of an empty wrapper.
    if (!present("self.view = nil"))
        return;
    // The node's removeChild takes a reference, so a null pointer must be stopped before it is
    // dereferenced. A null child on a filled wrapper is ignored without a log line.
    if (child)
        view_->removeChild(*child);
}
// Looks the child up first and does nothing when no child has the tag. The local pointer is what
// the removal call is given.
void NodeEX::removeChildByTag(int tag) {
    command([tag](Node& n) {
        if (auto child = n.childByTag(tag))
            n.removeChild(*child);
    });
}
void NodeEX::removeChildByName(std::string_view name) {
    command([name](Node& n) {
        if (auto child = n.childByName(name))
            n.removeChild(*child);
    });
}
void NodeEX::removeAllChildren() {
    command([](Node& n) { n.removeAllChildren(); });
}
void NodeEX::removeFromParent() {
    command([](Node& n) { n.removeFromParent(); });
}
void NodeEX::reorderChild(const std::shared_ptr<Node>& child, int z) {
    command([&child, z](Node& n) {
        // The order is changed only for a direct child of this node. Without the parent test, a
        // node that hangs elsewhere in the scene would have its order changed there.
        if (child && child->parent() == &n)
            child->setLocalZ(z);
    });
}

void NodeEX::runAction(std::shared_ptr<Action> action) {
    command([&action](Node& n) { n.runAction(std::move(action)); });
}
void NodeEX::stopAllActions() {
    command([](Node& n) { n.stopAllActions(); });
}
void NodeEX::stopActionByTag(int tag) {
    command([tag](Node& n) { n.stopActionsByTag(tag); });
}
void NodeEX::pause() {
    command([](Node& n) { n.pauseActions(); });
}
void NodeEX::resume() {
    command([](Node& n) { n.resumeActions(); });
}

// An empty wrapper and a hidden node both answer false; only the logged line tells them apart. The
// other yes/no queries collapse the optional in the same way.
bool NodeEX::isVisible() const {
    return query([](const Node& n) { return n.visible(); }).value_or(false);
}
std::optional<Vec2> NodeEX::getPosition() const {
    return query([](const Node& n) { return n.position(); });
}
// Reads the horizontal factor alone. After setScale(2, 3) it answers 2, so use getScaleX() and
// getScaleY() when the factors may differ.
std::optional<float> NodeEX::getScale() const {
    return query([](const Node& n) { return n.scaleX(); });
}
std::optional<float> NodeEX::getScaleX() const {
    return query([](const Node& n) { return n.scaleX(); });
}
std::optional<float> NodeEX::getScaleY() const {
    return query([](const Node& n) { return n.scaleY(); });
}
std::optional<float> NodeEX::getRotation() const {
    return query([](const Node& n) { return n.rotation(); });
}
std::optional<Vec2> NodeEX::getAnchorPoint() const {
    return query([](const Node& n) { return n.anchor(); });
}
std::optional<int> NodeEX::getLocalZOrder() const {
    return query([](const Node& n) { return n.localZ(); });
}
std::optional<float> NodeEX::getGlobalZOrder() const {
    return query([](const Node& n) { return n.globalZ(); });
}
std::optional<std::uint8_t> NodeEX::getOpacity() const {
    return query([](const Node& n) { return n.opacity(); });
}
std::optional<Color3> NodeEX::getColor() const {
    return query([](const Node& n) { return n.color(); });
}
bool NodeEX::isCascadeOpacityEnabled() const {
    return query([](const Node& n) { return n.cascadesOpacity(); }).value_or(false);
}
bool NodeEX::isCascadeColorEnabled() const {
    return query([](const Node& n) { return n.cascadesColor(); }).value_or(false);
}
std::optional<int> NodeEX::getTag() const {
    return query([](const Node& n) { return n.tag(); });
}
std::optional<std::string> NodeEX::getName() const {
    return query([](const Node& n) { return n.name(); });
}
// The wrapper's type name comes first, then the node's own tag and name: a SpriteEX over a node
// with tag 5 and name hero gives "<SpriteEX | tag = 5, name = hero>".
std::optional<std::string> NodeEX::getDescription() const {
    return query(
        [this](const Node& n) {
            return fmt::format("<{} | tag = {}, name = {}>", type(), n.tag(), n.name());
        },
        "sefl.view = nil");
}
// Null has two meanings here: the node has no parent, or the wrapper is empty. The pointer does
// not own the parent, so it must not be kept past the parent's life.
Node* NodeEX::getParent() const {
    return query([](const Node& n) { return n.parent(); }).value_or(nullptr);
}
// Answers the address of the node's own list, not a copy. It is valid only while the node lives,
// and adding or removing children during a walk over it can invalidate iterators.
const std::vector<std::shared_ptr<Node>>* NodeEX::getChildren() const {
    return query([](const Node& n) { return &n.children(); }, "sefl.view = nil").value_or(nullptr);
}
std::optional<int> NodeEX::getChildrenCount() const {
    return query([](const Node& n) { return int(n.children().size()); });
}
std::shared_ptr<Node> NodeEX::getChildByName(std::string_view name) const {
    return query([name](const Node& n) { return n.childByName(name); }, "sefl.view = nil").value_or(nullptr);
}
std::shared_ptr<Node> NodeEX::getChildByTag(int tag) const {
    return query([tag](const Node& n) { return n.childByTag(tag); }).value_or(nullptr);
}
std::optional<Rect> NodeEX::getBoundingBox() const {
    return query([](const Node& n) { return n.boundingBox(); });
}
std::optional<Affine> NodeEX::getNodeToParentTransform() const {
    return query([](const Node& n) { return n.nodeToParent(); });
}
std::optional<Affine> NodeEX::getNodeToWorldTransform() const {
    return query([](const Node& n) { return n.nodeToWorld(); });
}
bool NodeEX::isRunning() const {
    return query([](const Node& n) { return n.running(); }).value_or(false);
}
bool NodeEX::isPaused() const {
    return query([](const Node& n) { return n.actionsPaused(); }).value_or(false);
}
std::optional<int> NodeEX::getNumberOfRunningActions() const {
    return query([](const Node& n) { return n.runningActionCount(); });
}
std::shared_ptr<Action> NodeEX::getActionByTag(int tag) const {
    return query([tag](const Node& n) { return n.actionByTag(tag); }).value_or(nullptr);
}
std::shared_ptr<ShaderState> NodeEX::getShader() const {
    return query([](const Node& n) { return n.shader(); }).value_or(nullptr);
}

std::optional<Size> NodeEX::getContentSize() const {
    return present(nullptr) ? std::optional(view_->contentSize()) : std::nullopt;
}
std::optional<Vec2> NodeEX::convertToNodeSpace(Vec2 world) const {
    return present(nullptr) ? std::optional(view_->toLocal(world)) : std::nullopt;
}
std::optional<Vec2> NodeEX::convertToWorldSpace(Vec2 local) const {
    return present(nullptr) ? std::optional(view_->toWorld(local)) : std::nullopt;
}
// Converts to the node's space, then moves the origin from the bottom left to the anchor point.
// For a 100 by 40 node anchored at (0.5, 0.5) the offset is (50, 20), so a local point (70, 30) is
// answered as (20, 10).
std::optional<Vec2> NodeEX::convertToNodeSpaceAR(Vec2 world) const {
    if (!present(nullptr))
        return std::nullopt;
    const Size size = view_->contentSize();
    const Vec2 anchor = view_->anchor();
    return view_->toLocal(world) - Vec2{anchor.x * size.width, anchor.y * size.height};
}
// The inverse of convertToNodeSpaceAR(), so the anchor offset is added before the conversion to
// world space. With a 100 by 40 node anchored at (0.5, 0.5), the input (20, 10) becomes the local
// point (70, 30), and that is converted.
std::optional<Vec2> NodeEX::convertToWorldSpaceAR(Vec2 local) const {
    if (!present(nullptr))
        return std::nullopt;
    const Size size = view_->contentSize();
    const Vec2 anchor = view_->anchor();
    return view_->toWorld(local + Vec2{anchor.x * size.width, anchor.y * size.height});
}
std::optional<Vec2> NodeEX::convertTouchToNodeSpace(const Touch& touch) const {
    return convertToNodeSpace(touch.location);
}

void LayerEX::registerScriptTouchHandler(TouchDispatcher& touches, TouchListener handler) {
    if (!view_)
        return;
    // The old listener must leave the dispatcher it was added to before touches_ is overwritten,
    // since the new dispatcher may be a different one. This call also clears touches_, so it has
    // to come before the assignment below.
    unregisterScriptTouchHandler();
    // Kept as a plain pointer without ownership: the dispatcher must outlive the registration,
    // because unregistering and mode changes call it through this pointer.
    touches_ = &touches;
    handler_ = std::move(handler);
    listen();
}

// Removes whichever listener exists and forgets the dispatcher, which turns listen() into a no-op.
// The enabled, swallow and mode settings stay, so a later registration starts with them. Calling
// it twice is harmless.
void LayerEX::unregisterScriptTouchHandler() {
    if (touches_ && oneByOne_)
        touches_->remove(*oneByOne_);
    if (touches_ && allAtOnce_)
        touches_->remove(*allAtOnce_);
    oneByOne_.reset();
    allAtOnce_.reset();
    touches_ = nullptr;
}

// (Re)builds the listener for the mode in force, on with touch input.
void LayerEX::listen() {
    // Without a registered handler there is nothing to rebuild; a mode chosen earlier is just
    // remembered and used once a handler is registered.
    if (!touches_)
        return;
    TouchDispatcher& touches = *touches_;
    // The previous listener is taken out before a new one is added. Otherwise the handler would be
    // called through both after a change of mode.
    if (oneByOne_)
        touches.remove(*oneByOne_);
    if (allAtOnce_)
        touches.remove(*allAtOnce_);
    oneByOne_.reset();
    allAtOnce_.reset();
    if (mode_ == TouchMode::OneByOne) {
        // The listener gets a copy of handler_, leaving the stored one whole for the next rebuild.
        // The layer's own swallow and enabled settings then replace the values that came with the
        // handler.
        oneByOne_ = std::make_shared<TouchListener>(handler_);
        oneByOne_->swallow = swallows_;
        oneByOne_->enabled = touchEnabled_;
        touches.add(oneByOne_, view_);
        return;
    }
    allAtOnce_ = std::make_shared<MultiTouchListener>();
    // All at once: each touch goes to the handler in turn, and its answer claims nothing.
    auto each = [](const auto& handle) -> std::function<void(const std::vector<Touch>&)> {
        // An unset callback stays unset. Wrapping it would give a function that looks callable but
        // throws std::bad_function_call at the first touch.
        if (!handle)
            return nullptr;
        // The callback is captured by value, so this listener does not depend on handler_ staying
        // unchanged. Three touches in one event lead to three calls, in the order of the vector.
        return [handle](const std::vector<Touch>& all) {
            for (const Touch& t : all)
                handle(t);
        };
    };
    allAtOnce_->onBegan = each(handler_.onBegan);
    allAtOnce_->onMoved = each(handler_.onMoved);
    allAtOnce_->onEnded = each(handler_.onEnded);
    allAtOnce_->onCancelled = each(handler_.onCancelled);
    allAtOnce_->enabled = touchEnabled_;
    touches.add(allAtOnce_, view_);
}

// Records the setting and flips it on the live listener, if there is one, without registering
// again. Set before registration, it takes effect when listen() builds the listener.
void LayerEX::setTouchEnabled(bool on) {
    if (!view_)
        return;
    touchEnabled_ = on;
    if (oneByOne_)
        oneByOne_->enabled = on;
    if (allAtOnce_)
        allAtOnce_->enabled = on;
}

bool LayerEX::isTouchEnabled() const {
    return present(kLayerLine) && touchEnabled_;
}

void LayerEX::setTouchMode(TouchMode mode) {
    // Choosing the mode already in force returns early, which spares the listener from being
    // removed and added again.
    if (!view_ || mode == mode_)
        return;
    mode_ = mode;
    listen();
}

LayerEX::TouchMode LayerEX::getTouchMode() const {
    // An empty wrapper answers as a "no".
    return present(kLayerLine) ? mode_ : TouchMode::AllAtOnce;
}

// Swallowing exists for one-by-one listening only. In the other mode the value is stored, and
// listen() applies it when the mode changes to OneByOne.
void LayerEX::setSwallowsTouches(bool on) {
    if (!view_)
        return;
    swallows_ = on;
    if (oneByOne_)
        oneByOne_->swallow = on;
}

bool LayerEX::isSwallowsTouches() const {
    return present(kLayerLine) && swallows_;
}

// Unlike the touch handler, the key handler is moved straight into its listener, as no mode change
// ever needs to rebuild it. The dispatcher is again held without ownership and must outlive the
// registration.
void LayerEX::registerScriptKeypadHandler(KeyDispatcher& keys, KeyListener handler) {
    if (!view_)
        return;
    unregisterScriptKeypadHandler();
    keys_ = &keys;
    keypad_ = std::make_shared<KeyListener>(std::move(handler));
    // The layer's own switch replaces the one in the handler passed in. Keyboard input starts off,
    // so a new layer hears no keys until setKeyboardEnabled(true).
    keypad_->enabled = keyboardEnabled_;
    keys.add(keypad_, view_);
}

// Both pointers are cleared after the removal, so a repeated call does nothing. The keyboard
// setting itself is kept for the next registration.
void LayerEX::unregisterScriptKeypadHandler() {
    if (keys_ && keypad_)
        keys_->remove(*keypad_);
    keypad_.reset();
    keys_ = nullptr;
}

void LayerEX::setKeyboardEnabled(bool on) {
    if (!view_)
        return;
    keyboardEnabled_ = on;
    if (keypad_)
        keypad_->enabled = on;
}

bool LayerEX::isKeyboardEnabled() const {
    return present(kLayerLine) && keyboardEnabled_;
}

LayerColorEX LayerColorEX::create(Color4 color, Size size) {
    return LayerColorEX(ColorLayer::create(color, size), "LayerColorEX");
}

// The node takes a whole size, so the current height is read and passed back unchanged. A 300 by
// 200 layer given width 500 becomes 500 by 200.
void LayerColorEX::changeWidth(float w) {
    if (view_)
        view_->setContentSize({w, view_->contentSize().height});
}

void LayerColorEX::changeWidthAndHeight(float w, float h) {
    command([w, h](Node& n) { n.setContentSize({w, h}); });
}

void LayerColorEX::changeHeight(float h) {
    if (view_)
        view_->setContentSize({view_->contentSize().width, h});
}

LayerGradientEX LayerGradientEX::create(Color3 start, Color3 end, Vec2 vector) {
    return LayerGradientEX(GradientLayer::create(start, end, vector));
}

// An unchecked cast. It holds because the private constructor is given a GradientLayer by create()
// or null by empty(); a new way to construct the wrapper must keep to that. Callers test for an
// empty view before they dereference the result.
GradientLayer* LayerGradientEX::gradient() const {
    return static_cast<GradientLayer*>(view_.get());
}

// Each command applies to the held layer, if any; each query answers its value, or nothing with a line.
template <typename F> void LayerGradientEX::command(F&& apply) {
    // This command() hides the one in NodeEX, so the setters below receive a GradientLayer instead
    // of a plain Node. An empty wrapper is passed over without a log line.
    if (view_)
        apply(*gradient());
}
// Hides NodeEX::query() for the gradient's own getters and logs a different line. Getters
// inherited from NodeEX were bound to the base version and still log the base line.
template <typename F>
auto LayerGradientEX::query(F&& read) const -> std::optional<decltype(read(*gradient()))> {
    if (!present("self.view-LayerGradient is nil"))
        return std::nullopt;
    return read(*gradient());
}

void LayerGradientEX::setStartColor(Color3 c) {
    command([c](GradientLayer& g) { g.setStartColor(c); });
}
std::optional<Color3> LayerGradientEX::getStartColor() const {
    return query([](const GradientLayer& g) { return g.startColor(); });
}
void LayerGradientEX::setEndColor(Color3 c) {
    command([c](GradientLayer& g) { g.setEndColor(c); });
}
std::optional<Color3> LayerGradientEX::getEndColor() const {
    return query([](const GradientLayer& g) { return g.endColor(); });
}
void LayerGradientEX::setStartOpacity(std::uint8_t o) {
    command([o](GradientLayer& g) { g.setStartOpacity(o); });
}
std::optional<std::uint8_t> LayerGradientEX::getStartOpacity() const {
    return query([](const GradientLayer& g) { return g.startOpacity(); });
}
void LayerGradientEX::setEndOpacity(std::uint8_t o) {
    command([o](GradientLayer& g) { g.setEndOpacity(o); });
}
std::optional<std::uint8_t> LayerGradientEX::getEndOpacity() const {
    return query([](const GradientLayer& g) { return g.endOpacity(); });
}
void LayerGradientEX::setVector(Vec2 v) {
    command([v](GradientLayer& g) { g.setVector(v); });
}
std::optional<Vec2> LayerGradientEX::getVector() const {
    return query([](const GradientLayer& g) { return g.vector(); });
}
void LayerGradientEX::setCompressedInterpolation(bool on) {
    command([on](GradientLayer& g) { g.setCompressedInterpolation(on); });
}
bool LayerGradientEX::isCompressedInterpolation() const {
    return query([](const GradientLayer& g) { return g.isCompressedInterpolation(); }).value_or(false);
}

namespace {

// The layers of a multiplex, the shown one as the node's child.
class LayerMultiplex final : public Node {
public:
    // A released layer leaves a null slot instead of being erased, so the indices of the others do
    // not shift.
    std::vector<std::shared_ptr<Node>> layers;
    // Index into layers of the child on show, or -1 until a first switch succeeds.
    int shown = -1;
    // An index out of range or a null slot leaves the present layer showing. With three layers and
    // 0 shown, switching to 2 with release empties slot 0 and sets shown to 2; a later switch to 0
    // is then ignored, while slot 1 can still be shown.
    void switchTo(int index, bool releaseShown) {
        if (index < 0 || index >= int(layers.size()) || !layers[std::size_t(index)])
            return;
        if (shown >= 0 && layers[std::size_t(shown)]) {
            // The layer is detached before its slot is cleared. The slot's own reference keeps it
            // alive during the detaching, which would otherwise be able to destroy it midway.
            layers[std::size_t(shown)]->removeFromParent();
            if (releaseShown)
                layers[std::size_t(shown)].reset();
        }
        shown = index;
        addChild(layers[std::size_t(index)]);
    }
};

// An unchecked cast: the view must be a LayerMultiplex, as create() makes it, and callers test it
// for null first.
LayerMultiplex* multiplex(const std::shared_ptr<Node>& view) {
    return static_cast<LayerMultiplex*>(view.get());
}

} // namespace

LayerMultiplexEX LayerMultiplexEX::create(std::vector<std::shared_ptr<Node>> layers) {
    auto node = std::make_shared<LayerMultiplex>();
    node->layers = std::move(layers);
    // An empty list, or a null first entry, makes this do nothing: the node then has no child and
    // shown stays -1.
    node->switchTo(0, false);
    return LayerMultiplexEX(node, "LayerMultiplexEX");
}

// Appends without showing. The new layer's index is the number of slots before the call, released
// ones included; a null layer takes no slot.
void LayerMultiplexEX::addLayer(std::shared_ptr<Node> layer) {
    if (view_ && layer)
        multiplex(view_)->layers.push_back(std::move(layer));
}

void LayerMultiplexEX::switchTo(int index) {
    if (view_)
        multiplex(view_)->switchTo(index, false);
}

void LayerMultiplexEX::switchToAndReleaseMe(int index) {
    if (view_)
        multiplex(view_)->switchTo(index, true);
}

// Two kinds of "none" are possible: no value for an empty wrapper, and -1 for a multiplex that has
// not shown a layer yet.
std::optional<int> LayerMultiplexEX::enabledIndex() const {
    return present(kLayerLine) ? std::optional(multiplex(view_)->shown) : std::nullopt;
}

SpriteEX SpriteEX::create(AssetCache& assets, std::string_view picture) {
    return SpriteEX(Sprite::create(assets, picture));
}

void SpriteEX::setScale(float s) {
    if (!view_)
        return;
    // The qualified name selects the base version; a plain setScale(s) would call this override
    // again without end.
    NodeEX::setScale(s);
    // With s = 3 the node is first scaled to 3, read back as 3 and left at 1.5. The view_ test
    // above guarantees that the optional holds a value. Since the method is virtual, a call
    // through a NodeEX reference is halved too, but the overload with two factors is not.
    view_->setScale(*getScale() / 2);
}

void SpriteEX::setSpriteFrame(AssetCache& assets, std::string_view picture) {
    sprite([&](Sprite& sp) { sp.setPicture(assets, picture); });
}
void SpriteEX::setTexture(std::shared_ptr<Texture> texture, Rect rect) {
    // The texture is moved out of the parameter through a reference capture, which relies on
    // sprite() running the function before it returns.
    sprite([&](Sprite& sp) { sp.setTexture(std::move(texture), rect); });
}
std::shared_ptr<Texture> SpriteEX::getTexture() const {
    return view_ ? static_cast<const Sprite&>(*view_).texture() : nullptr;
}
void SpriteEX::setFlippedX(bool flip) {
    sprite([flip](Sprite& sp) { sp.setFlippedX(flip); });
}
void SpriteEX::setFlippedY(bool flip) {
    sprite([flip](Sprite& sp) { sp.setFlippedY(flip); });
}
bool SpriteEX::isFlippedX() const {
    return query([](const Node& n) { return static_cast<const Sprite&>(n).flippedX(); }).value_or(false);
}
bool SpriteEX::isFlippedY() const {
    return query([](const Node& n) { return static_cast<const Sprite&>(n).flippedY(); }).value_or(false);
}
void SpriteEX::setBlendFunc(BlendMode blend) {
    sprite([blend](Sprite& sp) { sp.setBlend(blend); });
}
// Passes its own line to query(), so an empty wrapper logs the sprite's message here, whereas the
// flip getters use the default one.
std::optional<BlendMode> SpriteEX::getBlendFunc() const {
    return query([](const Node& n) { return static_cast<const Sprite&>(n).blend(); },
                 "self.view-Sprite is nil");
}

// The rectangle is relative to the picture, not to the texture that contains it, so the picture's
// origin is added. A picture at (100, 50) with the rectangle (10, 5, 32, 32) uses (110, 55, 32,
// 32) of the texture. The size is taken as given and not cut to the picture's bounds.
SpriteHolder SpriteHolder::create(AssetCache& assets, std::string_view picture, Rect rect) {
    logInfo("SpriteHolder: form 1");
    const Picture* found = assets.findPicture(picture);
    // An unknown name ends in an AssetError for the caller to handle, as the picture's texture and
    // origin are needed below.
    if (!found)
        throw AssetError("no picture " + std::string(picture));
    auto texture = assets.texture(found->texture);
    return SpriteHolder(
        Sprite::create(texture, {found->rect.x + rect.x, found->rect.y + rect.y, rect.width, rect.height}));
}

SpriteHolder SpriteHolder::create(AssetCache& assets, std::string_view picture) {
    logInfo("SpriteHolder: form 2");
    return SpriteHolder(Sprite::create(assets, picture));
}

SpriteHolder SpriteHolder::create() {
    logInfo("SpriteHolder: form 3");
    return SpriteHolder(std::make_shared<Sprite>());
}

void SpriteHolder::setSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite)
        view_ = std::move(sprite);
}

// The answer is a reference to the holder's member, so a later create or setSprite() changes what
// it refers to; copy the pointer to keep this sprite. The new sprite is not put into the scene in
// place of the old one: addChild() has to be called for it.
const std::shared_ptr<Sprite>& SpriteHolder::createWithTexture(std::shared_ptr<Texture> texture) {
    return view_ = Sprite::create(std::move(texture));
}

const std::shared_ptr<Sprite>& SpriteHolder::createWithSpriteFrameName(AssetCache& assets,
                                                                       std::string_view picture) {
    return view_ = Sprite::create(assets, picture);
}

const std::shared_ptr<Sprite>& SpriteHolder::createWithSpriteFrame(std::shared_ptr<Texture> texture,
                                                                   Picture frame) {
    auto sprite = std::make_shared<Sprite>();
    sprite->setFrame(std::move(texture), frame);
    return view_ = std::move(sprite);
}

// The style starts from its defaults, with face and size filled in. The engine is kept by pointer
// and must outlive the wrapper, because later style changes ask its FontLibrary for fonts.
LableTTF_EX LableTTF_EX::create(Engine& engine, const std::string& text, const std::string& fontName,
                                float fontSize) {
    TextStyle style;
    style.face = fontName;
    style.size = fontSize;
    return LableTTF_EX(engine, Label::create(engine.service<FontLibrary>().font(style), text));
}

const std::string& LableTTF_EX::setString(std::string text) {
    label_->setString(std::move(text));
    return label_->string();
}

// Font changes meet here. The style replaces the label's whole font, so a caller that wants to
// alter one trait must start from the current style.
void LableTTF_EX::restyle(const TextStyle& style) {
    label_->setFont(engine_->service<FontLibrary>().font(style));
}

// Copies the style in use and changes the face alone. A 24 point outlined label stays at 24 points
// with its outline; a fresh TextStyle would lose both.
void LableTTF_EX::setFontName(const std::string& face) {
    TextStyle style = label_->font()->style();
    style.face = face;
    restyle(style);
}

void LableTTF_EX::setFontSize(float size) {
    TextStyle style = label_->font()->style();
    style.size = size;
    restyle(style);
}

// Starts from a default style, unlike setFontName() and setFontSize(), so an outline set earlier
// is not carried over.
void LableTTF_EX::initWithString(std::string text, const std::string& fontName, float fontSize) {
    TextStyle style;
    style.face = fontName;
    style.size = fontSize;
    initWithStringAndTextDefinition(std::move(text), style);
}

void LableTTF_EX::initWithStringAndTextDefinition(std::string text, const TextStyle& style) {
    restyle(style);
    label_->setString(std::move(text));
}

void LableTTF_EX::enableStroke(TextOutline outline) {
    TextStyle style = label_->font()->style();
    style.outline = outline;
    restyle(style);
}

// Clears the optional outline in a copy of the style and asks for the font without it; the other
// traits of the style are carried over.
void LableTTF_EX::disableStroke() {
    TextStyle style = label_->font()->style();
    style.outline.reset();
    restyle(style);
}

std::shared_ptr<Label> LableTTF_EX::createWithTextAndDefinition(const std::string& text,
                                                                const TextStyle& style) const {
    return Label::create(engine_->service<FontLibrary>().font(style), text);
}

// The class is built at the first call and shared by later ones. The function that builds it runs
// to its end before the static is set, so no caller sees the class without its logging
// constructor.
const std::shared_ptr<NodeClass>& tmxTiledMapEx::nodeClass() {
    static const auto cls = [] {
        auto c = NodeClass::over("tmxTiledMapEx", [] { return std::make_shared<tmxTiledMapEx>(); });
        c->ctor = [](ClassObject&) { logInfo("CREATEtmxTiledMap"); };
        return c;
    }();
    return cls;
}

std::shared_ptr<tmxTiledMapEx> tmxTiledMapEx::holding(std::shared_ptr<TileMap> map) {
    // The cast matches the creating function given in nodeClass(), which makes a tmxTiledMapEx.
    // The class's constructor runs inside make(), so it logs before a map is attached.
    auto node = std::static_pointer_cast<tmxTiledMapEx>(nodeClass()->make().node);
    // The child is added from a copy of the pointer before the move below; in the other order a
    // null pointer would be added. The map then has two owners: the child list, which draws it,
    // and the member, which the queries use.
    node->addChild(map);
    node->_tmxTiledMapEx = std::move(map);
    return node;
}

// A failure to load is logged and turned into null, so callers must test the result before they
// use it.
std::shared_ptr<tmxTiledMapEx> tmxTiledMapEx::create(AssetCache& assets, const std::string& file) {
    std::shared_ptr<TileMap> map;
    try {
        map = TileMap::load(assets, file);
    } catch (const std::exception& e) {
        logInfo("{}", e.what());
        return nullptr;
    }
    return holding(std::move(map));
}

std::shared_ptr<tmxTiledMapEx> tmxTiledMapEx::createWithXML(AssetCache& assets, std::string_view tmx,
                                                            const std::string& folder) {
    std::shared_ptr<const TileMapData> data;
    try {
        // Relative paths in the text are taken from the folder.
        auto read = [&](const std::string& path) { return assets.readText(path); };
        // The text comes from tmx; the path built here supplies the place that relative paths
        // start from. The folder "maps" gives "maps/map.tmx".
        data = std::make_shared<const TileMapData>(parseTileMap(tmx, folder + "/map.tmx", read));
    } catch (const std::exception& e) {
        logInfo("{}", e.what());
        return nullptr;
    }
    std::vector<std::shared_ptr<Texture>> sheets;
    // Pushes one entry for each tileset, null when its image is unnamed or absent, so that sheet i
    // belongs to tileset i. Skipping a missing image would shift the sheets after it.
    for (const Tileset& t : data->tilesets)
        sheets.push_back(!t.image.empty() && assets.exists(t.image) ? assets.texture(t.image) : nullptr);
    // The data pointer is given away here, so the loop over its tilesets has to be finished first.
    return holding(std::make_shared<TileMap>(std::move(data), std::move(sheets)));
}

const TileLayer* tmxTiledMapEx::getLayer(std::string_view name) const {
    return _tmxTiledMapEx ? _tmxTiledMapEx->layer(name) : nullptr;
}

std::optional<std::string> tmxTiledMapEx::getDescription() const {
    if (!_tmxTiledMapEx)
        return std::nullopt;
    const TileMapData& d = _tmxTiledMapEx->data();
    return fmt::format("<tmxTiledMapEx | file = {}, {} x {} tiles>", d.file, d.width, d.height);
}

const TileProperties* tmxTiledMapEx::getPropertiesForGID(std::uint32_t gid) const {
    return _tmxTiledMapEx ? _tmxTiledMapEx->tileProperties(gid) : nullptr;
}

// No map and no property of that name give the same empty answer. The value is a copy and stays
// usable after the map's properties change.
std::optional<std::string> tmxTiledMapEx::getProperty(std::string_view name) const {
    if (!_tmxTiledMapEx)
        return std::nullopt;
    const auto& all = _tmxTiledMapEx->properties();
    auto it = all.find(name);
    return it == all.end() ? std::nullopt : std::optional(it->second);
}

const TileProperties* tmxTiledMapEx::getProperties() const {
    return _tmxTiledMapEx ? &_tmxTiledMapEx->properties() : nullptr;
}

std::optional<Size> tmxTiledMapEx::getMapSize() const {
    if (!_tmxTiledMapEx)
        return std::nullopt;
    return Size{float(_tmxTiledMapEx->data().width), float(_tmxTiledMapEx->data().height)};
}

std::optional<Size> tmxTiledMapEx::getTileSize() const {
    if (!_tmxTiledMapEx)
        return std::nullopt;
    return Size{float(_tmxTiledMapEx->data().tileWidth), float(_tmxTiledMapEx->data().tileHeight)};
}

// The orientation lives in this node and not in the map's data, so edit() and the setters built on
// it leave it unchanged.
std::optional<int> tmxTiledMapEx::getMapOrientation() const {
    return _tmxTiledMapEx ? std::optional(orientation_) : std::nullopt;
}

void tmxTiledMapEx::setMapOrientation(int orientation) {
    if (_tmxTiledMapEx)
        orientation_ = orientation;
}

// Copies the whole data, applies the change and hands the copy to the map, so the data in use is
// not altered in place. Each setter costs a full copy. Pointers got from getProperties() or
// getObjectGroups() before an edit refer to the earlier data and must be fetched again.
template <typename F> void tmxTiledMapEx::edit(F&& change) {
    if (!_tmxTiledMapEx)
        return;
    auto data = std::make_shared<TileMapData>(_tmxTiledMapEx->data());
    change(*data);
    _tmxTiledMapEx->setData(std::move(data));
}

void tmxTiledMapEx::setProperties(TileProperties properties) {
    edit([&](TileMapData& d) { d.properties = std::move(properties); });
}

// The counts are whole numbers, so fractions are cut off: a width of 10.9 is stored as 10. Only
// the two size fields are written here; the layers in the copied data are left as they were.
void tmxTiledMapEx::setMapSize(Size tiles) {
    edit([tiles](TileMapData& d) { d.width = int(tiles.width), d.height = int(tiles.height); });
}

void tmxTiledMapEx::setTileSize(Size size) {
    edit([size](TileMapData& d) { d.tileWidth = int(size.width), d.tileHeight = int(size.height); });
}

const std::vector<TileObjectGroup>* tmxTiledMapEx::getObjectGroups() const {
    return _tmxTiledMapEx ? &_tmxTiledMapEx->data().objectGroups : nullptr;
}

void tmxTiledMapEx::setObjectGroups(std::vector<TileObjectGroup> groups) {
    edit([&](TileMapData& d) { d.objectGroups = std::move(groups); });
}

} // namespace dl

#pragma once
// The scene graph's node: a transform, a content size, children ordered by local z, opacity and tint that
// cascade only where asked, actions and per-frame updates that rest while the node is detached, and the draw
// walk. Nodes are shared (shared_ptr); a parent owns its children, and a child sees its parent through a
// plain pointer that the parent clears when it lets the child go or dies.
#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

class Action;
class Engine;
class Renderer;
struct ShaderState;

/// No clipping ancestor: the whole design plane may show.
inline constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

/// What the draw walk hands each node: the renderer and the node's accumulated world state.
struct DrawContext {
    Renderer& renderer;
    Affine world{1.0f};   ///< node space to design space
    float opacity = 1.0f; ///< 0..1, product of cascading ancestors
    Color3 tint;          ///< product of cascading ancestors
    /// Design space outside which the clipping ancestors let nothing show: a node wholly outside it may
    /// skip costly work, since it would draw nothing.
    Rect visible = kEverywhere;
};

/// The design-space box around `rect` of a node's space.
Rect worldBounds(const Affine& world, const Rect& rect);

class Node : public std::enable_shared_from_this<Node> {
public:
    static std::shared_ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Tree. Children draw by local z, equal z in order of adding, negative z behind the parent. Adding a node
    // that has a parent moves it; a running node moved within the same running scene stays running (no exit
    // or enter).
    void addChild(std::shared_ptr<Node> child, int z = 0);
    void addChild(std::shared_ptr<Node> child, int z, int tag);
    void removeFromParent();
    void removeChild(Node& child);
    void removeAllChildren();
    Node* parent() const;
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    std::shared_ptr<Node> childByName(std::string_view name) const; ///< direct children only
    std::shared_ptr<Node> childByTag(int tag) const;                ///< direct children only
    std::shared_ptr<Node> findByName(std::string_view name) const;  ///< depth first, below this node
    std::shared_ptr<Node> findByTag(int tag) const;                 ///< depth first, below this node
    /// A copy of this node and its subtree (actions and listeners are not copied).
    virtual std::shared_ptr<Node> clone() const;

    // Identity.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Transform. Position is the anchor point's place in the parent; changing the anchor keeps the position.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 a);
    Size contentSize() const { return size_; }
    virtual void setContentSize(Size s);
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    float rotation() const { return rotation_; } ///< degrees, clockwise
    void setRotation(float degrees);
    int localZ() const { return z_; }
    void setLocalZ(int z);
    /// Stored and readable; does not affect drawing.
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    Affine nodeToParent() const;
    Affine nodeToWorld() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// The content rectangle in the parent's space.
    virtual Rect boundingBox() const;
    /// True when the design-space point lies inside the content rectangle (in the node's own space).
    bool hitTest(Vec2 world) const;
    /// True when this node and every ancestor are visible.
    bool visibleInTree() const;

    // Looks. Opacity and tint are the node's own; they reach children only where cascading is on.
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t o) { opacity_ = o; }
    Color3 color() const { return color_; }
    void setColor(Color3 c) { color_ = c; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    void setCascadesOpacity(bool on) { cascadeOpacity_ = on; }
    bool cascadesColor() const { return cascadeColor_; }
    void setCascadesColor(bool on) { cascadeColor_ = on; }
    /// A shader for this node's own drawing (not its children's); null draws with the default one.
    const std::shared_ptr<ShaderState>& shader() const { return shader_; }
    void setShader(std::shared_ptr<ShaderState> shader) { shader_ = std::move(shader); }

    // Running state: a node runs while it is attached to the engine's running scene.
    bool running() const { return engine_ != nullptr; }
    Engine* engine() const { return engine_; }
    /// Called on attaching to and detaching from a running scene, parents before children.
    std::function<void()> onEnterCallback;
    std::function<void()> onExitCallback;

    // Actions. Several run at once; they may be started before the node is attached; detaching stops those
    // beneath it without running their callbacks. Pausing actions is the node's own, not inherited.
    void runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    void stopAction(const Action& action);
    void stopActionsByTag(int tag);
    int runningActionCount() const;
    std::shared_ptr<Action> actionByTag(int tag) const;
    void pauseActions();
    void resumeActions();
    bool actionsPaused() const { return actionsPaused_; }

    /// A per-frame update with the scaled frame time; runs while attached and while the node's actions are
    /// not paused. One per node; a new one replaces the old. Pass an empty function to remove it.
    void setUpdate(std::function<void(double)> update);

    // Drawing.
    virtual void visit(const DrawContext& parent);
    virtual void draw(DrawContext& ctx);

protected:
    virtual void onEnter(Engine& engine);
    virtual void onExit();
    /// For nodes that animate themselves (armatures, particles): called every frame while attached, with the
    /// scaled frame time, whatever the action pause. Turn it on with wantAdvance(true).
    virtual void advance(double dt);
    void wantAdvance(bool on);
    /// Copies this node's own properties into `target` (used by clone()).
    void copyInto(Node& target) const;
    /// Copies clones of this node's children into `target` (used by clone()).
    void cloneChildrenInto(Node& target) const;

private:
    friend class Engine;
    void attachTo(Engine* engine);
    void detach();
    /// Leaves a dying engine: stops actions and forgets the engine, calling no handlers.
    void forgetEngine();
    void insertSorted(std::shared_ptr<Node> child);
    void registerTicker();
    /// One frame of this node's own work; the engine calls it.
    void tick(double dt);

    std::string name_;
    int tag_ = -1;
    Vec2 position_{0, 0};
    Vec2 anchor_{0, 0};
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    int z_ = 0;
    float globalZ_ = 0;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3 color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool actionsPaused_ = false;
    bool wantsAdvance_ = false;
    Engine* tickingIn_ = nullptr; ///< the engine that lists this node for per-frame work
    std::shared_ptr<ShaderState> shader_;

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    Engine* engine_ = nullptr;

    std::vector<std::shared_ptr<Action>> actions_;
    std::shared_ptr<std::function<void(double)>> update_;
};

} // namespace dl

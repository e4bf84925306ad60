#pragma once
// Wrappers that hold one scene-graph object and offer its operations under the same names, guarded for a
// wrapper that holds nothing: a command then does nothing, a query answers nothing (false for yes/no) and
// logs one line. `type()` names the most derived wrapper. A wrapper may stand in for a node as a child.
// This is a representative set: node, layer, colour layer and sprite wrappers, and a sprite holder.
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

class NodeEX {
public:
    /// A wrapper that holds nothing.
    static NodeEX create() { return NodeEX(nullptr); }
    explicit NodeEX(std::shared_ptr<Node> view) : view_(std::move(view)) {}
    virtual ~NodeEX() = default;

    const std::shared_ptr<Node>& view() const { return view_; }
    std::string_view type() const { return type_; }

    // Commands.
    void setVisible(bool v);
    void setPosition(float x, float y);
    virtual void setScale(float s);
    void setTag(int tag);
    void setName(std::string name);
    void addChild(const NodeEX& child, int z = 0) { addChild(child.view(), z); }
    void addChild(std::shared_ptr<Node> child, int z = 0);
    void removeChild(const NodeEX& child) { removeChild(child.view()); }
    void removeChild(const std::shared_ptr<Node>& child);
    void runAction(std::shared_ptr<Action> action);
    void stopAllActions();

    // Queries.
    bool isVisible() const;
    std::optional<Vec2> getPosition() const;
    std::optional<float> getScale() const;
    std::optional<int> getTag() const;
    const std::vector<std::shared_ptr<Node>>* getChildren() const;
    std::optional<int> getChildrenCount() const;
    std::shared_ptr<Node> getChildByName(std::string_view name) const;
    /// Content size and the space conversions log nothing on an empty wrapper.
    std::optional<Size> getContentSize() const;
    std::optional<Vec2> convertToNodeSpace(Vec2 world) const;
    std::optional<Vec2> convertToWorldSpace(Vec2 local) const;

protected:
    NodeEX(std::shared_ptr<Node> view, const char* type, const char* emptyLine)
        : view_(std::move(view)), type_(type), emptyLine_(emptyLine) {}
    /// True when there is something to ask; otherwise logs `line` (the wrapper's own line when null).
    bool present(const char* line = nullptr) const;

    std::shared_ptr<Node> view_;
    const char* type_ = "NodeEX";
    const char* emptyLine_ = "self.view = nil";
};

class LayerEX : public NodeEX {
public:
    static LayerEX create() { return LayerEX(Node::create(), "LayerEX"); }
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const;

protected:
    LayerEX(std::shared_ptr<Node> view, const char* type)
        : NodeEX(std::move(view), type, "self.view-layer is nil") {}
    bool touchEnabled_ = false;
};

class LayerColorEX : public LayerEX {
public:
    static LayerColorEX create(Color4 color, Size size = {1136, 640});
    void changeWidth(float w);
    void changeHeight(float h);

protected:
    using LayerEX::LayerEX;
};

class SpriteEX : public NodeEX {
public:
    static SpriteEX create(AssetCache& assets, std::string_view picture);
    static SpriteEX empty() { return SpriteEX(nullptr); }
    /// Applies `s`, reads it back and keeps half of it: a sprite given s ends at s / 2.
    void setScale(float s) override;
    std::shared_ptr<Texture> getTexture() const;
    void setFlippedX(bool flip);

private:
    explicit SpriteEX(std::shared_ptr<Sprite> view)
        : NodeEX(std::move(view), "SpriteEX", "self.view-Sprite is nil") {}
    Sprite* sprite() const { return static_cast<Sprite*>(view_.get()); }
};

/// Holds a sprite made one of three ways, by the number of arguments: picture and rectangle, picture alone,
/// or nothing (an empty sprite). Unguarded: it always holds a sprite.
class SpriteHolder {
public:
    static SpriteHolder create(AssetCache& assets, std::string_view picture, Rect rect);
    static SpriteHolder create(AssetCache& assets, std::string_view picture);
    static SpriteHolder create();

    const std::shared_ptr<Sprite>& getSprite() const { return view_; }
    /// A null sprite keeps the one held.
    void setSprite(std::shared_ptr<Sprite> sprite);
    /// Adds the held sprite to `parent`.
    void addChild(Node& parent) const { parent.addChild(view_); }

private:
    explicit SpriteHolder(std::shared_ptr<Sprite> sprite) : view_(std::move(sprite)) {}
    std::shared_ptr<Sprite> view_;
};

} // namespace dl

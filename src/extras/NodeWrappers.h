#pragma once
// Wrappers that hold one scene-graph object and offer its operations under the same names, guarded for a
// wrapper that holds nothing: a command then does nothing, a query answers nothing (false for yes/no) and
// logs one line. `type()` names the most derived wrapper. A wrapper may stand in for a node as a child.
// The family: plain, node, layer, colour, gradient and multiplex layer and sprite wrappers (each with a
// representative set of operations), a sprite holder, a TrueType label wrapper and a node holding a tile map.
#include "engine/scene/ColorLayer.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/TextFont.h"
#include "engine/tilemap/TileMap.h"
#include "extras/NodeClass.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

/// The root of the wrappers: holds a scene-graph object, and can hold extra references on it.
class RefEX {
public:
    /// A wrapper that holds nothing.
    static RefEX create() { return RefEX(nullptr, "RefEX"); }
    virtual ~RefEX() = default;

    const std::shared_ptr<Node>& view() const { return view_; }
    std::string_view type() const { return type_; }
    /// One reference more, or one fewer, held on the inner object; nothing when there is none.
    void retain();
    void release();
    /// The references the wrapper holds on its object.
    std::size_t references() const { return view_ ? retained_.size() + 1 : 0; }

protected:
    RefEX(std::shared_ptr<Node> view, const char* type) : view_(std::move(view)), type_(type) {}
    std::shared_ptr<Node> view_;
    const char* type_;

private:
    std::vector<std::shared_ptr<Node>> retained_;
};

class NodeEX : public RefEX {
public:
    /// A wrapper that holds nothing.
    static NodeEX create() { return NodeEX(nullptr); }
    explicit NodeEX(std::shared_ptr<Node> view) : RefEX(std::move(view), "NodeEX") {}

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
        : RefEX(std::move(view), type), emptyLine_(emptyLine) {}
    /// True when there is something to ask; otherwise logs `line` (the wrapper's own line when null).
    bool present(const char* line = nullptr) const;

    const char* emptyLine_ = "self.view = nil";
};

class LayerEX : public NodeEX {
public:
    static LayerEX create() { return LayerEX(Node::create(), "LayerEX"); }
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const;

protected:
    LayerEX(std::shared_ptr<Node> view, const char* type, const char* emptyLine = "self.view-layer is nil")
        : NodeEX(std::move(view), type, emptyLine) {}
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

class LayerGradientEX : public LayerColorEX {
public:
    static LayerGradientEX create(Color3 start, Color3 end, Vec2 vector = {0, -1});
    static LayerGradientEX empty() { return LayerGradientEX(nullptr); }
    void setStartColor(Color3 c);
    std::optional<Color3> getStartColor() const;
    void setEndColor(Color3 c);
    std::optional<Color3> getEndColor() const;
    void setStartOpacity(std::uint8_t o);
    std::optional<std::uint8_t> getStartOpacity() const;
    void setEndOpacity(std::uint8_t o);
    std::optional<std::uint8_t> getEndOpacity() const;
    void setVector(Vec2 v);
    std::optional<Vec2> getVector() const;
    void setCompressedInterpolation(bool on);
    bool isCompressedInterpolation() const;

private:
    explicit LayerGradientEX(std::shared_ptr<Node> view)
        : LayerColorEX(std::move(view), "LayerGradientEX", "self.view-LayerGradient is nil") {}
    GradientLayer* gradient() const;
    template <typename F> void command(F&& apply);
    template <typename F> auto query(F&& read) const -> std::optional<decltype(read(*gradient()))>;
};

/// Several layers of which one is shown at a time.
class LayerMultiplexEX : public LayerEX {
public:
    /// Shows the first of `layers`.
    static LayerMultiplexEX create(std::vector<std::shared_ptr<Node>> layers);
    /// Takes a layer, not a wrapper.
    void addLayer(std::shared_ptr<Node> layer);
    void switchTo(int index);
    /// Switches, and lets go of the layer shown before.
    void switchToAndReleaseMe(int index);
    std::optional<int> enabledIndex() const;

private:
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

/// Holds a TrueType label and offers its operations. Unguarded: `create` always supplies the label.
class LableTTF_EX {
public:
    /// A label of `text` in the face `fontName` (a path below the assets folder) at `fontSize`.
    static LableTTF_EX create(Engine& engine, const std::string& text, const std::string& fontName,
                              float fontSize);
    const std::shared_ptr<Label>& LabelTTF() const { return label_; }

    /// Sets the text and answers it as the label holds it.
    const std::string& setString(std::string text);
    const std::string& getString() const { return label_->string(); }
    void setFontName(const std::string& face);
    const std::string& getFontName() const { return label_->font()->style().face; }
    void setFontSize(float size);
    float getFontSize() const { return label_->font()->style().size; }
    /// Lines break at `width`; 0 breaks only at line breaks.
    void setDimensions(float width) { label_->setWrapWidth(width); }
    float getDimensions() const { return label_->wrapWidth(); }
    void setHorizontalAlignment(TextAlign align) { label_->setAlignment(align); }
    TextAlign getHorizontalAlignment() const { return label_->alignment(); }
    void setFontFillColor(Color4 color) { label_->setFill(color); }
    void enableShadow(TextShadow shadow = {}) { label_->setShadow(shadow); }
    void disableShadow() { label_->setShadow(std::nullopt); }
    void enableStroke(TextOutline outline = {});
    void disableStroke();
    void setFlippedX(bool flip) { label_->setScale(flip ? -1 : 1, label_->scaleY()); }
    /// A new label of `text` in `style`; the held label is not changed.
    std::shared_ptr<Label> createWithTextAndDefinition(const std::string& text, const TextStyle& style) const;

private:
    LableTTF_EX(Engine& engine, std::shared_ptr<Label> label) : engine_(&engine), label_(std::move(label)) {}
    void restyle(const TextStyle& style);
    Engine* engine_;
    std::shared_ptr<Label> label_;
};

/// A plain node that holds a tile map as its only child, made through the class builder (its constructor
/// logs "CREATEtmxTiledMap"). The map's queries answer nothing while it holds none.
class tmxTiledMapEx : public Node {
public:
    /// The class its nodes are made by.
    static const std::shared_ptr<NodeClass>& nodeClass();
    /// A node holding the map read from `file`; null when the file yields no map.
    static std::shared_ptr<tmxTiledMapEx> create(AssetCache& assets, const std::string& file);
    /// The same from TMX text, its tile sheets read from `folder` below the assets folder.
    static std::shared_ptr<tmxTiledMapEx> createWithXML(AssetCache& assets, std::string_view tmx,
                                                        const std::string& folder);

    const std::shared_ptr<TileMap>& map() const { return _tmxTiledMapEx; }
    const TileLayer* getLayer(std::string_view name) const;
    std::optional<std::string> getDescription() const;
    const TileProperties* getPropertiesForGID(std::uint32_t gid) const;
    std::optional<std::string> getProperty(std::string_view name) const;
    const TileProperties* getProperties() const;
    std::optional<Size> getMapSize() const;
    std::optional<Size> getTileSize() const;
    /// Maps here are orthogonal, 0.
    std::optional<int> getMapOrientation() const;

private:
    static std::shared_ptr<tmxTiledMapEx> holding(std::shared_ptr<TileMap> map);
    std::shared_ptr<TileMap> _tmxTiledMapEx;
};

} // namespace dl

#pragma once
// Wrappers that hold one scene-graph object and offer its operations under the same names, guarded for a
// wrapper that holds nothing: a command then does nothing, a query answers nothing (false for yes/no) and
// logs one line, the line of the class that asks. `type()` names the most derived wrapper. A wrapper may
// stand in for a node as a child. The family: plain, node, layer (touch and keys), colour, gradient and
// multiplex layer and sprite wrappers, a sprite holder, a TrueType label wrapper and a node holding a tile
// map. Layers here take no accelerometer: the game runs where there is none.
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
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
#include <type_traits>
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

    /// Runs `apply` on the held node; nothing on an empty wrapper. Every operation of the node, named below
    /// or not, goes through here or through query().
    template <typename F> void command(F&& apply) {
        if (view_)
            apply(*view_);
    }
    /// What `read` answers of the held node; on an empty wrapper nothing, after `line`.
    template <typename F>
    auto query(F&& read, const char* line = kEmptyLine) const
        -> std::optional<std::invoke_result_t<F, const Node&>> {
        if (!present(line))
            return std::nullopt;
        return read(static_cast<const Node&>(*view_));
    }

    // Commands.
    void setVisible(bool v);
    void setPosition(float x, float y);
    virtual void setScale(float s);
    void setScale(float sx, float sy);
    void setRotation(float degrees);
    void setAnchorPoint(Vec2 anchor);
    void setContentSize(Size size);
    void setLocalZOrder(int z);
    void setGlobalZOrder(float z);
    void setOpacity(std::uint8_t opacity);
    void setColor(Color3 color);
    void setCascadeOpacityEnabled(bool on);
    void setCascadeColorEnabled(bool on);
    void setTag(int tag);
    void setName(std::string name);
    void setShader(std::shared_ptr<ShaderState> shader);
    void addChild(const NodeEX& child, int z = 0) { addChild(child.view(), z); }
    void addChild(std::shared_ptr<Node> child, int z = 0);
    void addChild(std::shared_ptr<Node> child, int z, int tag);
    void removeChild(const NodeEX& child) { removeChild(child.view()); }
    void removeChild(const std::shared_ptr<Node>& child);
    void removeChildByTag(int tag);
    void removeChildByName(std::string_view name);
    void removeAllChildren();
    void removeFromParent();
    void reorderChild(const std::shared_ptr<Node>& child, int z);
    void runAction(std::shared_ptr<Action> action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void pause();
    void resume();

    // Queries.
    bool isVisible() const;
    std::optional<Vec2> getPosition() const;
    std::optional<float> getScale() const;
    std::optional<float> getScaleX() const;
    std::optional<float> getScaleY() const;
    std::optional<float> getRotation() const;
    std::optional<Vec2> getAnchorPoint() const;
    std::optional<int> getLocalZOrder() const;
    std::optional<float> getGlobalZOrder() const;
    std::optional<std::uint8_t> getOpacity() const;
    std::optional<Color3> getColor() const;
    bool isCascadeOpacityEnabled() const;
    bool isCascadeColorEnabled() const;
    std::optional<int> getTag() const;
    std::optional<std::string> getName() const;
    std::optional<std::string> getDescription() const;
    Node* getParent() const;
    const std::vector<std::shared_ptr<Node>>* getChildren() const;
    std::optional<int> getChildrenCount() const;
    std::shared_ptr<Node> getChildByName(std::string_view name) const;
    std::shared_ptr<Node> getChildByTag(int tag) const;
    std::optional<Rect> getBoundingBox() const;
    std::optional<Affine> getNodeToParentTransform() const;
    std::optional<Affine> getNodeToWorldTransform() const;
    bool isRunning() const;
    bool isPaused() const;
    std::optional<int> getNumberOfRunningActions() const;
    std::shared_ptr<Action> getActionByTag(int tag) const;
    std::shared_ptr<ShaderState> getShader() const;
    /// Content size and the space conversions log nothing on an empty wrapper.
    std::optional<Size> getContentSize() const;
    std::optional<Vec2> convertToNodeSpace(Vec2 world) const;
    std::optional<Vec2> convertToWorldSpace(Vec2 local) const;
    /// The same about the anchor point rather than the bottom left.
    std::optional<Vec2> convertToNodeSpaceAR(Vec2 world) const;
    std::optional<Vec2> convertToWorldSpaceAR(Vec2 local) const;
    /// A touch's location in the node's space.
    std::optional<Vec2> convertTouchToNodeSpace(const Touch& touch) const;

protected:
    /// What a node query writes on an empty wrapper; a subclass's own queries write their own line.
    static constexpr const char* kEmptyLine = "self.view = nil";
    NodeEX(std::shared_ptr<Node> view, const char* type) : RefEX(std::move(view), type) {}
    /// True when there is something to ask; otherwise logs `line` (nothing when null).
    bool present(const char* line) const;
};

/// A layer that can take touches: a handler registered on it hears them while touch input is on, one by one
/// (claiming and swallowing as it answers) or all at once (each touch handed over, nothing swallowed).
class LayerEX : public NodeEX {
public:
    enum class TouchMode { AllAtOnce, OneByOne };
    static LayerEX create() { return LayerEX(Node::create(), "LayerEX"); }

    /// Listens on `touches` with `handler`, ranked by the layer's place in the draw order; replaces the
    /// handler registered before.
    void registerScriptTouchHandler(TouchDispatcher& touches, TouchListener handler);
    void unregisterScriptTouchHandler();
    void setTouchEnabled(bool on);
    bool isTouchEnabled() const;
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const;
    void setSwallowsTouches(bool on);
    bool isSwallowsTouches() const;
    /// Listens on `keys` with `handler` while the layer runs and keyboard input is on; replaces the handler
    /// registered before.
    void registerScriptKeypadHandler(KeyDispatcher& keys, KeyListener handler);
    void unregisterScriptKeypadHandler();
    void setKeyboardEnabled(bool on);
    bool isKeyboardEnabled() const;

protected:
    static constexpr const char* kLayerLine = "self.view-layer is nil";
    using NodeEX::NodeEX;

private:
    void listen();
    TouchDispatcher* touches_ = nullptr;
    TouchListener handler_;
    std::shared_ptr<TouchListener> oneByOne_;
    std::shared_ptr<MultiTouchListener> allAtOnce_;
    bool touchEnabled_ = false;
    bool swallows_ = true;
    KeyDispatcher* keys_ = nullptr;
    std::shared_ptr<KeyListener> keypad_;
    bool keyboardEnabled_ = false;
    TouchMode mode_ = TouchMode::AllAtOnce;
};

class LayerColorEX : public LayerEX {
public:
    static LayerColorEX create(Color4 color, Size size = {1136, 640});
    void changeWidth(float w);
    void changeHeight(float h);
    void changeWidthAndHeight(float w, float h);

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
    explicit LayerGradientEX(std::shared_ptr<Node> view) : LayerColorEX(std::move(view), "LayerGradientEX") {}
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
    using NodeEX::setScale;
    void setSpriteFrame(AssetCache& assets, std::string_view picture);
    void setTexture(std::shared_ptr<Texture> texture, Rect rect);
    /// Logs nothing on an empty wrapper.
    std::shared_ptr<Texture> getTexture() const;
    void setFlippedX(bool flip);
    void setFlippedY(bool flip);
    bool isFlippedX() const;
    bool isFlippedY() const;
    void setBlendFunc(BlendMode blend);
    std::optional<BlendMode> getBlendFunc() const;

private:
    explicit SpriteEX(std::shared_ptr<Sprite> view) : NodeEX(std::move(view), "SpriteEX") {}
    template <typename F> void sprite(F&& apply) {
        command([&apply](Node& n) { apply(static_cast<Sprite&>(n)); });
    }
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
    /// Each makes a new sprite, holds it and answers it: of a whole texture, of a picture by name, or of a
    /// frame of a texture.
    const std::shared_ptr<Sprite>& createWithTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Sprite>& createWithSpriteFrameName(AssetCache& assets, std::string_view picture);
    const std::shared_ptr<Sprite>& createWithSpriteFrame(std::shared_ptr<Texture> texture, Picture frame);

private:
    explicit SpriteHolder(std::shared_ptr<Sprite> sprite) : view_(std::move(sprite)) {}
    std::shared_ptr<Sprite> view_;
};

/// Holds a TrueType label and offers its operations. Unguarded: `create` always supplies the label. The
/// label lays out its lines by width alone, so there is no vertical alignment in a box; nor a blend choice.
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
    void setFlippedY(bool flip) { label_->setScale(label_->scaleX(), flip ? -1 : 1); }
    /// The whole look: face, size, fill, stroke and shadow.
    const TextStyle& getTextDefinition() const { return label_->font()->style(); }
    void setTextDefinition(const TextStyle& style) { restyle(style); }
    /// Starts again with `text` in `fontName` at `fontSize`, or in a whole definition.
    void initWithString(std::string text, const std::string& fontName, float fontSize);
    void initWithStringAndTextDefinition(std::string text, const TextStyle& style);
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
    void setProperties(TileProperties properties);
    /// In tiles.
    std::optional<Size> getMapSize() const;
    void setMapSize(Size tiles);
    std::optional<Size> getTileSize() const;
    void setTileSize(Size size);
    /// Maps are read orthogonal (0); another value is kept and answered, and the map is still drawn
    /// orthogonal.
    std::optional<int> getMapOrientation() const;
    void setMapOrientation(int orientation);
    const std::vector<TileObjectGroup>* getObjectGroups() const;
    void setObjectGroups(std::vector<TileObjectGroup> groups);

private:
    static std::shared_ptr<tmxTiledMapEx> holding(std::shared_ptr<TileMap> map);
    /// Changes a copy of the held map's data and shows it; nothing while no map is held.
    template <typename F> void edit(F&& change);
    std::shared_ptr<TileMap> _tmxTiledMapEx;
    int orientation_ = 0;
};

} // namespace dl

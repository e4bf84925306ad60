#include "extras/NodeWrappers.h"

#include "engine/Engine.h"
#include "engine/scene/AssetCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextFont.h"
#include "platform/Log.h"

#include <fmt/format.h>

namespace dl {

void RefEX::retain() {
    if (view_)
        retained_.push_back(view_);
}

void RefEX::release() {
    if (view_ && !retained_.empty())
        retained_.pop_back();
}

bool NodeEX::present(const char* line) const {
    if (view_)
        return true;
    if (line)
        logInfo("{}", line);
    return false;
}

void NodeEX::setVisible(bool v) {
    if (view_)
        view_->setVisible(v);
}

void NodeEX::setPosition(float x, float y) {
    if (view_)
        view_->setPosition(x, y);
}

void NodeEX::setScale(float s) {
    if (view_)
        view_->setScale(s);
}

void NodeEX::setTag(int tag) {
    if (view_)
        view_->setTag(tag);
}

void NodeEX::setName(std::string name) {
    if (view_)
        view_->setName(std::move(name));
}

void NodeEX::addChild(std::shared_ptr<Node> child, int z) {
    if (view_ && child)
        view_->addChild(std::move(child), z);
}

void NodeEX::removeChild(const std::shared_ptr<Node>& child) {
    if (!present("self.view = nil"))
        return;
    if (child)
        view_->removeChild(*child);
}

void NodeEX::runAction(std::shared_ptr<Action> action) {
    if (view_)
        view_->runAction(std::move(action));
}

void NodeEX::stopAllActions() {
    if (view_)
        view_->stopAllActions();
}

bool NodeEX::isVisible() const {
    return present(emptyLine_) && view_->visible();
}

std::optional<Vec2> NodeEX::getPosition() const {
    return present(emptyLine_) ? std::optional(view_->position()) : std::nullopt;
}

std::optional<float> NodeEX::getScale() const {
    return present(emptyLine_) ? std::optional(view_->scaleX()) : std::nullopt;
}

std::optional<int> NodeEX::getTag() const {
    return present(emptyLine_) ? std::optional(view_->tag()) : std::nullopt;
}

const std::vector<std::shared_ptr<Node>>* NodeEX::getChildren() const {
    return present("sefl.view = nil") ? &view_->children() : nullptr;
}

std::optional<int> NodeEX::getChildrenCount() const {
    return present(emptyLine_) ? std::optional(int(view_->children().size())) : std::nullopt;
}

std::shared_ptr<Node> NodeEX::getChildByName(std::string_view name) const {
    return present("sefl.view = nil") ? view_->childByName(name) : nullptr;
}

std::optional<Size> NodeEX::getContentSize() const {
    return present() ? std::optional(view_->contentSize()) : std::nullopt;
}

std::optional<Vec2> NodeEX::convertToNodeSpace(Vec2 world) const {
    return present() ? std::optional(view_->toLocal(world)) : std::nullopt;
}

std::optional<Vec2> NodeEX::convertToWorldSpace(Vec2 local) const {
    return present() ? std::optional(view_->toWorld(local)) : std::nullopt;
}

void LayerEX::setTouchEnabled(bool on) {
    if (view_)
        touchEnabled_ = on;
}

bool LayerEX::isTouchEnabled() const {
    return present(emptyLine_) && touchEnabled_;
}

LayerColorEX LayerColorEX::create(Color4 color, Size size) {
    return LayerColorEX(ColorLayer::create(color, size), "LayerColorEX");
}

void LayerColorEX::changeWidth(float w) {
    if (view_)
        view_->setContentSize({w, view_->contentSize().height});
}

void LayerColorEX::changeHeight(float h) {
    if (view_)
        view_->setContentSize({view_->contentSize().width, h});
}

LayerGradientEX LayerGradientEX::create(Color3 start, Color3 end, Vec2 vector) {
    return LayerGradientEX(GradientLayer::create(start, end, vector));
}

GradientLayer* LayerGradientEX::gradient() const {
    return static_cast<GradientLayer*>(view_.get());
}

// Each command applies to the held layer, if any; each query answers its value, or nothing with a line.
template <typename F> void LayerGradientEX::command(F&& apply) {
    if (view_)
        apply(*gradient());
}
template <typename F>
auto LayerGradientEX::query(F&& read) const -> std::optional<decltype(read(*gradient()))> {
    if (!present(emptyLine_))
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
    std::vector<std::shared_ptr<Node>> layers;
    int shown = -1;
    void switchTo(int index, bool releaseShown) {
        if (index < 0 || index >= int(layers.size()) || !layers[std::size_t(index)])
            return;
        if (shown >= 0 && layers[std::size_t(shown)]) {
            layers[std::size_t(shown)]->removeFromParent();
            if (releaseShown)
                layers[std::size_t(shown)].reset();
        }
        shown = index;
        addChild(layers[std::size_t(index)]);
    }
};

LayerMultiplex* multiplex(const std::shared_ptr<Node>& view) {
    return static_cast<LayerMultiplex*>(view.get());
}

} // namespace

LayerMultiplexEX LayerMultiplexEX::create(std::vector<std::shared_ptr<Node>> layers) {
    auto node = std::make_shared<LayerMultiplex>();
    node->layers = std::move(layers);
    node->switchTo(0, false);
    return LayerMultiplexEX(node, "LayerMultiplexEX");
}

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

std::optional<int> LayerMultiplexEX::enabledIndex() const {
    return present(emptyLine_) ? std::optional(multiplex(view_)->shown) : std::nullopt;
}

SpriteEX SpriteEX::create(AssetCache& assets, std::string_view picture) {
    return SpriteEX(Sprite::create(assets, picture));
}

void SpriteEX::setScale(float s) {
    if (!view_)
        return;
    NodeEX::setScale(s);
    view_->setScale(*getScale() / 2);
}

std::shared_ptr<Texture> SpriteEX::getTexture() const {
    return view_ ? sprite()->texture() : nullptr;
}

void SpriteEX::setFlippedX(bool flip) {
    if (view_)
        sprite()->setFlippedX(flip);
}

SpriteHolder SpriteHolder::create(AssetCache& assets, std::string_view picture, Rect rect) {
    logInfo("SpriteHolder: form 1");
    const Picture* found = assets.findPicture(picture);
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

void LableTTF_EX::restyle(const TextStyle& style) {
    label_->setFont(engine_->service<FontLibrary>().font(style));
}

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

void LableTTF_EX::enableStroke(TextOutline outline) {
    TextStyle style = label_->font()->style();
    style.outline = outline;
    restyle(style);
}

void LableTTF_EX::disableStroke() {
    TextStyle style = label_->font()->style();
    style.outline.reset();
    restyle(style);
}

std::shared_ptr<Label> LableTTF_EX::createWithTextAndDefinition(const std::string& text,
                                                                const TextStyle& style) const {
    return Label::create(engine_->service<FontLibrary>().font(style), text);
}

const std::shared_ptr<NodeClass>& tmxTiledMapEx::nodeClass() {
    static const auto cls = [] {
        auto c = NodeClass::over("tmxTiledMapEx", [] { return std::make_shared<tmxTiledMapEx>(); });
        c->ctor = [](ClassObject&) { logInfo("CREATEtmxTiledMap"); };
        return c;
    }();
    return cls;
}

std::shared_ptr<tmxTiledMapEx> tmxTiledMapEx::holding(std::shared_ptr<TileMap> map) {
    auto node = std::static_pointer_cast<tmxTiledMapEx>(nodeClass()->make().node);
    node->addChild(map);
    node->_tmxTiledMapEx = std::move(map);
    return node;
}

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
        data = std::make_shared<const TileMapData>(parseTileMap(tmx, folder + "/map.tmx", read));
    } catch (const std::exception& e) {
        logInfo("{}", e.what());
        return nullptr;
    }
    std::vector<std::shared_ptr<Texture>> sheets;
    for (const Tileset& t : data->tilesets)
        sheets.push_back(!t.image.empty() && assets.exists(t.image) ? assets.texture(t.image) : nullptr);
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

std::optional<int> tmxTiledMapEx::getMapOrientation() const {
    return _tmxTiledMapEx ? std::optional(0) : std::nullopt;
}

} // namespace dl

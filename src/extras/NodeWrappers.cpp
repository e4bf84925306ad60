#include "extras/NodeWrappers.h"

#include "engine/scene/AssetCache.h"
#include "platform/Log.h"

namespace dl {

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

} // namespace dl

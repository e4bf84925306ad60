/*
 * Shows labels as tappable items through one touch listener shared by them all. A touch is claimed
 * when itemAt finds an item under it, which pressed_ then remembers; the end of the touch runs the
 * callback if itemAt finds the same item again. items_ holds the labels weakly beside their
 * callbacks, so it does not keep a removed label alive.
 */
#include "engine/widget/TextMenu.h"

#include "engine/Engine.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"

#include <utility>

namespace dl {

std::shared_ptr<TextMenu> TextMenu::create() {
    return std::make_shared<TextMenu>();
}

std::shared_ptr<Label> TextMenu::addItem(Engine& engine, const TextStyle& style, const std::string& text,
                                         Vec2 at, int tag, std::function<void(Node&)> onTap) {
    auto label = Label::create(engine.service<FontLibrary>().font(style), text);
    label->setAnchor({0.5f, 0.5f});
    label->setPosition(at);
    addChild(label, tag, tag);
    items_.emplace_back(label, std::move(onTap));
    return label;
}

Node* TextMenu::itemAt(Vec2 world) {
    // Goes in the order of adding, so of two overlapping items the one added first gets the touch,
    // whatever their z order.
    for (auto& [item, onTap] : items_)
        if (auto node = item.lock(); node && node->visibleInTree() && node->hitTest(world))
            return node.get();
    return nullptr;
}

void TextMenu::onEnter(Engine& engine) {
    Node::onEnter(engine);
    if (listener_)
        return;
    listener_ = std::make_shared<TouchListener>();
    listener_->swallow = false; // a drag may still scroll what lies under the menu
    listener_->onBegan = [this](const Touch& t) { return (pressed_ = itemAt(t.location)) != nullptr; };
    listener_->onEnded = [this](const Touch& t) {
        Node* item = std::exchange(pressed_, nullptr);
        // pressed_ does not own its node, so it is only compared as an address until itemAt has
        // returned the same live item.
        if (!item || itemAt(t.location) != item)
            return;
        for (auto& [held, onTap] : items_)
            if (held.lock().get() == item && onTap) {
                auto keep = held.lock();
                auto tap = onTap; // the callback may remove this menu
                tap(*item);
                // items_ must not be walked further, as the callback may have changed it.
                return;
            }
    };
    listener_->onCancelled = [this](const Touch&) { pressed_ = nullptr; };
    engine.touches().add(listener_, shared_from_this());
}

} // namespace dl

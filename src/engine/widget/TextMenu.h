#pragma once
// A menu of text items: each is a label with a tap callback, fired when a touch that began on the item ends
// on it. The menu claims touches only on its items, so a layer under it may still scroll it.
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace dl {

class Engine;
class Label;
struct TextStyle;
struct TouchListener;

class TextMenu : public Node {
public:
    static std::shared_ptr<TextMenu> create();

    /// Adds a label centred at `at`, with z order and tag `tag`.
    std::shared_ptr<Label> addItem(Engine& engine, const TextStyle& style, const std::string& text, Vec2 at,
                                   int tag, std::function<void(Node& item)> onTap);

protected:
    void onEnter(Engine& engine) override;

private:
    Node* itemAt(Vec2 world);

    std::shared_ptr<TouchListener> listener_;
    std::vector<std::pair<std::weak_ptr<Node>, std::function<void(Node&)>>> items_;
    Node* pressed_ = nullptr;
};

} // namespace dl

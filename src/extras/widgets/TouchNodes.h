#pragma once
// Touch and look wrappers the game does not load. AbstractNode gives any node a touch handling that shrinks
// it while pressed inside and hands each phase, with the touch's place, to a callback; UIArmature is such a
// node around an armature; ExtLabelTTF a label with a stroke; GrayNode switches nodes between a grey and the
// normal look.
#include "engine/scene/Node.h"
#include "platform/Renderer.h"

#include <functional>
#include <memory>
#include <string>

namespace dl {

class Armature;
class Engine;
class Label;
struct TouchListener;

class AbstractNode {
public:
    using Handler = std::function<void(AbstractNode&, Vec2)>;
    AbstractNode() = default;
    AbstractNode(const AbstractNode&) = delete;
    AbstractNode& operator=(const AbstractNode&) = delete;
    virtual ~AbstractNode();

    std::shared_ptr<Node> view;
    float normalSize = 1;

    void setTouchBeganFun(Handler f) { began_.fn = std::move(f); }
    void setTouchBeganReturnValue(bool v) { began_.answer = v; }
    void setTouchMovedFun(Handler f) { moved_.fn = std::move(f); }
    void setTouchEndedFun(Handler f) { ended_.fn = std::move(f); }
    void setTouchCancelFun(Handler f) { cancelled_.fn = std::move(f); }
    void setPosition(Vec2 p) {
        if (view)
            view->setPosition(p);
    }
    /// Installs the touch handling on the view (when there is one); it swallows what it takes.
    void registerScriptTapHandler(Engine& engine);

private:
    struct Phase {
        Handler fn;
        bool answer = true;
    };
    bool inside(Vec2 world) const;
    void call(const Phase& p, Vec2 at);

    Phase began_, moved_, ended_, cancelled_;
    std::shared_ptr<TouchListener> listener_;
    Engine* engine_ = nullptr;
};

class UIArmature final : public AbstractNode {
public:
    /// Loads the armature's file, plays its first movement and takes touches.
    static std::shared_ptr<UIArmature> create(Engine& engine, const std::string& name);
    void setScale(float s);
    void addClickEvent(Handler fn);
    void play_animation(const std::string& movement);
    Armature& armature() const;
};

namespace ExtLabelTTF {
/// A label of `face` at `size` in `color`, stroked `strokeWidth` wide in `strokeColor`.
std::shared_ptr<Label> create(Engine& engine, std::string text, const std::string& face, float size,
                              float strokeWidth, Color4 color, Color4 strokeColor = {0, 0, 0, 255});
} // namespace ExtLabelTTF

class GrayNode {
public:
    explicit GrayNode(Engine& engine);
    void Normal_to_Gray(Node* node) const;
    void Gray_to_Normal(Node* node) const;

private:
    std::shared_ptr<ShaderState> gray_;
};

} // namespace dl

#pragma once
// The layer tree under the root scene: the world (terrain, then battle objects, then effects) and above it
// the interface layer where windows and overlays sit at their own z order. Made once by init() and never
// removed.
#include <memory>

namespace dl {

class Node;
class TouchDispatcher;
struct TouchListener;

class WorldLayers {
public:
    /// Builds the five layers and adds the world, then the interface layer, to `root`.
    void init(Node& root);

    const std::shared_ptr<Node>& world() const { return world_; }
    const std::shared_ptr<Node>& ui() const { return ui_; }
    const std::shared_ptr<Node>& model() const { return model_; }
    const std::shared_ptr<Node>& effect() const { return effect_; }
    const std::shared_ptr<Node>& terrain() const { return terrain_; }

    /// Lets the battle-object layer claim every touch.
    void initHandler(TouchDispatcher& touches);

private:
    std::shared_ptr<Node> world_, terrain_, model_, effect_, ui_;
    std::shared_ptr<TouchListener> modelTouches_;
};

} // namespace dl

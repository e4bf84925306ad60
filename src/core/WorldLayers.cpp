/*
 * Builds five named nodes, three of them children of the world node, so that whatever is done to
 * the world node's position carries terrain, models and effects along while the interface stays
 * put. init() has to run before initHandler(), which ties its touch listener to the model layer.
 */
#include "core/WorldLayers.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace dl {

namespace {

std::shared_ptr<Node> layer(const char* name) {
    auto node = Node::create();
    node->setName(name);
    return node;
}

} // namespace

void WorldLayers::init(Node& root) {
    world_ = layer("layer_world");
    terrain_ = layer("layer_terrain");
    model_ = layer("layer_model");
    effect_ = layer("layer_effect");
    ui_ = layer("layer_ui");
    world_->addChild(terrain_);
    world_->addChild(model_);
    world_->addChild(effect_);
    root.addChild(world_);
    root.addChild(ui_);
}

void WorldLayers::initHandler(TouchDispatcher& touches) {
    modelTouches_ = std::make_shared<TouchListener>();
    modelTouches_->onBegan = [](const Touch&) { return true; };
    touches.add(modelTouches_, model_);
}

} // namespace dl

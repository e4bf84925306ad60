/*
 * Builds the battle's registry, scene and controller over one shared context, then wires them to
 * each other. After that a stage start goes to the scene, and leaving ends the scene's clock
 * before the view is hidden.
 */
#include "battle/Battle.h"

#include "core/WorldLayers.h"

namespace dl {

Battle::Battle(Services s, BattleTables tables)
    : tables_(std::move(tables)), context_{s.engine, s.timers, s.rules, s.decoration,
                                           &s.data,  &tables_, s.audio} {
    registry_ = std::make_unique<ArmatureManager>(context_);
    scene_ = std::make_unique<GameFireSence>(context_, s.props, s.layers.model());
    controller_ = std::make_unique<GameSenceManager>(context_, *registry_, *scene_, s.props, s.play,
                                                     s.layers.model(), s.layers.effect());
    scene_->setController(*controller_);
    scene_->clock().setController(*controller_);
    // Both pointers are null in the context until here, so a constructor run above would read null
    // from it.
    context_.scene = scene_.get();
    context_.controller = controller_.get();
    field_ = std::make_unique<FieldHost>(context_, *controller_);
    field_->registerEntities(*registry_);
}

Battle::~Battle() {
    // Entities and weapons hold nodes and timers: end them before the scene and controller go.
    registry_->destroyAll();
    controller_->weapons().clear();
}

void Battle::start(int stage, StageKind kind) {
    scene_->enter_sence(stage, kind);
}

void Battle::leave() {
    scene_->clock().gameOut();
    scene_->hideBattle();
}

} // namespace dl

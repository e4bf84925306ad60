#pragma once
// World objects and their registry. An Entity carries a position and, once given one, a frame-animation
// model attached to its parent node (the registry's model layer unless set); leaving the world destroys the
// model. The registry makes entities by type name through registered makers, numbers them from 1 (a number
// is never handed out twice) and keeps the player: the first entity made, until another is set. An unknown
// type makes nothing.
#include "extras/Cameras.h"
#include "extras/Model.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dl {

class Entity : public Followable {
public:
    virtual ~Entity() = default;
    /// One step of a creature's own behaviour; the registry steps those of the type "Monster".
    virtual void update() {}
    int id() const { return id_; }
    const std::string& type() const { return type_; }
    const CameraPoint& position() const { return position_; }
    void setPosition(double x, double y);
    CameraPoint followedPosition() const override { return position_; }
    Model* model() { return model_.get(); }
    /// Replaces the model (destroying the one before) with one of frame table `name`, at the entity's place
    /// and speed, attached to the parent.
    void setModel(Engine& engine, const std::string& name);
    /// Where later models go; a model already attached stays where it is.
    void setParent(Node* parent) { parent_ = parent; }
    Node* parent() const { return parent_; }
    /// Seconds per frame, for the model and for those given later.
    void setAnimationPlaySpeed(double seconds);
    /// Plays an action of the model, if there is one: over and over, or once and then `onDone`.
    void playAnimation(const std::string& action, bool once = false, std::function<void()> onDone = {});
    bool inWorld() const { return inWorld_; }
    void enterWorld();
    void leaveWorld();

private:
    friend class EntityManager;
    int id_ = 0;
    std::string type_;
    CameraPoint position_;
    std::unique_ptr<Model> model_;
    bool inWorld_ = false;
    Node* parent_ = nullptr;
    double playSpeed_ = 0.1;
};

class EntityManager {
public:
    /// Entities whose parent was not set put their models on `modelLayer` (the world's battle-object layer).
    explicit EntityManager(Node* modelLayer = nullptr) : modelLayer_(modelLayer) {}
    using Maker = std::function<std::shared_ptr<Entity>()>;
    /// Sets up a new entity over what its maker gave it, before it enters the world.
    using Setup = std::function<void(Entity&)>;

    /// Empties the registry, restarts the numbering and forgets the player.
    void init();
    void registerType(const std::string& type, Maker maker) { makers_[type] = std::move(maker); }
    /// A new entity of `type` under the next number, set up and in the world; null for a type nobody
    /// registered or a number already taken (which is then used up).
    std::shared_ptr<Entity> create(const std::string& type, const Setup& setup = {});
    /// The same under a number of the caller's choosing; null when it is taken.
    std::shared_ptr<Entity> createById(int id, const std::string& type, const Setup& setup = {});
    std::shared_ptr<Entity> find(int id) const;
    /// Takes the entity out of the world and the registry; nothing for a number not registered. The player
    /// stays set.
    void remove(int id);
    void removeAll();
    /// Steps every registered "Monster".
    void update();
    /// The numbers of the entities, the player excepted, strictly inside the circle; in no fixed order.
    std::vector<int> targetsInCircle(double x, double y, double radius) const;
    const std::map<int, std::shared_ptr<Entity>>& entities() const { return entities_; }
    void setPlayer(std::shared_ptr<Entity> player) { player_ = std::move(player); }
    const std::shared_ptr<Entity>& player() const { return player_; }

private:
    Node* modelLayer_;
    std::map<std::string, Maker> makers_;
    std::map<int, std::shared_ptr<Entity>> entities_;
    int lastId_ = 0;
    std::shared_ptr<Entity> player_;
};

} // namespace dl

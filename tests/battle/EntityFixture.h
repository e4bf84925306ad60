/*
 * Runs battle entities without a battle: RecordingHost implements the interface they call and
 * keeps a list or total of what they ask for. A test first adds the armatures it needs, makes
 * entities with make(), sets public fields such as aim or rings to shape the host's answers, and
 * steps the engine with run() or runUntil(). Some requests are also carried out, such as
 * destroying an entity, finding those in an area or pausing them all; others, such as making
 * monsters or launching projectiles, are only noted.
 */
#pragma once
// A headless field for battle entities: an engine stepping a scene with one map layer, a host that records
// what the entities ask of the battle, and small armatures made in code whose movements raise the events the
// entities react to.
#include "battle/ArmatureManager.h"
#include "battle/BattleTables.h"
#include "battle/EntityHost.h"
#include "battle/FieldEntity.h"
#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Node.h"
#include "platform/Random.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dl::test {

/// A movement of `frames` frames at 24 a second with events {frame, name}.
inline MovementData movement(std::string name, int frames, bool loop,
                             std::vector<std::pair<int, std::string>> events) {
    // Events count frames from 0, so the last frame of a 12-frame movement is 11, and at 24 frames
    // a second the movement lasts half a second.
    MovementData m;
    m.name = std::move(name);
    m.duration = frames;
    m.loop = loop;
    for (auto& [frame, event] : events)
        m.events.push_back({frame, std::move(event), ""});
    return m;
}

// Puts the armature straight into the engine's cache under its name. The host's engine has no
// asset folder to load from, so this has to happen before an entity that uses the name is made.
inline void addArmature(Engine& engine, std::string name, std::vector<MovementData> movements) {
    ArmatureData data;
    data.name = std::move(name);
    data.movements = std::move(movements);
    engine.service<ArmatureCache>().add(std::move(data));
}

class RecordingHost : public EntityHost {
public:
    // Runs a scene before adding the layer, since the layer hangs on the engine's current scene.
    // The context gets the address of tables, so a test can fill them after the host is built.
    RecordingHost()
        : engine_("/nonexistent-assets", nullptr), random_(7),
          decoration_(8), context_{engine_, timers, random_, decoration_, nullptr, &tables, nullptr},
          registry(context_) {
        engine_.runScene(Node::create());
        layer = Node::create();
        engine_.scene()->addChild(layer);
    }
    // Entities hold a reference to this host and may call it while they are torn down, so they are
    // destroyed here, while all of its members still exist.
    ~RecordingHost() override { registry.destroyAll(); }

    /// Makes an entity of `type` through the registry, on the layer.
    template <typename T, typename... Args>
    std::shared_ptr<T> make(EntityType type, EntityProperties properties, Args&&... args) {
        // Registers the type anew on each call with a maker that holds copies of args. The entity
        // is built as T(host, args...), so T needs a constructor that takes the host first.
        registry.registerType(type, [this, args...] { return std::make_shared<T>(*this, args...); });
        properties.parent = layer;
        auto id = registry.create(type, std::move(properties));
        // Null when the registry refuses to create the entity.
        return id ? registry.find<T>(*id) : nullptr;
    }

    Engine& engine() override { return engine_; }
    Random& random() override { return random_; }
    bool ringPhase() const override { return rings; }
    double comboBonus() const override { return combo; }
    double damageBoost() const override { return boost; }
    Point aimPoint() const override { return aim; }
    bool showProjectileTips() const override { return tips; }
    void clearProjectileTips() override { tips = false; }

    // Ordinary harm and a boss's fire go into the same list, so heroHarm shows amounts in order
    // but not which call they came by.
    void attackHero(double harm, const std::string&) override { heroHarm.push_back(harm); }
    void bossFireHero(double harm) override { heroHarm.push_back(harm); }
    void bossIceHero(double seconds) override { iceSeconds += seconds; }
    // The third amount is dropped; only gold, experience and diamonds are totalled.
    void reward(double g, double e, double, double d) override {
        gold += g;
        experience += e;
        diamonds += d;
    }
    void addKill() override { ++kills; }
    void addBossKill() override { ++bossKills; }
    void addSupplyBoxCount() override { ++boxes; }
    void addSupplyTruckCount() override { ++trucks; }
    void addBarrelBlastCount() override { ++barrelBlasts; }
    void addBullets(double n) override { bullets += n; }
    void addGrenades(double n) override { grenades += n; }
    // There is no flight: the node is removed and arrived runs before this call returns, so
    // whatever the callback grants is counted at once.
    void flyToCounter(std::shared_ptr<Node> node, FlyKind, std::function<void()> arrived, int) override {
        node->removeFromParent();
        if (arrived)
            arrived();
    }
    void createMonster(int id, int birthType, const SpawnPointEntry*) override {
        monstersMade.push_back({id, birthType});
    }
    void createBird(int id, Point) override { birdsMade.push_back(id); }
    void birdMissed(int id) override { birdMisses.push_back(id); }
    void launchProjectile(bool missile, Point at, int direction, FieldEntity&) override {
        launches.push_back({missile, at, direction});
    }
    // Notes the id and makes nothing, so the caller gets null and has to cope with having no item.
    std::shared_ptr<FieldEntity> createSceneItem(int id, Point, double) override {
        itemsMade.push_back(id);
        return nullptr;
    }
    void destroyEntity(FieldEntity& e) override {
        // The id is noted first, while the entity is certain to exist.
        destroyed.push_back(e.id());
        registry.destroy(e.id());
    }
    // The sizes reach w and h to each side of the centre, edges excluded: with w = 100, an entity
    // 99 away is hurt and one 100 away is not. The loop uses a snapshot, so hurt may destroy
    // entities, and those already destroyed are skipped. The entity that asked is not exempt if it
    // stands inside.
    void checkArea(Point c, double w, double h, const std::function<void(FieldEntity&)>& hurt) override {
        areas.push_back({c, w, h});
        for (auto& entity : registry.snapshot())
            if (auto* e = dynamic_cast<FieldEntity*>(entity.get()))
                if (!e->destroyed() && std::abs(e->position().x - c.x) < w &&
                    std::abs(e->position().y - c.y) < h)
                    hurt(*e);
    }
    void makeFirePatch(Point at, double) override { patches.push_back(at); }
    void freezeForRings() override {
        for (auto& e : registry.snapshot())
            e->pause();
    }
    void thawAfterRings() override {
        for (auto& e : registry.snapshot())
            e->resume();
    }
    void setRingPhase(bool on) override {
        // The flag changes before the entities are told, so one that asks ringPhase() from its
        // handler gets the new answer. A test that writes rings directly skips these handlers.
        rings = on;
        for (auto& e : registry.snapshot())
            on ? e->QTEstartState() : e->QTEstopState();
    }
    bool firstPickupPromptDue(const std::string&) override { return firstPromptDue; }
    void markFirstPickupPromptSeen(const std::string&) override { firstPromptDue = false; }
    void showObtained(const ObtainedPrompt& prompt, std::function<void()> confirmed) override {
        // Keeps the callback without running it: nothing is confirmed until the test calls the
        // second part of the pair.
        prompts.emplace_back(prompt, std::move(confirmed));
    }
    void addMedKits(double n) override { medkits += n; }
    void pauseBattle() override { ++battlePauses; }
    void resumeBattle() override { ++battleResumes; }

    void run(double seconds) {
        // Rounds to the nearest step, so 0.1 s, or 4.8 steps, runs as 5.
        for (int i = 0; i < static_cast<int>(seconds * 48 + 0.5); ++i)
            engine_.step();
    }
    /// Steps until `done` holds or `seconds` pass; true when it held.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        // The limit is rounded down to whole steps. The condition is tested before each step and
        // once more after the last, so one that already holds costs no time.
        for (int i = 0; i < static_cast<int>(seconds * 48); ++i) {
            if (done())
                return true;
            engine_.step();
        }
        return done();
    }

    TimerRegistry timers;
    BattleTables tables;
    std::shared_ptr<Node> layer;
    bool rings = false, tips = false, firstPromptDue = false;
    std::vector<std::pair<ObtainedPrompt, std::function<void()>>> prompts;
    double combo = 0, boost = 0;
    Point aim{1024, 512};

    std::vector<double> heroHarm;
    double iceSeconds = 0, gold = 0, experience = 0, diamonds = 0, bullets = 0, grenades = 0, medkits = 0;
    int kills = 0, bossKills = 0, boxes = 0, trucks = 0, barrelBlasts = 0, battlePauses = 0,
        battleResumes = 0;
    std::vector<std::pair<int, int>> monstersMade;
    std::vector<int> birdsMade, birdMisses, itemsMade, destroyed;
    struct Launch {
        bool missile;
        Point at;
        int direction;
    };
    std::vector<Launch> launches;
    struct Area {
        Point centre;
        double w, h;
    };
    std::vector<Area> areas;
    std::vector<Point> patches;

private:
    // These come after timers and tables and before registry because the context is built from the
    // former and the registry from the context. Members are destroyed in reverse, so the registry
    // goes before the engine.
    Engine engine_;
    Random random_, decoration_;
    BattleContext context_;

public:
    ArmatureManager registry;
};

} // namespace dl::test

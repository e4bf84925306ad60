#pragma once
// A scene object on the field: a crate or a ground pickup, and the base of oil barrels, supply boxes, trucks
// and the train. It builds its look from its record's part model, is hit on its polygon of the frame its body
// last named, ages if it is a pickup (collected by itself on its third free second), and on death gives its
// yield: gold, diamonds, bullets, grenades, medkits, a gun, a vehicle, monsters, or a chained pickup.
#include "battle/FieldEntity.h"
#include "data/SceneObjectTables.h"
#include "engine/action/Actions.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace dl {

class SceneItem : public FieldEntity {
public:
    explicit SceneItem(EntityHost& host) : FieldEntity(host) {}
    ~SceneItem() override;

    /// Takes the record and builds the parts; a record with `monsterType` above 0 is invincible until it
    /// lands.
    void setTypeID(int id) override;
    /// Copies the record's values again, building the parts too unless `keepParts`.
    virtual void applyRecord(bool keepParts);
    /// Arms the life counter of ground pickups.
    void Time_Live(ObjectKind kind) override;

    bool isBeShoot(Point mapPoint) override;
    void Hurt(const HurtCall& hurt) override;
    void pause() override;
    void Continue() override;
    void setInvincible(bool on) override { binvincible = on; }
    /// Destroyed or collected (`cause`: with its yield), or removed without one.
    virtual void Death(bool cause);
    virtual void FrameEvent(const std::string& name);

    const SceneObjectRecord& record() const { return *record_; }
    std::optional<int> frame() const { return frame_; }
    bool invincible() const { return binvincible; }
    bool openPrompt() const { return bopenprompt; }
    /// A part by its part name, or null.
    Node* part(std::string_view name) const;
    template <typename T> T* partAs(std::string_view name) const { return dynamic_cast<T*>(part(name)); }

protected:
    void enter() override;
    void leave() override;
    virtual bool is_inBody(Point local);
    void playDeath();
    void removeAfterFade();
    void stopLife();

    /// Makes a thrown pickup at `at`; null when the id has no record.
    std::shared_ptr<FieldEntity> throwPickup(int id, Point at, double s);
    /// Runs the pickup's flight, then settles it at `settle`, vulnerable.
    static void landPickup(FieldEntity& item, std::vector<ActionPtr> flight, Point settle);
    void CreateProp();
    /// Gives a yield; `then` runs once, at the moment the yield's rule says.
    void getProp(int kind, int amount, const std::vector<int>& monsters, std::pair<int, int> sprites,
                 std::function<void()> then);
    void flySprites(const std::string& picture, int count, FlyKind kind, std::function<void()> each);

    /// Where one coin, diamond or bullet sprite of a yield appears (a map point) and how it comes down
    /// before it flies to its counter.
    struct SpriteToss {
        Point from;
        std::vector<ActionPtr> flight;
    };
    /// A plain item tosses its sprites up from just above its foot.
    virtual SpriteToss tossSprite();

    const SceneObjectRecord* record_ = nullptr;
    bool binvincible = false;
    bool bopenprompt = true;
    std::optional<int> frame_;
    std::map<std::string, std::shared_ptr<Node>, std::less<>> parts_;
    int timeLive_ = 0;
    bool btimerLive_ = false;
    Timer* lifeTimer_ = nullptr;

private:
    void CreateParts();
    void ageOneTick();
};

/// Whether an object of that kind is a ground pickup that collects itself.
bool isGroundPickup(ObjectKind kind);

} // namespace dl

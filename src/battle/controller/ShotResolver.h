#pragma once
// Resolving each pellet at the moment it leaves: the crosshair point with its spread, the entities under
// it, the one drawn in front, cover that stops bullets, penetration, explosive shells and their blast box,
// impact puffs on misses by what the point shows, and the last kill's slow motion. Also the area test, the
// burning patches and the player's rectangle.
#include "battle/BattleEntity.h"
#include "battle/BurningPatch.h"
#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace dl {

class GameSenceManager;
class Hero;

class ShotResolver {
public:
    using PatchFactory = std::function<std::shared_ptr<BurningPatch>()>;

    explicit ShotResolver(GameSenceManager& battle) : battle_(battle) {}

    /// Resolves one pellet: `kind` is the weapon's pellet count, 0 for an explosive shell.
    void hero_attack_taget(int kind);
    /// The map point under the crosshair, without spread.
    Point aimPoint() const;
    /// Runs `action` on every entity strictly inside the box about (x, y).
    void checkAOE(Point centre, double halfWidth, double halfHeight,
                  const std::function<void(BattleEntity&)>& action);
    /// The rectangle of that size centred on the aim point.
    Rect getHeroRect(double width, double height) const;
    /// Plays a frame effect once at a point.
    void Create_Effect(Point at, Node& parent, std::optional<double> scale,
                       const std::string& name = "effect_nohurt");
    /// The living entity under a point drawn in front, or null (the aim feedback's candidate).
    std::shared_ptr<BattleEntity> frontmostUnder(Point p, std::vector<std::shared_ptr<BattleEntity>>* hits);
    /// The cover object in front of draw order `z` whose box holds `p`, or null.
    Node* coverOver(Point p, int z, bool first) const;

    void setPatchFactory(PatchFactory factory) { patchFactory_ = std::move(factory); }
    void make_fireEff(Point at, double scale);
    void remove_fireEff(const BurningPatch& patch);
    void pause_fireEff();
    void resume_fireEff();
    void remove_AllfireEff();
    void fireHit(BurningPatch& patch);
    const std::vector<std::shared_ptr<BurningPatch>>& fireEffList() const { return patches_; }

private:
    void blast(const Hero& weapon, Point centre, Point aim, int depth, std::optional<bool> inVehicle);
    void puff(Point p, const Hero& weapon);

    GameSenceManager& battle_;
    PatchFactory patchFactory_;
    std::vector<std::shared_ptr<BurningPatch>> patches_;
};

} // namespace dl

// The baked weapon art against what the battle and the armoury need of it: each gun's and tank's armature
// holds its muzzle point inside its box, on the drawn muzzle, and returns to standing after a shot;
// explosive weapons fire their second shell exactly once, the armoury shows every gun at every level, the
// shield has its three states and the reload dial runs as long as the reload it shows; blasts, rings and
// teleports send the events that end them.
#include "bake/BakedArt.h"
#include "bake/Image.h"
#include "bake/Posing.h"

#include <glm/mat3x3.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace dl {
namespace {

using test::bakedJson;

ArmatureData armature(const std::string& name) {
    return test::bakedArmature(name);
}

int count(const MovementData& movement, const std::string& event) {
    int n = 0;
    for (const auto& e : movement.events)
        n += e.name == event ? 1 : 0;
    return n;
}

struct Weapon {
    std::string name, model;
    int pellets;
    double muzzleX, muzzleY;
    double fastest; ///< seconds between shots at the quickest level, with the fire-rate boost
};

std::vector<Weapon> weapons() {
    std::vector<Weapon> all;
    for (const char* table : {"data/guns.json", "data/vehicles.json"}) {
        const auto records = bakedJson(table);
        for (const auto& [id, record] : records.items()) {
            double frequency = record["Frequency"];
            for (const auto& row : record["updatePropertyArray"])
                frequency = std::min(frequency, row[2].get<double>());
            all.push_back({record["name"], record["model"], record["bulletNumber"], record["muzzlePoint"][0],
                           record["muzzlePoint"][1], frequency / 60});
        }
    }
    return all;
}

TEST(WeaponArt, everyWeaponShootsFromItsMuzzleAndStandsAgain) {
    const auto pictures = bakedJson("pictures.json")["pictures"];
    const auto all = weapons();
    ASSERT_EQ(all.size(), 10u);
    for (const auto& weapon : all) {
        SCOPED_TRACE(weapon.name);
        const ArmatureData data = armature(weapon.model);
        const auto* stand = data.movement("Standby_action");
        const auto* attack = data.movement("Attack_action");
        ASSERT_TRUE(stand && attack);
        EXPECT_TRUE(stand->loop);
        EXPECT_FALSE(attack->loop);
        EXPECT_EQ(count(*attack, "att_end"), 1);
        // An explosive shot sends its second shell from the movement, once; nothing else does.
        EXPECT_EQ(count(*attack, "Attack_action_callback2"), weapon.pellets == 0 ? 1 : 0);
        for (const auto& e : attack->events) {
            if (e.name == "Attack_action_callback2") {
                // before the next shot restarts the movement, even at the fastest fire rate
                EXPECT_LT(e.frame / data.frameRate, weapon.fastest);
            }
        }

        // The muzzle point counts from the bottom left of the box the setup pose fills.
        const auto parts = bake::poseParts(data, nullptr, 0, [&](const std::string& picture) {
            const auto& size = pictures.at(picture)["size"];
            return glm::vec2(size[0].get<float>(), size[1].get<float>());
        });
        const auto [low, high] = bake::partBounds(parts);
        EXPECT_LT(weapon.muzzleX, high.x - low.x);
        EXPECT_LT(weapon.muzzleY, high.y - low.y);
        EXPECT_GT(weapon.muzzleX, (high.x - low.x) / 3);
    }
}

/// How opaque a baked picture is at one of its pixels (0 outside it).
class PictureAlpha {
public:
    explicit PictureAlpha(nlohmann::json pictures) : pictures_(std::move(pictures)) {}

    /// Calls `ink(x, y)` for every other pixel of a picture that is more than half opaque.
    template <typename F> void eachInked(const std::string& name, F ink) {
        const auto& size = pictures_["pictures"].at(name)["size"];
        for (int y = 0; y < size[1].get<int>(); y += 2)
            for (int x = 0; x < size[0].get<int>(); x += 2)
                if (at(name, x, y) > 128)
                    ink(x, y);
    }

    int at(const std::string& name, int x, int y) {
        const auto& entry = pictures_["pictures"].at(name);
        const auto& size = entry["size"];
        if (x < 0 || y < 0 || x >= size[0].get<int>() || y >= size[1].get<int>())
            return 0;
        if (entry.contains("file"))
            return pixel(entry["file"], x, y);
        const auto& rect = entry["rect"];
        const int px = x - entry["offset"][0].get<int>(), py = y - entry["offset"][1].get<int>();
        if (px < 0 || py < 0 || px >= rect[2].get<int>() || py >= rect[3].get<int>())
            return 0;
        return pixel(pictures_["pages"][entry["page"].get<int>()], rect[0].get<int>() + px,
                     rect[1].get<int>() + py);
    }

private:
    int pixel(const std::string& file, int x, int y) {
        auto [it, fresh] = images_.try_emplace(file);
        if (fresh) {
            std::ifstream in(test::kAssets / file, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            it->second = bake::decodeImage(bytes.str());
        }
        return it->second.at(x, y)[3];
    }

    nlohmann::json pictures_;
    std::map<std::string, bake::Image> images_;
};

TEST(WeaponArt, theMuzzlePointIsOnTheDrawnMuzzle) {
    // The flash and the shell are placed at the muzzle point: it must fall on the barrel's ink, not beside
    // it.
    const auto pictures = bakedJson("pictures.json");
    PictureAlpha alpha(pictures);
    for (const auto& weapon : weapons()) {
        SCOPED_TRACE(weapon.name);
        const ArmatureData data = armature(weapon.model);
        const auto parts = bake::poseParts(data, nullptr, 0, [&](const std::string& picture) {
            const auto& size = pictures["pictures"].at(picture)["size"];
            return glm::vec2(size[0].get<float>(), size[1].get<float>());
        });
        const glm::vec2 muzzle = bake::partBounds(parts).first + glm::vec2(weapon.muzzleX, weapon.muzzleY);
        int ink = 0;
        for (const auto& part : parts) {
            const glm::vec3 p = glm::inverse(part.transform) * glm::vec3(muzzle, 1);
            ink = std::max(ink, alpha.at(part.picture, static_cast<int>(p.x), static_cast<int>(p.y)));
        }
        EXPECT_GT(ink, 128);
        if (weapon.pellets == 0 && weapon.name.rfind("TANK", 0) == 0)
            continue; // a tank's turret spreads wider than its barrels reach
        // A gun is held at the bottom right of its box and points away from there: nothing drawn reaches
        // further that way than its muzzle, give or take the bore's own width.
        const glm::vec2 holder = {bake::partBounds(parts).second.x, bake::partBounds(parts).first.y};
        const glm::vec2 away = glm::normalize(muzzle - holder);
        float reach = 0;
        for (const auto& part : parts) {
            alpha.eachInked(part.picture, [&](int x, int y) {
                const glm::vec3 p = part.transform * glm::vec3(x, y, 1);
                reach = std::max(reach, glm::dot(glm::vec2(p) - holder, away));
            });
        }
        EXPECT_LT(reach - glm::dot(muzzle - holder, away), 40) << "the gun reaches past its muzzle point";
    }
}

TEST(WeaponArt, theArmouryShowsEveryGunAtEveryLevel) {
    const ArmatureData data = armature("weapons");
    const auto guns = bakedJson("data/guns.json");
    for (const auto& [id, record] : guns.items()) {
        for (int level = 1; level <= 4; ++level) {
            const std::string name = record["name"].get<std::string>() + "-" + std::to_string(level);
            const auto* movement = data.movement(name);
            ASSERT_TRUE(movement) << name;
            EXPECT_GE(movement->duration, 25) << name << " stops at frame 25 as a still picture";
        }
        // the prompt box's weapon view names its movement by the gun's id, which runs past the four levels
        EXPECT_TRUE(data.movement(record["name"].get<std::string>() + "-" + id))
            << "weapon view of gun " << id;
    }
}

TEST(WeaponArt, shieldAndReloadDial) {
    const ArmatureData shield = armature("dunpai_a");
    for (const char* state : {"d1", "d2", "d3"})
        EXPECT_TRUE(shield.movement(state)) << state;
    EXPECT_TRUE(shield.movement("d1")->loop);

    const ArmatureData dial = armature("dorvanex_effect");
    const auto* reload = dial.movement("reload");
    ASSERT_TRUE(reload);
    EXPECT_FALSE(reload->loop) << "the display refills the magazine when the dial completes";
    EXPECT_DOUBLE_EQ(reload->duration / dial.frameRate, 6.0);
}

TEST(WeaponArt, effectsEndWhereTheBattleWaitsForThem) {
    const ArmatureData fx = armature("xh_zhunxing");
    // movement, the event that ends it (the battle removes, hides or moves on at it)
    const std::vector<std::pair<const char*, const char*>> ends = {
        {"boom", "eff_end"},
        {"jshi_1", "jshi_1_end"},
        {"jshi_2", "jshi_2_end"},
        {"zhunxing_1", "zhunxing_1_end"},
        {"zhunxing_4", "zhunxing_4_end"},
    };
    for (const auto& [name, event] : ends) {
        const auto* movement = fx.movement(name);
        ASSERT_TRUE(movement) << name;
        EXPECT_FALSE(movement->loop) << name;
        EXPECT_EQ(count(*movement, event), 1) << name;
    }
    ASSERT_TRUE(fx.movement("zhunxing_2"));
    EXPECT_TRUE(fx.movement("zhunxing_2")->loop) << "the aim marker stays on a thrown thing until it ends";

    // A ring appears, then counts down at half speed: about four seconds to shoot three of them.
    const double ring = fx.movement("zhunxing_1")->duration / fx.frameRate +
                        fx.movement("zhunxing_4")->duration / (fx.frameRate * 0.5);
    EXPECT_GT(ring, 3.5);
    EXPECT_LT(ring, 5.0);

    for (const char* name : {"dorvanex_monster15", "dorvanex_monster16"}) {
        const ArmatureData projectile = armature(name);
        ASSERT_TRUE(projectile.movement("Walk_action") && projectile.movement("Death_action1")) << name;
        EXPECT_TRUE(projectile.movement("Walk_action")->loop) << name;
        EXPECT_FALSE(projectile.movement("Death_action1")->loop) << name;
    }
    EXPECT_TRUE(armature("dorvanex_monster16").movement("Eff_Fire"));

    // the shader demonstrations tint a running figure and its head bone
    const ArmatureData runner = armature("gtx");
    EXPECT_TRUE(runner.movement("run") && runner.movement("run")->loop);
    const int head = runner.boneIndex("tou");
    ASSERT_GE(head, 0);
    EXPECT_FALSE(runner.bones[head].displays.empty());
}

} // namespace
} // namespace dl

#pragma once
// The headshot combo and its damage bonus, the aim feedback every 0.05 s (target crosshair and the target's
// health bar), grenades, medkits, and the damage monsters do to the player: first to the shield, then to
// life.
#include <memory>
#include <string>

namespace dl {

class GameSenceManager;
class Node;
class ProgressSprite;

class CombatFeedback {
public:
    explicit CombatFeedback(GameSenceManager& battle) : battle_(battle) {}

    void reset();
    void ComboFun();
    void comboEff();
    void shoting_check();
    void waringEff(const std::string& sound);
    void boom();
    void setboom(int n) { boom_num = n; }
    void setAddboom(int n) { boom_num += n; }
    void setCharge(int n) { medication_num = n; }
    void setAddCharge(int n) { medication_num += n; }
    void addFubenHP();
    void Attack_hero(double harm, const std::string& attackEffect);
    void boss_fire_hero(double harm);
    void boss_bin_hero();
    /// Builds the target bar on the model layer, hidden.
    void buildBar();
    void removeBar();
    /// The target bar as shown (also while its art is not drawn).
    bool barShown() const { return barShown_; }
    double barPercent() const { return barPercent_; }

    int combo_cd_time = 0, combo_harm = 0, combo_num = 0, combo_num_max = 0, combo_num_all = 0;
    int boom_num = 0, medication_num = 0;

private:
    bool shieldTakes(double harm);
    void showBar(bool shown);
    void hurtLife(double harm, const std::string& attackEffect);

    GameSenceManager& battle_;
    std::shared_ptr<Node> barBg_;
    std::shared_ptr<ProgressSprite> bar_;
    bool barShown_ = false;
    double barPercent_ = 100;
};

} // namespace dl

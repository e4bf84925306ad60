/*
 * Carries a stage from choice to result. setCheckpoint picks the scoring bands and the stage's
 * experience, GameOver turns the battle's figures into score, grade and rewards, and the windows
 * read them by name through field. A mirror of selected profile values sits beside them;
 * setAttribute keeps it in step with the saved profile. setCheckpoint or setCheckpointEx belongs
 * before each GameOver, which clears the bands when done.
 */
#include "player/PlayManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dl {

namespace {

// mirrored looks names up without a check for a miss, so a name it is asked for must be in this
// list.
constexpr std::array<const char*, 19> kMirrored = {
    "Label_Money", "Label_SpecialMoney", "Table_Checkpoint",       "Int_GunUse",      "Table_Gundeputy",
    "Table_Prop",  "Table_PropUse",      "Table_Propunlock",       "Label_level",     "Label_Experience",
    "Label_Armor", "Label_Grenades",     "Label_Charge",           "Int_Armor_Value", "Int_Shooting",
    "Int_Hit",     "Int_Rifleman",       "Int_ContinuousRifleman", "Int_kill"};

// Grades and gold factors share one index, best first; the last entry is also the fallback when no
// band fits.
constexpr std::array<const char*, 5> kGrades = {"s", "a", "b", "c", "d"};
constexpr std::array<double, 5> kGradeGold = {2, 1.5, 1.3, 1, 1};

} // namespace

// Spends experience level by level. If levels 1 and 2 need 100 and 150, level 1 with 80 plus 200
// gained passes both and ends at level 3 with 30 left, provided level 3 needs more. Meeting the
// need exactly also counts. The level table must not be empty.
LevelGain gainExperience(const DataManager& data, int level, double experience, double gained) {
    LevelGain g{level, experience + gained, 0};
    int top = static_cast<int>(data.getAllPlaylevel().rbegin()->first);
    while (true) {
        double need = data.getLevelID(g.level).levelExp;
        if (g.experience < need)
            break;
        // At the top level experience stops at the full need, and the surplus is dropped.
        if (g.level >= top) {
            g.experience = need;
            break;
        }
        g.experience -= need;
        ++g.level;
        ++g.levelsGained;
    }
    return g;
}

PlayManager::PlayManager(const DataManager& data, PropManager& props, WindowPort& windows,
                         std::function<std::int64_t()> now)
    : data_(data), props_(props), windows_(windows), now_(std::move(now)) {
    init();
}

void PlayManager::init() {
    for (const char* name : kMirrored)
        mirror_.insert_or_assign(name, props_.getlistdata_str(name));
}

double PlayManager::mirrored(std::string_view name) const {
    const ProfileValue& v = mirror_.find(name)->second;
    return std::get<double>(v);
}

void PlayManager::setAttribute(std::string_view name, ProfileValue value) {
    // The mirror takes the value SaveProp_str returns, not the one passed in; a name outside the
    // mirror is only saved.
    const ProfileValue& saved = props_.SaveProp_str(name, std::move(value));
    if (mirror_.count(name))
        mirror_.find(name)->second = saved;
}

// Sets checkpoint_ to the stage and the number of its scoring record. The two differ only for a
// bonus stage, whose record is found at the stage plus kBonusOffset.
const StageScoring& PlayManager::choose(int stage) {
    checkpoint_ = {static_cast<double>(stage), static_cast<double>(stage)};
    if (stage == kEndlessStage)
        return data_.getWRaidData(kEndlessStage);
    const StageScoring& normal = data_.getRaidData(stage);
    if (normal.raidType != RaidType::Bonus)
        return normal;
    checkpoint_[1] = stage + kBonusOffset;
    return data_.getJRaidData(stage + kBonusOffset);
}

void PlayManager::setCheckpointEx(int stage) {
    const StageScoring& record = choose(stage);
    raid_ = record.raidScore;
    // Holds the stage's own experience for now; GameOver adds to it on a win and replaces it on a
    // loss.
    deathRrewardEXP_ = record.raidRewardEXP;
}

void PlayManager::setCheckpoint(int stage, NextWindow next) {
    setCheckpointEx(stage);
    windows_.showWindow(next == NextWindow::Briefing ? WindowId::Briefing : WindowId::StageLoading);
}

BoostSwitches PlayManager::getReadyDate() {
    const ProfileList& use = std::get<ProfileList>(mirror_.find("Table_PropUse")->second);
    const std::vector<double>& s = *use;
    BoostSwitches b{slotInt(s, 1), slotInt(s, 2), slotInt(s, 3), slotInt(s, 4), slotInt(s, 5), slotInt(s, 6)};
    props_.SaveProp_str("Table_PropUse", use);
    return b;
}

void PlayManager::GameOver(const BattleResult& r) {
    winOrLost_ = r.win_or_lost;
    mirror_.insert_or_assign("Int_Shooting", r.fire_all_indest);
    mirror_.insert_or_assign("Int_Hit", r.hit_rate);
    mirror_.insert_or_assign("Int_Rifleman", r.combo_num_all);
    mirror_.insert_or_assign("Int_ContinuousRifleman", r.combo_num_max);
    mirror_.insert_or_assign("Int_kill", r.destroy_monster_num);
    fubenHp_ = r.fubenHp;
    time_ = r.Time;
    diamonds_ = r.Label_SpecialMoney;

    // A loss earns only the kills' experience; a win adds the stage's own.
    deathRrewardEXP_ = r.win_or_lost == 1 ? deathRrewardEXP_ + r.deathRrewardEXP : r.deathRrewardEXP;

    const double shots = r.fire_all_indest;
    const double lifeTerm = r.fubenHp * 0.7;
    // Without shots the ratios cannot be formed, so only the life term counts, unrounded.
    // Otherwise life 100, 40 shots, combo total 20 and 30 hits give 70 + 10 + 7.5, floored to 87.
    if (shots == 0)
        score_ = lifeTerm;
    else
        score_ = std::floor(lifeTerm + r.combo_num_all / shots * 100 * 0.2 + r.hit_rate / shots * 100 * 0.1);
    // Counting at least one shot avoids a division by zero, and this figure is floored in either
    // case.
    const double s = std::max(shots, 1.0);
    percentage_ = std::floor(lifeTerm + r.combo_num_all / s * 100 * 0.2 + r.hit_rate / s * 100 * 0.1);

    // With no stage set since the last result, the bands of stage 1 are used.
    if (!raid_) {
        raid_ = data_.getRaidData(1).raidScore;
        if (checkpoint_.size() < 2)
            checkpoint_.resize(2, 0.0);
        checkpoint_[1] = 1;
    }
    size_t grade = 0;
    // The first band that holds the score wins, and at most four are tried. A score in the third
    // band gives index 2, grade "b", so 100 gold becomes 130.
    while (grade < raid_->size() && grade < 4 && !(*raid_)[grade].holds(*score_))
        ++grade;
    grade = std::min<size_t>(grade, 4);
    rank_ = kGrades[grade];
    rewardGold_ = r.RewardGold * kGradeGold[grade];

    // The double-gold and double-experience boosts switched on for this battle pay out here, once.
    const std::vector<double>& use = *props_.list("Table_PropUse");
    // Doubling comes after the grade factor: 100 gold at grade "a" is 150, then 300. The
    // experience doubled below includes the stage's share on a win.
    if (slotInt(use, static_cast<int>(Boost::DoubleGold)) == 1)
        *rewardGold_ *= 2;
    if (slotInt(use, static_cast<int>(Boost::DoubleExperience)) == 1)
        deathRrewardEXP_ *= 2;

    int window = checkpoint_[1] > 9000 ? WindowId::EndlessResult : WindowId::StageResult;
    windows_.showWindow(window);
    // The window is handed this object to read from, so this call must follow all the result
    // fields above.
    windows_.updateWindow(window, *this);
    raid_.reset();
}

void PlayManager::even(const MessageRow& row, int from, const std::any&) {
    // Worked out before the window update, so that the update sees the new percentage: 50 of 200
    // gives 25.
    experiencePercent_ = mirrored("Label_Experience") /
                         data_.getLevelID(static_cast<int>(mirrored("Label_level"))).levelExp * 100;
    if (row.UIevenType == "update")
        windows_.updateWindow(from, *this);
}

std::optional<FieldValue> PlayManager::field(std::string_view name) const {
    // Mirrored names are tried first, then the results of the last battle. Those not yet set come
    // back empty, as does an unknown name.
    if (auto it = mirror_.find(name); it != mirror_.end())
        return std::visit([](const auto& v) -> FieldValue { return v; }, it->second);
    auto number = [](const std::optional<double>& v) -> std::optional<FieldValue> {
        return v ? std::optional<FieldValue>(*v) : std::nullopt;
    };
    if (name == "Temporary_Checkpoint")
        return makeList(checkpoint_);
    if (name == "deathRrewardEXP")
        return deathRrewardEXP_;
    if (name == "Temporary_Experience")
        return experiencePercent_;
    if (name == "win_or_lost")
        return winOrLost_ ? std::optional<FieldValue>(static_cast<double>(*winOrLost_)) : std::nullopt;
    if (name == "fubenHp")
        return number(fubenHp_);
    if (name == "Time")
        return number(time_);
    if (name == "RewardGold")
        return number(rewardGold_);
    if (name == "Temporary_Label_SpecialMoney")
        return number(diamonds_);
    if (name == "ScorePing")
        return number(score_);
    if (name == "Percentage")
        return number(percentage_);
    if (name == "rank")
        return rank_ ? std::optional<FieldValue>(*rank_) : std::nullopt;
    if (name == "sysType")
        return std::string("PLAY");
    return std::nullopt;
}

} // namespace dl

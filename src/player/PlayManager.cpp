#include "player/PlayManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dl {

namespace {

constexpr std::array<const char*, 19> kMirrored = {
    "Label_Money", "Label_SpecialMoney", "Table_Checkpoint",       "Int_GunUse",      "Table_Gundeputy",
    "Table_Prop",  "Table_PropUse",      "Table_Propunlock",       "Label_level",     "Label_Experience",
    "Label_Armor", "Label_Grenades",     "Label_Charge",           "Int_Armor_Value", "Int_Shooting",
    "Int_Hit",     "Int_Rifleman",       "Int_ContinuousRifleman", "Int_kill"};

constexpr std::array<const char*, 5> kGrades = {"s", "a", "b", "c", "d"};
constexpr std::array<double, 5> kGradeGold = {2, 1.5, 1.3, 1, 1};

constexpr int kSecondsPerDay = 86400;
constexpr int kGunsCountedByMission = 6; // mission 6 counts the guns 3, 5 and 7

/// Whole-number slot value of a list, as the rules compare them.
int slotInt(const std::vector<double>& list, int slot) {
    return static_cast<int>(slotOf(list, slot));
}

} // namespace

LevelGain gainExperience(const DataManager& data, int level, double experience, double gained) {
    LevelGain g{level, experience + gained, 0};
    int top = static_cast<int>(data.getAllPlaylevel().rbegin()->first);
    while (true) {
        double need = data.getLevelID(g.level).levelExp;
        if (g.experience < need)
            break;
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
    const ProfileValue& saved = props_.SaveProp_str(name, std::move(value));
    if (mirror_.count(name))
        mirror_.find(name)->second = saved;
}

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
    if (shots == 0)
        score_ = lifeTerm;
    else
        score_ = std::floor(lifeTerm + r.combo_num_all / shots * 100 * 0.2 + r.hit_rate / shots * 100 * 0.1);
    const double s = std::max(shots, 1.0);
    percentage_ = std::floor(lifeTerm + r.combo_num_all / s * 100 * 0.2 + r.hit_rate / s * 100 * 0.1);

    if (!raid_) {
        raid_ = data_.getRaidData(1).raidScore;
        if (checkpoint_.size() < 2)
            checkpoint_.resize(2, 0.0);
        checkpoint_[1] = 1;
    }
    size_t grade = 0;
    while (grade < raid_->size() && grade < 4 && !(*raid_)[grade].holds(*score_))
        ++grade;
    grade = std::min<size_t>(grade, 4);
    rank_ = kGrades[grade];
    rewardGold_ = r.RewardGold * kGradeGold[grade];

    // The double-gold and double-experience boosts switched on for this battle pay out here, once.
    const std::vector<double>& use = *props_.list("Table_PropUse");
    if (slotInt(use, static_cast<int>(Boost::DoubleGold)) == 1)
        *rewardGold_ *= 2;
    if (slotInt(use, static_cast<int>(Boost::DoubleExperience)) == 1)
        deathRrewardEXP_ *= 2;

    int window = checkpoint_[1] > 9000 ? WindowId::EndlessResult : WindowId::StageResult;
    windows_.showWindow(window);
    windows_.updateWindow(window, *this);
    raid_.reset();
}

void PlayManager::even(const MessageRow& row, int from, const std::any&) {
    experiencePercent_ = mirrored("Label_Experience") /
                         data_.getLevelID(static_cast<int>(mirrored("Label_level"))).levelExp * 100;
    if (row.UIevenType == "update")
        windows_.updateWindow(from, *this);
}

std::optional<FieldValue> PlayManager::field(std::string_view name) const {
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

std::int64_t PlayManager::today() const {
    std::int64_t t = now_();
    return t >= 0 ? t / kSecondsPerDay : -((-t + kSecondsPerDay - 1) / kSecondsPerDay);
}

void PlayManager::setUnlockGunTimes() {
    const std::vector<double>& guns = *props_.list("Table_Gunlevel");
    int owned = 0;
    for (int gun : {3, 5, 7})
        owned += slotOf(guns, gun) > 0 ? 1 : 0;
    const ProfileList& counters = props_.list("Table_DailyTaskNum");
    if (counters->size() >= static_cast<size_t>(kGunsCountedByMission))
        (*counters)[kGunsCountedByMission - 1] = owned;
    props_.SaveProp_str("Table_DailyTaskNum", counters);
}

void PlayManager::setGunLessButtles() {
    const EndlessGoals& goals = data_.endlessGoals();
    const double best = props_.number("Label_MaxHistoryTime");
    int reached = 0;
    for (size_t i = 0; i < goals.playTime.size(); ++i)
        if (goals.playTime[i] <= best)
            reached = static_cast<int>(i) + 1;
    const ProfileList& unlimited = props_.list("GunUnlimitedBullet");
    for (int gun = 1; gun <= 2 * reached && static_cast<size_t>(gun) <= unlimited->size(); ++gun)
        (*unlimited)[static_cast<size_t>(gun) - 1] = 1;
    const ProfileList& boosts = props_.list("Table_Prop");
    const ProfileList& unlocks = props_.list("Table_Propunlock");
    if (props_.number("int_Endless_Times") >= goals.playTimes) {
        const size_t noReload = static_cast<size_t>(Boost::NoReload) - 1;
        if (boosts->size() > noReload)
            (*boosts)[noReload] = 1;
        if (unlocks->size() > noReload)
            (*unlocks)[noReload] = 1;
    }
    props_.SaveProp_str("GunUnlimitedBullet", unlimited);
    props_.SaveProp_str("Table_Prop", boosts);
    props_.SaveProp_str("Table_Propunlock", unlocks);
}

int PlayManager::returnLuckNum(int wheel) const {
    const std::vector<double>& pool = *props_.list("LuckID");
    for (size_t i = pool.size(); i > 0; --i)
        if (pool[i - 1] == wheel)
            return static_cast<int>(i);
    return 0;
}

void PlayManager::setLuckID() {
    const ProfileList& pool = props_.list("LuckID");
    const std::vector<double>& guns = *props_.list("Table_Gunlevel");
    // The wheels whose top prize is that gun.
    for (auto [gun, wheel] : {std::pair{4, 1}, std::pair{6, 3}, std::pair{8, 5}}) {
        int at = returnLuckNum(wheel);
        if (slotOf(guns, gun) > 0 && at > 0)
            pool->erase(pool->begin() + (at - 1));
    }
    props_.SaveProp_str("LuckID", pool);
}

void PlayManager::setTaskLevel() {
    const std::int64_t d = today();
    const double t = props_.number("int_Daily_Time");
    if (t == 0) {
        props_.SaveProp_str("int_Daily_Time", static_cast<double>(d));
        return;
    }
    if (static_cast<double>(d) - t <= 0)
        return;
    props_.SaveProp_str("int_Day_Endless_Times", 0.0);
    const ProfileList& levels = props_.list("Table_DailyTaskLevel");
    const ProfileList& counters = props_.list("Table_DailyTaskNum");
    for (size_t i = 1; i <= levels->size(); ++i) {
        if (data_.getMissionConfig(static_cast<int>(i)).Repeat != 1)
            continue;
        (*levels)[i - 1] = 1;
        if (i <= counters->size())
            (*counters)[i - 1] = 0;
    }
    props_.SaveProp_str("int_Daily_Time", static_cast<double>(d));
    props_.SaveProp_str("Table_DailyTaskLevel", levels);
    props_.SaveProp_str("Table_DailyTaskNum", counters);
}

void PlayManager::setDailyLogin() {
    const std::int64_t d = today();
    const double t = props_.number("int_DailyLogin_Time");
    if (t == 0)
        props_.SaveProp_str("int_DailyLogin_Time", static_cast<double>(d));
    if (props_.number("int_DailyLogin_Get") == 1 && static_cast<double>(d) - t > 0) {
        props_.SaveProp_str("int_DailyLogin_Get", 0.0);
        props_.SaveProp_str("int_DailyLogin_Time", static_cast<double>(d));
    }
}

int PlayManager::CountFinishCheckpoint() const {
    const std::vector<double>& modes = *props_.list("Table_CheckpointMode");
    return static_cast<int>(std::count_if(modes.begin(), modes.end(), [](double m) { return m > 2; }));
}

void PlayManager::setGoldStoneTimes() {
    const int cleared = CountFinishCheckpoint();
    const double winNum = data_.getgoldConfig(1).winNum;
    if (cleared - winNum * (props_.number("GoldStone_Free") + 1) >= 0 &&
        props_.number("GoldStone_Enabled") == 0)
        props_.SaveProp_str("GoldStone_Enabled", 1.0);
}

bool PlayManager::achievementReached(const AchievementRecord& a) const {
    const int id = a.id;
    auto atLeast = [&](const char* counter) { return props_.number(counter) >= a.value; };
    auto unlimitedPair = [&](int gun) {
        const std::vector<double>& flags = *props_.list("GunUnlimitedBullet");
        return slotInt(flags, gun) == 1 || slotInt(flags, gun + 1) == 1;
    };
    switch (a.type) {
    case 1:
        return id <= 8 && slotInt(*props_.list("Table_Gunlevel"), id) == 4;
    case 2:
        if (id >= 9 && id <= 14)
            return atLeast("Int_kill");
        if (id >= 15 && id <= 18)
            return atLeast("killboss");
        if (id == 19 || id == 20)
            return atLeast("Int_SuppliesCar");
        if (id == 21 || id == 22)
            return atLeast("Int_Supplies");
        return false;
    case 3:
        if (id == 23 || id == 24)
            return atLeast("Int_Rifleman");
        if (id == 25)
            return atLeast("DamagePoint");
        if (id == 26 || id == 27)
            return atLeast("PenetrationKill");
        if (id == 28 || id == 29)
            return atLeast("SuperBoom");
        if (id == 30)
            return props_.number("Vehicle_Int") == 2;
        if (id == 31 || id == 32)
            return atLeast("LuckTimes");
        return false;
    case 4:
        // 33 to 36 are the boosts their texts name: double damage, fire rate, gold and experience.
        if (id >= 33 && id <= 36)
            return slotInt(*props_.list("Table_Propunlock"), id - 30) == 1;
        if (id >= 37 && id <= 40)
            return unlimitedPair(2 * (id - 37) + 1);
        return false;
    default:
        return false;
    }
}

void PlayManager::setAchievement() {
    const ProfileList& reached = props_.list("Table_Achievement");
    const std::vector<double>& claimed = *props_.list("Table_FinishAchievement");
    for (const auto& [id, a] : data_.getAllAchievementData()) {
        if (static_cast<size_t>(id) > reached->size())
            continue;
        if (achievementReached(a) && slotOf(*reached, id) == 0 && slotOf(claimed, id) == 0)
            (*reached)[static_cast<size_t>(id) - 1] = 1;
    }
    props_.SaveProp_str("Table_Achievement", reached);
}

void PlayManager::setDailyTask() {
    const std::vector<double>& levels = *props_.list("Table_DailyTaskLevel");
    const std::vector<double>& counters = *props_.list("Table_DailyTaskNum");
    const std::vector<double>& modes = *props_.list("Table_CheckpointMode");
    const std::vector<double>& achievements = *props_.list("Table_Achievement");
    const ProfileList& states = props_.list("Table_DailyTask");
    for (size_t i = 1; i <= levels.size(); ++i) {
        const MissionRecord& m = data_.getMissionConfig(static_cast<int>(i));
        const int k = static_cast<int>(levels[i - 1]);
        if (k <= 0 || k > m.tiers())
            continue;
        // A stage beyond the list (999 names none) counts as locked.
        const int stage =
            static_cast<size_t>(k) <= m.opening.size() ? m.opening[static_cast<size_t>(k) - 1] : 0;
        const bool known = stage >= 1 && static_cast<size_t>(stage) <= modes.size();
        if (!known || modes[static_cast<size_t>(stage) - 1] < 2)
            continue;
        if (states->size() < i)
            states->resize(i, 0.0);
        double& state = (*states)[i - 1];
        const double counter = slotOf(counters, static_cast<int>(i));
        const double target = m.value[static_cast<size_t>(k) - 1];
        const bool byAchievement = m.type == 3 || (m.type == 2 && (m.id == 12 || m.id == 13));
        if (m.type == 1) {
            if (std::floor(counter / target * 100) >= 100 && state == 0)
                state = 1;
        } else if (m.type == 2 && m.id == kGunsCountedByMission) {
            state = std::floor(counter / k * 100) >= 100 ? 1 : 0;
        } else if (byAchievement) {
            const int flag = slotInt(achievements, static_cast<int>(target));
            if ((flag == 1 || flag == 2) && state == 0)
                state = 1;
        }
    }
    props_.SaveProp_str("Table_DailyTask", states);
}

} // namespace dl

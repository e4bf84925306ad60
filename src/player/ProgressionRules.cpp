// The progression rules of the stage run: achievements, daily missions, the daily login, free gold-mine digs,
// the prize-wheel pool and the endless-stage rewards. Each looks at the profile and the tables and writes
// back a flag, a counter or a list; none shows anything.
#include "player/PlayManager.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kGunsCountedByMission = 6; // mission 6 counts the guns 3, 5 and 7

} // namespace

/// Day numbers begin at 00:00 UTC.
std::int64_t PlayManager::today() const {
    std::int64_t t = now_();
    // Rounds down for times before 1970 as well: -1 gives day -1, where plain division would give
    // 0 and merge two days into one.
    return t >= 0 ? t / kSecondsPerDay : -((-t + kSecondsPerDay - 1) / kSecondsPerDay);
}

// Counts the guns afresh from their levels, so repeated calls do not add up. With guns 3 and 7
// above level 0 and gun 5 at 0, the counter becomes 2. missionPercent reads this counter for
// mission 6.
void PlayManager::setUnlockGunTimes() {
    const std::vector<double>& guns = *props_.list("Table_Gunlevel");
    int owned = 0;
    for (int gun : {3, 5, 7})
        owned += slotOf(guns, gun) > 0 ? 1 : 0;
    // The list belongs to the profile itself, so writing a slot changes the profile at once; the
    // save call below then stores it.
    const ProfileList& counters = props_.list("Table_DailyTaskNum");
    // A counter list shorter than six slots is left as it is, not grown.
    if (counters->size() >= static_cast<size_t>(kGunsCountedByMission))
        (*counters)[kGunsCountedByMission - 1] = owned;
    props_.SaveProp_str("Table_DailyTaskNum", counters);
}

void PlayManager::setGunLessButtles() {
    const EndlessGoals& goals = data_.endlessGoals();
    const double best = props_.number("Label_MaxHistoryTime");
    // Ends as the position of the last goal met, which relies on the goals rising. Goals {60, 120,
    // 300} with a best of 150 give 2.
    int reached = 0;
    for (size_t i = 0; i < goals.playTime.size(); ++i)
        if (goals.playTime[i] <= best)
            reached = static_cast<int>(i) + 1;
    const ProfileList& unlimited = props_.list("GunUnlimitedBullet");
    // Each goal met arms two more guns, so 2 goals cover guns 1 to 4. Flags are set here and not
    // cleared, and a short list is not extended.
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

// Searches from the back and answers the position counted from 1, or 0 when the wheel is not in
// the pool. For the pool {1, 3, 5, 3}, wheel 3 gives 4.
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
        // Looked up again for each gun, since an earlier erase shifts the positions behind it.
        int at = returnLuckNum(wheel);
        if (slotOf(guns, gun) > 0 && at > 0)
            pool->erase(pool->begin() + (at - 1));
    }
    props_.SaveProp_str("LuckID", pool);
}

void PlayManager::setTaskLevel() {
    const std::int64_t d = today();
    const double t = props_.number("int_Daily_Time");
    // 0 means no day has been recorded yet. The first call only records today and resets nothing.
    if (t == 0) {
        props_.SaveProp_str("int_Daily_Time", static_cast<double>(d));
        return;
    }
    // A clock set back gives a negative difference and is treated like the same day. The stored
    // day stays, so the next reset waits until the clock passes it.
    if (static_cast<double>(d) - t <= 0)
        return;
    props_.SaveProp_str("int_Day_Endless_Times", 0.0);
    const ProfileList& levels = props_.list("Table_DailyTaskLevel");
    const ProfileList& counters = props_.list("Table_DailyTaskNum");
    for (size_t i = 1; i <= levels->size(); ++i) {
        // Missions whose Repeat is not 1 keep their tier and counter across days.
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
    // Both conditions are needed: while the flag is 0 the stored day does not move on, and a flag
    // set today stays until a later day.
    if (props_.number("int_DailyLogin_Get") == 1 && static_cast<double>(d) - t > 0) {
        props_.SaveProp_str("int_DailyLogin_Get", 0.0);
        props_.SaveProp_str("int_DailyLogin_Time", static_cast<double>(d));
    }
}

// Counts the stages whose mode is above 2, so {3, 2, 4} gives 2.
int PlayManager::CountFinishCheckpoint() const {
    const std::vector<double>& modes = *props_.list("Table_CheckpointMode");
    return static_cast<int>(std::count_if(modes.begin(), modes.end(), [](double m) { return m > 2; }));
}

void PlayManager::setGoldStoneTimes() {
    const int cleared = CountFinishCheckpoint();
    const double winNum = data_.getgoldConfig(1).winNum;
    // Each further dig asks for another winNum cleared stages. With winNum 5 and GoldStone_Free at
    // 1, 10 stages must be cleared. A dig that is already enabled is not enabled twice.
    if (cleared - winNum * (props_.number("GoldStone_Free") + 1) >= 0 &&
        props_.number("GoldStone_Enabled") == 0)
        props_.SaveProp_str("GoldStone_Enabled", 1.0);
}

// The type and the id range together choose the profile value that is measured. A pair that
// matches no branch stays at 0 and so is not reached.
double PlayManager::achievementPercent(const AchievementRecord& a) const {
    const int id = a.id;
    // Rounding down keeps an unfinished goal below 100: 199 of 200 gives 99. A counter past its
    // goal gives more than 100, which the final min cuts back.
    auto counted = [&](const char* counter) { return std::floor(props_.number(counter) / a.value * 100); };
    auto flagged = [](bool on) { return on ? 100.0 : 0.0; };
    // Covers a gun and the one after it, and either flag is enough. Achievement 37 looks at guns 1
    // and 2, achievement 40 at guns 7 and 8.
    auto unlimitedPair = [&](int gun) {
        const std::vector<double>& flags = *props_.list("GunUnlimitedBullet");
        return slotInt(flags, gun) == 1 || slotInt(flags, gun + 1) == 1;
    };
    double p = 0;
    switch (a.type) {
    case 1:
        if (id <= 8) {
            // A gun's upgrades count unevenly: only the last level completes its row.
            constexpr double kByLevel[] = {0, 0, 30, 40, 100};
            // For these rows the achievement id is also the gun number. Level 2 gives 30, level 3
            // gives 40, and a level outside the table gives 0.
            const int level = slotInt(*props_.list("Table_Gunlevel"), id);
            p = level >= 0 && level <= 4 ? kByLevel[level] : 0;
        }
        break;
    case 2:
        if (id >= 9 && id <= 14)
            p = counted("Int_kill");
        else if (id >= 15 && id <= 18)
            p = counted("killboss");
        else if (id == 19 || id == 20)
            p = counted("Int_SuppliesCar");
        else if (id == 21 || id == 22)
            p = counted("Int_Supplies");
        break;
    case 3:
        if (id == 23 || id == 24)
            p = counted("Int_Rifleman");
        else if (id == 25)
            p = counted("DamagePoint");
        else if (id == 26 || id == 27)
            p = counted("PenetrationKill");
        else if (id == 28 || id == 29)
            p = counted("SuperBoom");
        else if (id == 30)
            p = flagged(props_.number("Vehicle_Int") == 2);
        else if (id == 31 || id == 32)
            p = counted("LuckTimes");
        break;
    case 4:
        // 33 to 36 are the boosts their texts name: double damage, fire rate, gold and experience.
        if (id >= 33 && id <= 36)
            p = flagged(slotInt(*props_.list("Table_Propunlock"), id - 30) == 1);
        else if (id >= 37 && id <= 40)
            p = flagged(unlimitedPair(2 * (id - 37) + 1));
        break;
    default:
        break;
    }
    return std::min(p, 100.0);
}

bool PlayManager::achievementReached(const AchievementRecord& a) const {
    return achievementPercent(a) >= 100;
}

// Moves a flag from 0 to 1 and changes no other value, so a slot that is already set or listed as
// claimed keeps its state. setDailyTask reads these flags through missionPercent.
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

bool PlayManager::waitsOnAchievement(const MissionRecord& m) {
    return m.type == 3 || (m.type == 2 && (m.id == 12 || m.id == 13));
}

// The order of the tests matters: mission 6 and the missions waiting on an achievement must be
// picked out before the last part, which takes the target for a gun number. No value is returned
// for a tier outside the mission's range.
std::optional<double> PlayManager::missionPercent(const MissionRecord& m, int tier) const {
    if (tier < 1 || tier > m.tiers())
        return std::nullopt;
    const double target = m.value[static_cast<size_t>(tier) - 1];
    const double counter = slotOf(*props_.list("Table_DailyTaskNum"), m.id);
    if (m.type == 1)
        return std::floor(counter / target * 100);
    // Mission 6 is measured against the tier number, not the target: 2 guns at tier 3 give 66.
    if (m.id == kGunsCountedByMission)
        return std::floor(counter / tier * 100);
    if (waitsOnAchievement(m)) {
        // Here the target is an achievement id, used as a slot in the flag list.
        const int flag = slotInt(*props_.list("Table_Achievement"), static_cast<int>(target));
        return flag == 1 || flag == 2 ? std::optional<double>(100) : std::nullopt;
    }
    // The target names a gun; a gun the table lacks is owned by nobody.
    const int gun = static_cast<int>(target);
    if (!data_.getAllGunData().count(gun))
        return 0;
    // The full mark is one above levelMax. With levelMax 3, level 2 gives 50 and level 4 gives
    // 100.
    return std::floor(slotOf(*props_.list("Table_Gunlevel"), gun) / (data_.getGunData(gun).levelMax + 1) *
                      100);
}

// Sets each mission's state from its current tier, provided the stage that opens the tier has mode
// 2 or more. It reads the gun counter and the achievement flags as stored, so setUnlockGunTimes
// and setAchievement have to run earlier for it to see their latest results.
void PlayManager::setDailyTask() {
    const std::vector<double>& levels = *props_.list("Table_DailyTaskLevel");
    const std::vector<double>& modes = *props_.list("Table_CheckpointMode");
    const ProfileList& states = props_.list("Table_DailyTask");
    for (size_t i = 1; i <= levels.size(); ++i) {
        const MissionRecord& m = data_.getMissionConfig(static_cast<int>(i));
        const int k = static_cast<int>(levels[i - 1]);
        // Tier 0, or a tier past the last one, leaves nothing to judge.
        if (k <= 0 || k > m.tiers())
            continue;
        // A stage beyond the list (999 names none) counts as locked.
        const int stage =
            static_cast<size_t>(k) <= m.opening.size() ? m.opening[static_cast<size_t>(k) - 1] : 0;
        const bool known = stage >= 1 && static_cast<size_t>(stage) <= modes.size();
        if (!known || modes[static_cast<size_t>(stage) - 1] < 2)
            continue;
        // Grown only for a mission that passed the checks above; the new slots start at 0.
        if (states->size() < i)
            states->resize(i, 0.0);
        double& state = (*states)[i - 1];
        const std::optional<double> p = missionPercent(m, k);
        if (m.type == 1 || waitsOnAchievement(m)) {
            // Counters and achievements only ever make a waiting tier claimable.
            if (p && *p >= 100 && state == 0)
                state = 1;
        } else if (p) {
            // Gun missions are worked out anew on each call, so the state can also go back to 0.
            state = *p >= 100 ? 1 : 0;
        }
    }
    props_.SaveProp_str("Table_DailyTask", states);
}

} // namespace dl

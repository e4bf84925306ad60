#pragma once
// The event log: a small fixed set of player events, queued in the save store so that nothing recorded is
// lost to a restart, and handed in batches (JSON, one mode at a time) to the phone side by a repeating send
// timer. Events of mode "a" are kept once per installation, "b" until a batch holding them is taken, "c" for
// good.
#include "data/DataManager.h"
#include "engine/Scheduler.h"
#include "platform/SaveStore.h"
#include "player/SdkMgr.h"

#include <array>
#include <cstdint>
#include <set>

namespace dl {

/// The fixed places in the game that record an event; the slot table says under which log id, if any.
namespace LogSlot {
constexpr int DailyLogin = 1, FirstGoalTip = 2, EarlyWinGold = 3, EarlyWinDiamonds = 4, StageModes = 5,
              GrenadeThrown = 6, MedkitUsed = 7, AchievementClaimed = 8, ArmouryShown = 9, StageLost = 10;
} // namespace LogSlot

class LogServerManager {
public:
    struct Entry {
        double v = 0;       // the value recorded
        std::int64_t t = 0; // seconds since the epoch
    };

    /// Asks the phone side for the game account at once. `phone` is null when there is no phone side: then
    /// nothing is ever sent and the queue stays in the store.
    LogServerManager(const DataManager& data, SaveStore& store, Scheduler& scheduler, SdkMgr* phone,
                     std::function<std::int64_t()> now);
    ~LogServerManager();

    /// Creates the queue keys on first use, loads the queue and starts the send timer.
    void init();
    void addLog(std::string_view logId, double value);
    /// Records the event of a fixed slot, when the slot table switches it on.
    void addSlotLog(int slot, double value);
    /// One send pass over the three modes.
    void sentLog();

    const std::string& account() const { return account_; }

    /// The number written as `lead` followed by the whole-number slots of a list ("5" then each stage's
    /// mode).
    static double digitNumber(int lead, const std::vector<double>& slots);
    /// Numbers as the batches write them: whole numbers in full, never with an exponent.
    static std::string formatNumber(double v);

private:
    using Entries = std::vector<Entry>;
    struct Batch {
        std::vector<std::string> singleKeys;
        std::map<std::string, size_t> reiterationCounts;
    };
    enum Mode { A, B, C };

    void restartTimer(double interval);
    std::string batchText(Mode mode, Batch& held) const;
    void saveLog(Mode mode, const Batch& held);
    void storeMaps(Mode mode);
    void storeCounter(Mode mode);

    const DataManager& data_;
    SaveStore& store_;
    Scheduler& scheduler_;
    SdkMgr* phone_;
    std::function<std::int64_t()> now_;
    std::string account_;
    TimerId timer_ = 0;

    std::map<std::string, Entry> single_;
    std::set<std::string> sent_;
    std::map<std::string, Entries> reiteration_;
    std::map<std::string, Entries> player_;
    std::array<std::int64_t, 3> pending_{};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace dl

/*
 * Records player events in per-mode maps, mirrors each change to the save store as JSON text, and
 * sends what is pending through the phone side. addLog queues an event and restarts the timer; the
 * timer runs sentLog, which builds a batch per mode, and saveLog settles it once the answer is
 * Done. The pending counters tie these together: a mode is sent only while its counter is not
 * zero. Callbacks from the phone side check a shared life token before touching the object.
 */
#include "player/LogServerManager.h"

#include "platform/Log.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace dl {

namespace {

constexpr double kFirstSendInterval = 10;
constexpr const char* kPlaceholderAccount = "guest";
constexpr std::array<const char*, 3> kMapKeys = {"Single", "Reiteration", "Player"};
// The order must follow the modes A, B, C, because the mode is the index.
constexpr std::array<const char*, 3> kCounterKeys = {"Single_indext", "Reiteration_indext", "Player_indext"};

// Dumping through the JSON library adds the quotes and escapes characters such as a quote or
// backslash inside the key.
std::string quoted(const std::string& s) {
    return nlohmann::json(s).dump();
}

// Doubled braces are literal braces to fmt: value 300 at time 1000 gives {"v":300,"t":1000}.
std::string entryText(const LogServerManager::Entry& e) {
    return fmt::format("{{\"v\":{},\"t\":{}}}", LogServerManager::formatNumber(e.v), e.t);
}

std::string listText(const std::vector<LogServerManager::Entry>& entries) {
    std::string out = "[";
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i)
            out.push_back(',');
        out.append(entryText(entries[i]));
    }
    out.push_back(']');
    return out;
}

// The caller's write function supplies the text of each value, so one routine serves single
// entries, lists and the sent marks.
template <typename Map, typename Write> std::string objectText(const Map& map, Write write) {
    std::string out = "{";
    for (const auto& [key, value] : map) {
        // The opening brace alone is one character, so a longer text means a pair is already there
        // and a comma is due.
        if (out.size() > 1)
            out.push_back(',');
        out.append(quoted(key)).append(":").append(write(value));
    }
    out.push_back('}');
    return out;
}

nlohmann::json parseStored(const std::optional<std::string>& text, const char* key) {
    // With exceptions off, broken text yields a discarded value, which is no object; the test
    // below thus catches both bad text and JSON of another kind. A missing key reads as an empty
    // object.
    nlohmann::json j = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
    if (!j.is_object()) {
        logWarning("event log: the stored {} is not readable; it starts empty", key);
        return nlohmann::json::object();
    }
    return j;
}

LogServerManager::Entry readEntry(const nlohmann::json& j) {
    LogServerManager::Entry e;
    if (j.is_object()) {
        e.v = j.value("v", 0.0);
        e.t = static_cast<std::int64_t>(j.value("t", 0.0));
    }
    return e;
}

std::map<std::string, std::vector<LogServerManager::Entry>> readLists(const nlohmann::json& j) {
    std::map<std::string, std::vector<LogServerManager::Entry>> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto& list = out[it.key()];
        if (it->is_array())
            for (const auto& e : *it)
                list.push_back(readEntry(e));
    }
    return out;
}

} // namespace

LogServerManager::LogServerManager(const DataManager& data, SaveStore& store, Scheduler& scheduler,
                                   SdkMgr* phone, std::function<std::int64_t()> now)
    : data_(data), store_(store), scheduler_(scheduler), phone_(phone), now_(std::move(now)),
      account_(kPlaceholderAccount) {
    if (!phone_)
        return;
    // The answer may arrive after this object is gone. The token expires with the object, so the
    // callback tests it before using the captured pointer.
    std::weak_ptr<bool> alive = alive_;
    phone_->pay("getaccount", [this, alive](Result r, const std::string& payload) {
        if (alive.expired())
            return;
        if (r == Result::Done) {
            account_ = payload;
        } else {
            account_ = kPlaceholderAccount;
            logInfo("》》》》》》》》》》》》》获取不到游戏账号");
        }
    });
}

// The timer callback holds a bare pointer to this object and has no life check, so it must be
// unscheduled here.
LogServerManager::~LogServerManager() {
    if (timer_)
        scheduler_.unschedule(timer_);
}

// Must run before the first addLog: storing writes a whole map, so an event added to maps not yet
// loaded would overwrite the stored queue.
void LogServerManager::init() {
    if (!store_.getBool("first").value_or(false)) {
        for (const char* key : {"Single", "Single_sented", "Reiteration", "Player"})
            store_.setText(key, "{}");
        for (const char* key : kCounterKeys)
            store_.setInt(key, 0);
        store_.setBool("first", true);
    }
    nlohmann::json single = parseStored(store_.getText("Single"), "Single");
    for (auto it = single.begin(); it != single.end(); ++it)
        single_[it.key()] = readEntry(*it);
    nlohmann::json sent = parseStored(store_.getText("Single_sented"), "Single_sented");
    for (auto it = sent.begin(); it != sent.end(); ++it)
        sent_.insert(it.key());
    reiteration_ = readLists(parseStored(store_.getText("Reiteration"), "Reiteration"));
    player_ = readLists(parseStored(store_.getText("Player"), "Player"));
    for (size_t m = 0; m < kCounterKeys.size(); ++m)
        pending_[m] = store_.getInt(kCounterKeys[m]).value_or(0);
    restartTimer(kFirstSendInterval);
}

void LogServerManager::restartTimer(double interval) {
    // Dropping the old timer first keeps a single one running; 0 means none has been scheduled.
    if (timer_)
        scheduler_.unschedule(timer_);
    timer_ = scheduler_.schedule(interval, [this](double) { sentLog(); });
}

// A slot without a row, or with an empty log id, records nothing.
void LogServerManager::addSlotLog(int slot, double value) {
    const LogSlotRecord* row = data_.logSlot(slot);
    if (row && !row->logID_o.empty())
        addLog(row->logID_o, value);
}

void LogServerManager::addLog(std::string_view logId, double value) {
    const LogIdRecord* row = data_.logId(logId);
    if (!row) {
        logWarning("log_id:{} 配置错误", logId);
        return;
    }
    // Every event moves the next pass to one interval after itself.
    restartTimer(row->logInterval);
    if (!row->logType) {
        logWarning("logType unknow");
        return;
    }
    // The mode's letter is part of the key, in memory, in the store and in the batches.
    const std::string key = fmt::format("{}{}", modeLetter(*row->logType), logId);
    const Entry entry{value, now_()};
    switch (*row->logType) {
    case LogMode::Single:
        // Sent events stay in this map too, so a repeat is refused even after its first record has
        // been delivered.
        if (single_.count(key)) {
            logDebug("log_id:{} 已经记录", key);
            return;
        }
        single_[key] = entry;
        storeMaps(A);
        ++pending_[A];
        storeCounter(A);
        break;
    case LogMode::Reiteration:
        reiteration_[key].push_back(entry);
        storeMaps(B);
        ++pending_[B];
        storeCounter(B);
        break;
    case LogMode::Reset:
        player_[key].push_back(entry);
        storeMaps(C);
        ++pending_[C];
        storeCounter(C);
        break;
    }
}

void LogServerManager::storeMaps(Mode mode) {
    switch (mode) {
    case A:
        store_.setText("Single", objectText(single_, entryText));
        break;
    case B:
        store_.setText("Reiteration", objectText(reiteration_, listText));
        break;
    case C:
        store_.setText("Player", objectText(player_, listText));
        break;
    }
}

void LogServerManager::storeCounter(Mode mode) {
    store_.setInt(kCounterKeys[mode], pending_[mode]);
}

// Builds the text to send and notes in held what it contains, so that saveLog can later settle
// exactly that. Mode A leaves out keys already sent; the lists of the other modes go out whole.
std::string LogServerManager::batchText(Mode mode, Batch& held) const {
    switch (mode) {
    case A: {
        std::map<std::string, Entry> unsent;
        for (const auto& [key, e] : single_) {
            if (!sent_.count(key)) {
                unsent[key] = e;
                held.singleKeys.push_back(key);
            }
        }
        return objectText(unsent, entryText);
    }
    case B:
        for (const auto& [key, entries] : reiteration_)
            held.reiterationCounts[key] = entries.size();
        return objectText(reiteration_, listText);
    case C:
        return objectText(player_, listText);
    }
    return "{}";
}

void LogServerManager::sentLog() {
    logDebug("sentLog {} {} {}", pending_[A], pending_[B], pending_[C]);
    for (Mode mode : {A, B, C}) {
        if (pending_[mode] == 0)
            continue;
        // From here the counter counts the events recorded while this batch is out.
        pending_[mode] = 0;
        if (!phone_ || phone_->isLocking())
            continue;
        Batch held;
        std::string text = batchText(mode, held);
        std::weak_ptr<bool> alive = alive_;
        phone_->gamelog(text, [this, alive, mode, held](Result r, const std::string&) {
            if (alive.expired())
                return;
            // A failed send leaves the counter at 1 or more, so a later pass tries again: 0
            // becomes 1, while 3 stays 3.
            if (r == Result::Done)
                saveLog(mode, held);
            else
                pending_[mode] = std::max<std::int64_t>(pending_[mode], 1);
        });
    }
}

void LogServerManager::saveLog(Mode mode, const Batch& held) {
    // Only what the batch held counts as taken; events recorded while it was out stay pending.
    switch (mode) {
    case A: {
        for (const std::string& key : held.singleKeys)
            sent_.insert(key);
        // Only the keys matter, since init reads nothing else back; the value 1 just makes the set
        // a JSON object.
        std::map<std::string, int> sentMap;
        for (const std::string& key : sent_)
            sentMap[key] = 1;
        store_.setText("Single_sented", objectText(sentMap, [](int) { return std::string("1"); }));
        break;
    }
    case B:
        for (const auto& [key, count] : held.reiterationCounts) {
            auto it = reiteration_.find(key);
            if (it == reiteration_.end())
                continue;
            // New entries are appended, so those the batch held are at the front: with 3 held and
            // 5 now listed, the last 2 remain. The minimum keeps the erase inside a list that has
            // become shorter.
            it->second.erase(it->second.begin(),
                             it->second.begin() + static_cast<long>(std::min(count, it->second.size())));
            if (it->second.empty())
                reiteration_.erase(it);
        }
        storeMaps(B);
        break;
    // Nothing is removed, so the next batch of this mode carries the earlier entries again.
    case C:
        break;
    }
    storeCounter(mode);
}

// Joins digits as text and does not add: lead 5 with slots 1, 2, 1 gives 5121. Fractions are cut
// off, a slot of 12 adds two digits, and an empty list gives the lead itself.
double LogServerManager::digitNumber(int lead, const std::vector<double>& slots) {
    std::string digits = std::to_string(lead);
    for (double s : slots)
        digits += fmt::format("{}", static_cast<std::int64_t>(s));
    return std::strtod(digits.c_str(), nullptr);
}

std::string LogServerManager::formatNumber(double v) {
    // Whole values go through fixed notation, as the default format may turn a large one into an
    // exponent; 0.25 takes the default path.
    if (std::isfinite(v) && v == std::trunc(v))
        return fmt::format("{:.0f}", v);
    return fmt::format("{}", v);
}

} // namespace dl

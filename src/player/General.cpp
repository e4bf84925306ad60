/*
 * Turns prompt-table rows into purchases. The public prompt calls end in ask, which opens the
 * prompt box for the row or, if the price check sends it to the refill offer, goes back through
 * SetPrompt with the refill's id. Goods and price move only inside the answer callbacks, so
 * nothing changes hands while a box is open.
 */
#include "player/General.h"

#include "platform/Log.h"

#include <array>

namespace dl {

namespace {

// The pack offers are prompt rows whose id is their amount.
constexpr std::array<int, 2> kGoldPacks = {100000, 300000};
constexpr std::array<int, 2> kDiamondPacks = {300, 500};

} // namespace

General::General(const DataManager& data, PropManager& props, WindowPort& windows)
    : data_(data), props_(props), windows_(windows) {
}

void General::SettlementProp() {
    const ProfileList& used = props_.list("Table_PropUse");
    const ProfileList& owned = props_.list("Table_Prop");
    for (int boost = static_cast<int>(Boost::DoubleDamage); boost <= static_cast<int>(used->size());
         ++boost) {
        // Boost numbers count from 1 and the vector from 0, so boost 3 is element 2.
        double& on = (*used)[static_cast<size_t>(boost) - 1];
        if (on == 0)
            continue;
        on = 0;
        if (static_cast<size_t>(boost) > owned->size())
            owned->resize(static_cast<size_t>(boost), 0.0);
        (*owned)[static_cast<size_t>(boost) - 1] -= 1;
    }
    props_.SaveProp_str("Table_PropUse", used);
    props_.SaveProp_str("Table_Prop", owned);
}

void General::SetPrompt(int id, PromptCallback callback) {
    ask(id, true, std::move(callback));
}

void General::SetPromptExx(int id, PromptCallback callback) {
    ask(id, false, std::move(callback));
}

void General::ask(int id, bool completeAfterOffer, PromptCallback callback) {
    // The box gets a copy of the row: the table itself never changes.
    PromptRecord row = data_.prompt(id);
    // front() needs a row with at least one grant.
    const double amount = row.getProp.front().amount;
    logDebug("SetPrompt:{}", row.NotEnoughID);
    // A true result takes the refill route, not the plain purchase. Without a refill id nothing is
    // shown and the callback does not run.
    if (props_.isEnough_IDALL_List(row.Price)) {
        if (row.NotEnoughID <= 0)
            return;
        // Going through SetPrompt lets a refill lead on to a refill of its own. The amount passed
        // on is that of the row first asked for.
        SetPrompt(row.NotEnoughID,
                  [this, row, amount, completeAfterOffer, callback](Result r, std::optional<double>) {
                      if (r == Result::Done && completeAfterOffer) {
                          props_.AddProp_ALLList(row.getProp);
                          props_.SubProp_IDALL_List(row.Price);
                      }
                      if (callback)
                          callback(r, amount);
                  });
        return;
    }
    PurchasePrompt prompt{row, {}, {}};
    prompt.CallbuttonOK = [this, row, amount, callback] {
        props_.AddProp_ALLList(row.getProp);
        props_.SubProp_IDALL_List(row.Price);
        if (callback)
            callback(Result::Done, amount);
    };
    prompt.CallbuttonNo = [callback] {
        if (callback)
            callback(Result::Refused, std::nullopt);
    };
    windows_.showPrompt(std::move(prompt));
}

void General::SetPromptEx(Currency currency, double need, PromptCallback callback) {
    logDebug("General:SetPromptEx {}", static_cast<int>(currency));
    // Packs must stay in ascending order, as the first that covers the need wins: 120000 gold
    // skips 100000 and opens 300000.
    const auto& packs = currency == Currency::Gold ? kGoldPacks : kDiamondPacks;
    for (int pack : packs) {
        if (need <= pack) {
            SetPrompt(pack, std::move(callback));
            return;
        }
    }
}

} // namespace dl

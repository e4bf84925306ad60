#pragma once
// Purchase prompts: a row of the prompt table becomes a question in the prompt box. Confirming grants the
// row's items and takes its price; when the price cannot be paid, the row's refill offer is shown first. Also
// picks a gold or diamond pack large enough for an amount a caller needs, and settles the boosts a stage
// used.
#include "player/PropManager.h"

namespace dl {

/// The continuation of a prompt: the result and the amount of the row's first grant (none after a plain
/// cancel).
using PromptCallback = std::function<void(Result, std::optional<double> amount)>;

enum class Currency { Gold = 1, Diamonds = 2 };

class General {
public:
    General(const DataManager& data, PropManager& props, WindowPort& windows);

    /// Asks for row `id`; after a refill offer is confirmed the requested purchase completes too.
    void SetPrompt(int id, PromptCallback callback = {});
    /// As SetPrompt, but after a refill offer only reports its result: the offer grants the same goods
    /// itself.
    void SetPromptExx(int id, PromptCallback callback = {});
    /// Opens the smallest pack of the currency that covers `need`; nothing when none is large enough.
    void SetPromptEx(Currency currency, double need, PromptCallback callback = {});
    /// Settles the boosts a stage used: every one from double damage on that is switched on is switched off
    /// and one of it is taken; both lists are saved.
    void SettlementProp();

private:
    void ask(int id, bool completeAfterOffer, PromptCallback callback);

    const DataManager& data_;
    PropManager& props_;
    WindowPort& windows_;
};

} // namespace dl

#pragma once
// Shared doubles for the player tests: the shipped tables with a few stage records, a store that keeps writes
// back until they are committed, and a window layer that records what it was asked to do.
#include "data/DataManager.h"
#include "platform/SaveStore.h"
#include "player/WindowPort.h"

#include <string>
#include <vector>

namespace dl::test {

/// The shipped tables, with stage records enough for the stage run: stages 0 to 100 (2 and 6 played as bonus
/// stages; odd stages but 1 grade on the {90, 100} bands, the others on {70, 100}),
/// their bonus variants and the endless stage.
const DataManager& tables();

/// A store that holds writes back until commit(), as a real transaction does; `crash()` drops what is
/// pending.
class TransactionalStore final : public SaveStore {
public:
    std::optional<bool> getBool(std::string_view key) const override { return committed_.getBool(key); }
    std::optional<std::int64_t> getInt(std::string_view key) const override { return committed_.getInt(key); }
    std::optional<std::string> getText(std::string_view key) const override {
        return committed_.getText(key);
    }
    void setBool(std::string_view key, bool value) override {
        pending_.push_back([=, k = std::string(key)](SaveStore& s) { s.setBool(k, value); });
    }
    void setInt(std::string_view key, std::int64_t value) override {
        pending_.push_back([=, k = std::string(key)](SaveStore& s) { s.setInt(k, value); });
    }
    void setText(std::string_view key, std::string_view value) override {
        pending_.push_back([k = std::string(key), v = std::string(value)](SaveStore& s) { s.setText(k, v); });
    }
    void remove(std::string_view key) override {
        pending_.push_back([k = std::string(key)](SaveStore& s) { s.remove(k); });
    }
    void commit() override {
        for (auto& write : pending_)
            write(committed_);
        pending_.clear();
    }
    void crash() { pending_.clear(); }

private:
    MemoryStore committed_;
    std::vector<std::function<void(SaveStore&)>> pending_;
};

/// Records the windows shown, the prompts and the updates, and can press the prompt's buttons.
class RecordingWindows final : public WindowPort {
public:
    void showWindow(int id) override { shown.push_back(id); }
    void showPrompt(PurchasePrompt prompt) override { prompts.push_back(std::move(prompt)); }
    void updateWindow(int id, const FieldSource& fields) override {
        updated.push_back(id);
        lastFields = &fields;
    }
    void pressOk() {
        PurchasePrompt p = prompts.back();
        p.CallbuttonOK();
    }
    void pressCancel() {
        PurchasePrompt p = prompts.back();
        p.CallbuttonNo();
    }

    std::vector<int> shown, updated;
    std::vector<PurchasePrompt> prompts;
    const FieldSource* lastFields = nullptr;
};

} // namespace dl::test

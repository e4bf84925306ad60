#pragma once
// A general gift-bag card: one of four cards by the row, the row's items laid out at its own points, a gun
// and its statistics on the cards that show one. Confirming grants the row and answers "1"; declining, or a
// row already taken as often as it may be, answers "0". The game ships no row it suits and opens it nowhere.
#include "data/OfferTables.h"
#include "ui/DlgEffectsbase.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dl {

class Armature;
class GunStatBars;

/// Window data: the row to offer and who hears the answer. A caller may bring a row of its own in place of
/// the gift-bag table's row `GiftBagID`.
struct GiftBagData {
    std::optional<int> GiftBagID;
    std::function<void(const std::string& result)> call;
    std::optional<GiftBagRecord> row;
};

class DlgGiftBag final : public DlgEffectsbase {
public:
    static constexpr int kSlots = 10;

    explicit DlgGiftBag(WindowServices& services);
    ~DlgGiftBag() override;
    void create() override;
    void show() override;

    /// One item the card shows: which of the card's slots, where, what picture and what amount.
    struct Shown {
        int slot = 0;
        Vec2 at;
        std::string picture, text;
    };
    /// The items of `row` that the card shows: those whose prop is listed, at the point of their own index.
    static std::vector<Shown> layOut(const GiftBagRecord& row, const DataManager& data);
    /// The card a row is drawn on.
    static std::string cardName(int row);

protected:
    void reset() override;

private:
    struct Card {
        std::shared_ptr<Node> node;
        std::vector<std::shared_ptr<Node>> slots;
        std::shared_ptr<Armature> gun;
    };
    void end(const std::string& result);

    std::vector<Card> cards_;
    std::unique_ptr<GunStatBars> bars_;
    std::optional<GiftBagRecord> row_;
    std::function<void(const std::string&)> call_;
    bool answered_ = false;
};

} // namespace dl

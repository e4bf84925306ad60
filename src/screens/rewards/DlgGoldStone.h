#pragma once
// The gold mine: a free dig each time five more stages are cleared, and paid digs for diamonds at a price
// that rises by one step a dig to its last step. One roll decides the gold row and the critical multiplier;
// the gold scales with the player's level. Price and gold are booked together at the tap; the flying text
// only shows what was booked.
#include "screens/menu/ScreenServices.h"
#include "ui/Dlgbase.h"

#include <array>

namespace dl {

class Armature;
struct GoldMineRecord;

class DlgGoldStone final : public Dlgbase {
public:
    DlgGoldStone(WindowServices& services, const ScreenServices& screens);
    void create() override;
    void show() override;
    void Error(const FieldSource&) override;

    void initShow();
    int CountFinishCheckpoint() const;
    /// Gold of a dig with roll r (0 to 1), free or paid: the amount row times the level sum times the
    /// multiplier row, both rows chosen by the same roll.
    static double digGold(const GoldMineRecord& mine, bool paid, double r, double levelSum);

protected:
    void reset() override;

private:
    void freeDig();
    void paidDig();
    void finishPaidDig(double r, double price);
    void showGold(double gold, double multiplier, bool paid);
    double roll() const;
    void refreshMoney();
    const GoldMineRecord& mine() const;

    ScreenServices screens_;
    std::shared_ptr<Node> free_, charge_, wait_, info_, price_, times_, total_, totalLabel_, panel_;
    std::array<std::shared_ptr<Armature>, 3> digs_{};
    std::shared_ptr<Armature> decoration_;
};

} // namespace dl

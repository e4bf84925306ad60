#pragma once
// The prize wheel: one of the offered wheels with eight prize slots, up to eight spins that each win a
// different slot (a weighted draw without replacement), the first free and the rest for rising diamonds, and
// a paid change to another wheel that restores all slots. The wheel turns frame by frame onto the drawn slot;
// the prize is booked the moment the wheel stops, and the reveal presents it.
#include "core/Timer.h"
#include "data/RewardTables.h"
#include "screens/menu/ScreenServices.h"
#include "screens/rewards/RewardReveal.h"
#include "ui/Dlgbase.h"

#include <array>

namespace dl {

/// Window data from a running battle: the wheel keeps it paused and calls back on closing.
struct WheelFromBattle {
    std::function<void()> whoCallBack;
};

class DlgLottery final : public Dlgbase {
public:
    /// Window data from the menu: its continuation, run on closing.
    using CallOK = std::function<void()>;
    static constexpr int kSlots = 8;
    static constexpr double kChangePrice = 8;

    DlgLottery(WindowServices& services, const ScreenServices& screens);
    void create() override;
    void show() override;

    /// The weighted draw without replacement over `rows`: removes the drawn row and returns its slot. The
    /// roll is a whole number from 0 to 10000 times the weight sum, inclusive, over 10000; a roll past every
    /// row draws again.
    static int GenResults(std::vector<WheelPrize>& rows, Random& random);
    /// Degrees to turn from `angle` so that slot `slot` rests under the pointer after fifty whole turns.
    static double turnDistance(double angle, int slot);
    /// The slot whose sector holds the angle, or 0 on a sector edge.
    static int sliceAt(double angle);

protected:
    void reset() override;

private:
    /// The wheels of `LuckID` that the wheel table knows.
    std::vector<double> offeredWheels() const;
    void showItem(int id);
    void SetItemMoney();
    void spin();
    void changeWheel();
    void newWheel();
    void Run();
    void tick();
    void turnEnded();
    void book(const WheelPrize& prize);
    void onContinue();
    void close();
    void setLive(bool live);
    void refreshMoney();
    std::string prizePicture(const PropItem& item) const;
    std::string prizeName(const PropItem& item) const;
    const WheelPrize& prizeOf(int slot) const;
    Random& random() const;

    ScreenServices screens_;
    RewardReveal reveal_;
    Timer timer_;
    std::shared_ptr<Node> panel_, trun_, start_, start0_, update_, close_, free_, gold_, diamonds_,
        startMoney_, updateMoney_, labelNum_, reveal01_, continue_, glow_;
    std::array<std::shared_ptr<Node>, kSlots> slices_{}, items_{}, itemNums_{}, finishes_{};
    int id_ = 0;
    std::vector<WheelPrize> LuckData;
    std::array<bool, kSlots> SliceSign{};
    int pause_num = 1;
    int drawn_ = 0;
    double angle_ = 0, speed_ = 0, turned_ = 0, distance_ = 0;
    bool accelerating_ = true;
    bool revealing_ = false;
};

} // namespace dl

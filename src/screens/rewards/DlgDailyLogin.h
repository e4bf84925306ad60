#pragma once
// The daily login calendar: seven day tiles of a fourteen-day cycle whose second week repeats for ever. Each
// showing moves the login counter on and allows one claim; the claim is booked at once, then the reward
// reveal plays and its Continue closes the calendar, marks today as taken and calls the caller back. Once
// today is taken the calendar stays closed and answers at once.
#include "screens/menu/ScreenServices.h"
#include "screens/rewards/RewardReveal.h"
#include "ui/Dlgbase.h"

#include <array>

namespace dl {

struct LoginDayRecord;

class DlgDailyLogin final : public Dlgbase {
public:
    /// Window data: the continuation, run when the calendar is done (or has nothing to offer today).
    using Done = std::function<void()>;

    DlgDailyLogin(WindowServices& services, const ScreenServices& screens);
    void create() override;
    void show() override;
    void Error(const FieldSource&) override;

    /// Works out the row and week to show, draws the tiles and saves both counters.
    void UpdateLoginData();
    void setTipButton(bool enabled);

    static constexpr int kTiles = 7;

protected:
    void reset() override;

private:
    void claim();
    void showTip(int tile);
    void onContinue();
    void callBack();
    std::string picture(const LoginDayRecord& row) const;

    ScreenServices screens_;
    RewardReveal reveal_;
    std::shared_ptr<Node> panel_, reveal01_, claimButton_, tip_, tipText_, name_, show_;
    std::array<std::shared_ptr<Node>, kTiles> tiles_{}, stamps_{};
    int week_ = 0;
    bool claimed_ = false;   // this showing's one claim is spent
    bool continued_ = false; // this showing's Continue has answered
};

} // namespace dl

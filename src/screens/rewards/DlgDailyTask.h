#pragma once
// The daily missions: one row a mission open to the player, its progress on the current tier and a claim
// that pays the tier's gold and moves the mission to its next tier. Claimable missions stand first. Every row
// is armed when the window is built, so a mission that the daily reset reopens can be claimed at once.
#include "screens/menu/ScreenServices.h"
#include "ui/Dlgbase.h"

#include <array>

namespace dl {

class ScrollView;

class DlgDailyTask final : public Dlgbase {
public:
    static constexpr int kMissions = 16;
    static constexpr float kRowHeight = 80, kVisibleHeight = 321, kListWidth = 604;

    DlgDailyTask(WindowServices& services, const ScreenServices& screens);
    void create() override;
    void show() override;

    /// Progress of every mission on its tier, claim states and texts, then saves the states.
    void updateButton();
    /// Shows the offered rows, claimable first, and stacks them from the top of the list.
    void setScrollViewShow();
    /// The slider's reading for a list scrolled to `innerY` (321 - H at the top, 0 at the end); 0 when the
    /// whole list fits.
    static double sliderPercent(double innerY, double innerHeight);

protected:
    void reset() override;

private:
    struct Row {
        std::shared_ptr<Node> node, showPre, finish, finishCaption, kill, num, finishImage, sign;
    };
    bool offered(int i) const;
    void refreshRow(int i);
    void claim(int i);
    /// Ten coins of the reward's picture fly from height `y` to the money counter.
    void flyCoins(float y, const char* picture);
    std::string caption(int i) const;

    ScreenServices screens_;
    std::shared_ptr<ScrollView> list_;
    std::shared_ptr<Node> slider_, reset_, close_, touchLayer_;
    std::array<Row, kMissions> rows_{};
    int flying_ = 0;
};

} // namespace dl

#pragma once
// The achievements: a page of career statistics and a list of the forty achievements with their progress,
// those reached but not yet claimed first. A claim books its diamonds at once, once, and plays the reward
// reveal; the window stays open. Every showing measures the rows again and marks newly reached ones.
#include "screens/menu/ScreenServices.h"
#include "screens/rewards/RewardReveal.h"
#include "ui/Dlgbase.h"

#include <array>
#include <string_view>
#include <vector>

namespace dl {

class ScrollView;
class Slider;

class DlgAchievement final : public Dlgbase {
public:
    static constexpr int kRows = 40;
    static constexpr float kRowHeight = 136, kRowWidth = 641, kVisibleHeight = 416;

    DlgAchievement(WindowServices& services, const ScreenServices& screens);
    void create() override;
    void show() override;
    void Error(const FieldSource&) override;

    /// Measures row `id`, marks it reached when it is, and draws it.
    void setButton(int id);
    /// Puts the reached, unclaimed rows first (the later id higher) and the rest after them in id order.
    void setShow();

    /// The order `setShow` stands the rows in, top first, from each row's waiting flag.
    static std::vector<int> order(const std::vector<bool>& pending);
    /// Where a drag that started at list position `start` and ended at `q` (both 0 top to 100 bottom)
    /// settles.
    static double snap(double q, double start);
    /// The group heading for list position `q`.
    static std::string_view category(double q);

protected:
    void reset() override;

private:
    struct Row {
        std::shared_ptr<Node> node, per, finish;
    };
    void buildRows();
    void claim(int id);
    void onContinue();
    void setNew();
    void setGradeData();
    void setAchievementMedal();
    void selectPage(bool grades);
    void showRankPicture(Node& image, int id) const;
    double listPercent() const;

    ScreenServices screens_;
    RewardReveal reveal_;
    std::shared_ptr<ScrollView> list_;
    std::shared_ptr<Slider> slider_;
    std::shared_ptr<Node> reveal01_, show_, touchLayer_, dropName_;
    std::array<Row, kRows> rows_{};
    double dragStart_ = 0;
    bool continued_ = true; // the current reveal's Continue has answered
};

} // namespace dl

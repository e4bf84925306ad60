#pragma once
// A bar that shows a percent of its picture, filling from the left or from the right. The percent is clamped
// to 0..100. The picture can be swapped and keeps the percent.
#include "engine/scene/ProgressSprite.h"
#include "engine/widget/Widget.h"

namespace dl {

class ProgressBar : public Widget {
public:
    enum class Direction { FromLeft, FromRight };
    static std::shared_ptr<ProgressBar> create(AssetCache& assets, std::string_view picture,
                                               Direction direction = Direction::FromLeft);
    ProgressBar();

    void setPicture(AssetCache& assets, std::string_view picture);
    double percent() const { return percent_; }
    void setPercent(double percent);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);

    void setContentSize(Size s) override;
    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

private:
    std::shared_ptr<ProgressSprite> bar_;
    double percent_ = 100;
    Direction direction_ = Direction::FromLeft;
    bool ownSize_ = false;
};

/// `percent` clamped to 0..100 (a value that is not a number counts as 0).
double clampPercent(double percent);

} // namespace dl

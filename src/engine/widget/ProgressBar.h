#pragma once
// A bar that shows a percent of its picture, filling from the left or from the right. The percent is clamped
// to 0..100. A plain picture is cut off at the percent; one with nine-slice insets shrinks to it, keeping its
// rounded ends. The picture can be swapped and keeps the percent.
#include "engine/scene/ProgressSprite.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetPicture.h"

#include <optional>

namespace dl {

/// `percent` clamped to 0..100 (a value that is not a number counts as 0).
double clampPercent(double percent);

/// The filled part of a bar, drawn over a box: shared by progress bars and sliders.
class BarFill {
public:
    void set(AssetCache& assets, std::string_view picture, std::optional<WidgetPicture::Insets> insets);
    bool empty() const { return !cut_ && stretch_.empty(); }
    Size naturalSize() const;
    void draw(DrawContext& ctx, Size box, double percent, bool fromRight) const;
    BarFill copy() const;

private:
    std::shared_ptr<ProgressSprite> cut_;
    WidgetPicture stretch_;
};

class ProgressBar : public Widget {
public:
    enum class Direction { FromLeft, FromRight };
    static std::shared_ptr<ProgressBar> create(AssetCache& assets, std::string_view picture,
                                               Direction direction = Direction::FromLeft,
                                               std::optional<WidgetPicture::Insets> insets = std::nullopt);
    ProgressBar();

    void setPicture(AssetCache& assets, std::string_view picture,
                    std::optional<WidgetPicture::Insets> insets = std::nullopt);
    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = clampPercent(percent); }
    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }

    void setContentSize(Size s) override;
    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

private:
    BarFill fill_;
    double percent_ = 100;
    Direction direction_ = Direction::FromLeft;
    bool ownSize_ = false;
};

} // namespace dl

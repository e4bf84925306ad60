#pragma once
// A slider: a bar picture, the progress picture filling it from the left up to the percent, and a knob at the
// percent. Touching or dragging along it sets the percent (0..100) and reports each change; setting the
// percent from code reports nothing. A drag that leaves the slider keeps following the finger until it lifts.
#include "engine/widget/ProgressBar.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetPicture.h"

#include <functional>

namespace dl {

class Slider : public Widget {
public:
    /// With insets, the bar and progress pictures are cut in nine (the progress shrinks to the percent).
    static std::shared_ptr<Slider> create(AssetCache& assets, std::string_view bar, std::string_view progress,
                                          std::string_view knob,
                                          std::optional<WidgetPicture::Insets> insets = std::nullopt);
    Slider();

    void setPictures(AssetCache& assets, std::string_view bar, std::string_view progress,
                     std::string_view knob, std::optional<WidgetPicture::Insets> insets = std::nullopt);
    double percent() const { return percent_; }
    /// Sets the percent without reporting it.
    void setPercent(double percent);

    /// Hears each change of the percent made by a touch.
    std::function<void(Slider&, double percent)> onPercentChanged;

    bool hitLocal(Vec2 local) const override;
    void setContentSize(Size s) override;
    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

protected:
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    bool endsOnlyInside() const override { return false; }

private:
    void follow(const Touch& touch);

    WidgetPicture bar_, knob_;
    BarFill progress_;
    double percent_ = 0;
    bool ownSize_ = false;
};

} // namespace dl

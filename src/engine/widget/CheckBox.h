#pragma once
// A check box: a box picture (another one while selected, when given) with a check mark drawn over it while
// selected. A touch that ends on it flips it and reports the new state, selected or unselected alike; setting
// the state from code reports nothing. Disabled, it is dimmed and takes no touches.
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetPicture.h"

#include <functional>

namespace dl {

class CheckBox : public Widget {
public:
    static std::shared_ptr<CheckBox> create(AssetCache& assets, std::string_view box, std::string_view check,
                                            std::string_view boxSelected = {});
    CheckBox();

    void setPictures(AssetCache& assets, std::string_view box, std::string_view check,
                     std::string_view boxSelected = {});
    bool selected() const { return selected_; }
    /// Sets the state without reporting it.
    void setSelected(bool on) { selected_ = on; }

    /// Hears each flip made by a touch, with the new state.
    std::function<void(CheckBox&, bool selected)> onSelect;

    void setContentSize(Size s) override;
    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

protected:
    void touchEnded(const Touch& touch) override;

private:
    WidgetPicture box_, boxSelected_, check_;
    bool selected_ = false;
    bool ownSize_ = false;
};

} // namespace dl

#pragma once
// The shop: consumables and boosts for diamonds on two tabs, each a pager of three-cell pages with a slider
// beside it. A purchase takes the price and grants the row at once; short of diamonds, the currency offer
// opens first and its "1" completes the purchase with grant and price booked together.
#include "screens/menu/ScreenServices.h"
#include "ui/DlgEffectsbase.h"
#include "ui/RadioGroup.h"
#include "ui/TQScrollView.h"

#include <array>

namespace dl {

struct ShopRecord;

class DlgShop final : public DlgEffectsbase {
public:
    DlgShop(WindowServices& services, const ScreenServices& screens);
    void create() override;
    void show() override;
    void Updata(const FieldSource& fields) override;

    /// Selects tab `k` (1 or 2): its picture and pager alone are shown and the slider follows its pager.
    void setCheckBox(int k);
    int mode() const { return mode_; }

protected:
    void reset() override;

private:
    struct Tab {
        std::shared_ptr<Node> picture;
        std::shared_ptr<TQScrollViewVERTICAL> pager;
    };

    void IniitAttribute();
    void buy(const ShopRecord& row);
    void refresh();
    TQScrollViewVERTICAL& shownPager() const { return *tabs_[mode_ - 1].pager; }

    ScreenServices screens_;
    std::array<Tab, 2> tabs_{};
    RadioGroup radio_;
    std::shared_ptr<Node> touchLayer_;
    float touchY_ = 0;
    int mode_ = 1;
};

} // namespace dl

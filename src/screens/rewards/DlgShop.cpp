/*
 * Builds a two-tab shop from the data's shop rows, laying them out in vertical pagers of
 * three-cell pages, and books purchases through the prop manager. `create` makes the cells first
 * and the tab, drag and slider callbacks after them, because those callbacks reach into the
 * finished pagers. `mode_` is the state they share: `setCheckBox` sets it, and `shownPager` turns
 * it into the pager that a drag or the slider moves. A tap on a cell's button goes to `buy`, and
 * each completed purchase ends in `refresh`, which has the balances shown again.
 */
#include "screens/rewards/DlgShop.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Log.h"
#include "player/General.h"
#include "player/Offers.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "ui/GameUIManager.h"
#include "ui/TQObjectManager.h"
#include "ui/UIButton.h"

#include <cmath>
#include <fmt/format.h>

namespace dl {

namespace {
constexpr const char* kButtonSound = "sounds/Button.mp3";
constexpr int kCellsPerPage = 3;
constexpr Vec2 kCellSpot{151, 181};
// One row per tab, read as [k - 1]: the check box, the picture behind the pages, then the scroll
// view that becomes the pager.
constexpr std::array kTabNames{std::array{"CheckBox_wuping", "Image_wuping", "ScrollView_1"},
                               std::array{"CheckBox_jiacheng", "Image_jiacheng", "ScrollView_2"}};
} // namespace

DlgShop::DlgShop(WindowServices& services, const ScreenServices& screens)
    : DlgEffectsbase(services, WindowId::Shop), screens_(screens) {
    reset();
}

// Drops the node handles of an earlier build, so `tabs_` holds null pictures and pagers until
// `create` fills it again. The constructor calls it too, to start from the same state.
void DlgShop::reset() {
    DlgEffectsbase::reset();
    setBackdropAlpha(255);
    tabs_ = {};
    radio_ = RadioGroup{};
    touchLayer_ = nullptr;
    touchY_ = 0;
    mode_ = 1;
}

void DlgShop::create() {
    DlgEffectsbase::create();
    RegBtn([this] { playSound(kButtonSound); });
    IniitAttribute();
    mode_ = 1;
}

// Clones one cell per shop row into the holders of its tab's pages. The buy handlers keep a
// reference to their row, so the records behind `shopTab` must stay in place for as long as the
// buttons can be tapped.
void DlgShop::IniitAttribute() {
    auto pageTemplate = seekNode("Panel_Node");
    auto cellTemplate = seekNode("Image_Node");
    pageTemplate->setVisible(false);
    cellTemplate->setVisible(false);
    for (int k = 1; k <= 2; ++k) {
        const std::vector<const ShopRecord*> rows = shopTab(services_.data, k);
        // Rounded up so that a part-filled page still exists: 7 rows / 3 gives 2.33, hence 3 pages
        // with 9 holders, the last two left empty.
        const double pages = std::ceil(static_cast<double>(rows.size()) / kCellsPerPage);
        Tab& tab = tabs_[k - 1];
        tab.picture = seekNode(kTabNames[k - 1][1]);
        tab.pager = TQScrollViewVERTICAL::Create(seek<ScrollView>(kTabNames[k - 1][2]), *pageTemplate, pages);
        std::vector<std::shared_ptr<Node>> cells;
        for (const auto& page : tab.pager->getlistNode()) {
            page->setVisible(true);
            for (int c = 1; c <= kCellsPerPage; ++c)
                cells.push_back(seekNode(fmt::format("Panel_Node_{}", c), page.get()));
        }
        for (std::size_t i = 0; i < rows.size() && i < cells.size(); ++i) {
            auto cell = cellTemplate->clone();
            // The template was hidden above, so each clone has to be made visible itself.
            cell->setVisible(true);
            cell->setPosition(kCellSpot);
            cells[i]->addChild(cell);
            const ShopRecord& row = *rows[i];
            TQObjectManager::CreateObj_list(services_.engine, row.Title, *cell);
            TQObjectManager::CreateObj_list(services_.engine, row.ContentMode, *cell);
            auto button = seek<Widget>("Button", cell.get());
            TQObjectManager::CreateObj_list(services_.engine, row.ContentButton, *button);
            UIButton::create(button, "Button", [this, &row] { buy(row); });
        }
        tab.pager->listViewEvent();
    }

    for (int k = 1; k <= 2; ++k)
        radio_.AddObj(seek<CheckBox>(kTabNames[k - 1][0]));
    // Set only after both tabs are built: `setCheckBox` dereferences the picture and pager of each
    // tab, not just the chosen one.
    radio_.RadioButtons([this](int k) { setCheckBox(k); });
    radio_.Initer(1);

    auto slider = seek<Slider>("Slider");
    // The drag listener hears every touch on the shop, above the pages, and takes none of them.
    touchLayer_ = TQScrollView::MouseGame(
        *widget(),
        [this](float, float y) {
            shownPager().setbplay(false);
            touchY_ = y;
        },
        [this](float, float) { shownPager().setbplay(false); },
        [this, slider](float, float y) {
            // The direction comes from comparing with the y of the press, not with the last move:
            // pressed at 300 and now at 250, `Move` gets true; at 350 it gets false. The slider
            // then takes over the pager's new percent.
            auto& pager = shownPager();
            pager.setbplay(true);
            pager.Move(y < touchY_);
            if (slider)
                slider->setPercent(pager.getPercent());
        });
    // The opposite way round from the drag: the slider's percent is written to the pager, which
    // then scrolls to it.
    if (slider)
        slider->onPercentChanged = [this](Slider&, double percent) {
            auto& pager = shownPager();
            pager.setPercent(percent);
            pager.scrollToPercentVerticales();
        };
}

// Each showing starts on tab 1. `setCheckBox` is called directly as well, so pages, slider and
// `mode_` agree with the radio group.
void DlgShop::show() {
    DlgEffectsbase::show();
    refresh();
    radio_.Initer(1);
    setCheckBox(1);
}

// Hides both tabs before showing one, so the result doesn't depend on which was open. `k` must be
// 1 or 2, since k - 1 indexes `tabs_`.
void DlgShop::setCheckBox(int k) {
    for (const Tab& tab : tabs_) {
        tab.picture->setVisible(false);
        tab.pager->view().setVisible(false);
    }
    const Tab& shown = tabs_[k - 1];
    shown.picture->setVisible(true);
    shown.pager->view().setVisible(true);
    mode_ = k;
    if (auto slider = seek<Slider>("Slider"))
        slider->setPercent(shown.pager->getPercent());
}

// Beyond the base class's fields, writes the owned counts of `Table_Prop` slots 3 to 6 into the
// labels under Image_3 to Image_6. An update that arrives before `create` finds no picture and
// stops there.
void DlgShop::Updata(const FieldSource& fields) {
    DlgEffectsbase::Updata(fields);
    auto boosts = tabs_[1].picture;
    if (!boosts)
        return;
    for (int k = 3; k <= 6; ++k)
        if (auto holder = seekNode(fmt::format("Image_{}", k), boosts.get()))
            if (auto label = seekNode("BitmapLabel", holder.get()))
                setWidgetText(*label, fmt::format("{}", services_.props->slot("Table_Prop", k)));
}

// The label set is put in place before the message goes out, so an update sent in answer finds the
// fields it has to fill.
void DlgShop::refresh() {
    Attribute = Attributes{
        {"Label_Charge", ""}, {"Label_Grenades", ""}, {"Label_Money", ""}, {"Label_SpecialMoney", ""}};
    services_.bus.send("PROP_Update", WindowId::Shop);
    screens_.play.init();
}

// On `Done` only the grant is left to book here. When the purchase reports a short item instead,
// the currency offer is opened for that amount, and its `Done` books grant and price; any other
// outcome changes nothing.
void DlgShop::buy(const ShopRecord& row) {
    auto& props = *services_.props;
    props.BuyProp(row.Price, 0, [this, &row](Result result, std::optional<PropItem> shortItem) {
        playSound(kButtonSound);
        if (result == Result::Done) {
            services_.props->AddProp_ALLList(row.getProp);
            refresh();
            return;
        }
        if (!shortItem || !services_.general)
            return;
        // Anything short that isn't gold is offered as diamonds.
        const auto currency = shortItem->prop == Prop::Gold ? Currency::Gold : Currency::Diamonds;
        services_.general->SetPromptEx(currency, shortItem->amount,
                                       [this, &row](Result answer, std::optional<double>) {
                                           if (answer != Result::Done)
                                               return;
                                           // Grant and price together, the moment the offer is taken.
                                           services_.props->AddProp_ALLList(row.getProp);
                                           services_.props->SubProp_IDALL_List(row.Price);
                                           refresh();
                                       });
    });
}

} // namespace dl

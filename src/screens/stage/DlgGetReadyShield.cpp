// The loadout's shield: its view, putting its gun in a slot, upgrading and repairing it.
#include "screens/stage/DlgGetReady.h"

#include "data/DataManager.h"
#include "data/WindowTable.h"
#include "engine/action/Actions.h"
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetValues.h"
#include "player/General.h"
#include "player/PropManager.h"

#include <fmt/format.h>

namespace dl {

namespace {

constexpr const char* kButtonSound = "sounds/Button.mp3";
// Profile keys of the two balances. Despite their label-like spelling they go to props and pay()
// here, not to seekNode.
constexpr const char* kGold = "Label_Money";
constexpr const char* kDiamonds = "Label_SpecialMoney";
// Where each cost floats up from, over the shield's buttons.
constexpr Vec2 kUpgradeCostAt{362, 124.5f}, kRepairCostAt{362, 125.5f};

} // namespace

// Redraws the shield panel from the saved profile and changes nothing there, so the other methods
// call it after their own writes. It has three looks: gun locked, gun owned but not carried, and
// gun carried.
void DlgGetReady::initArmor() {
    const DataManager& data = services_.data;
    PropManager& props = *services_.props;
    // "Label_Armor" is two things in this method: the profile key of the shield level here, and
    // the name of the title node further down.
    const int level = static_cast<int>(props.number("Label_Armor"));
    const double points = props.number("Int_Armor_Value");
    const auto& rows = data.getAllArmorConfidData();
    // A level with no row in the table uses the current points as the maximum, so 80 points would
    // read as 80/80 instead of asking for a row that is not there.
    const double full = rows.count(level) ? data.getArmorConfigsData(level).armorValue : points;
    // The level is compared with the number of rows: with 10 rows, level 9 can still be raised,
    // while level 10 reads LV.MAX and disables the upgrade button.
    const bool top = level >= static_cast<int>(rows.size());
    auto show = [this](const char* name, bool visible) {
        if (auto node = seekNode(name))
            node->setVisible(visible);
    };
    if (auto label = seekNode("Label_Armor2"))
        setWidgetText(*label,
                      top ? fmt::format("LV.MAX   {}/{}", displayText(std::floor(points)), full)
                          : fmt::format("LV.{}  {}/{}", level, displayText(std::floor(points)), full));
    if (auto update = seek<Widget>("Button_Update"))
        update->setEnabled(!top);
    auto title = seekNode("Label_Armor");
    auto note = seekNode("Label_Armor1");
    if (gunLevel(kShieldGun) > 0) {
        if (title)
            setWidgetText(*title, "盾牌");
        // Upgrade, repair and the points line appear only with the gun in a slot; otherwise the
        // use button and the note take their place.
        const bool inHand = carried(kShieldGun);
        show("Button_Update", inHand);
        show("Button_Repair", inHand);
        show("Label_Armor2", inHand);
        show("Button_Update_Gun", false);
        show("Button_Use_Gun", !inHand);
        show("Label_Armor1", !inHand);
        if (note)
            setWidgetText(*note, "未装备手枪");
        return;
    }
    if (title)
        setWidgetText(*title, "盾牌激活条件");
    if (note)
        setWidgetText(*note, "1.手枪DE升级到3级。\n2.手枪DE进化成手枪M500。");
    show("Label_Armor1", true);
    show("Button_Update_Gun", true);
    for (const char* name : {"Button_Use_Gun", "Button_Update", "Button_Repair", "Label_Armor2"})
        show(name, false);
}

void DlgGetReady::useShieldGun() {
    playSound(kButtonSound);
    auto& s = slots();
    // The M500 stands in one slot at most.
    if (!carried(kShieldGun)) {
        // Only the first slot is overwritten, through the reference from slots(). Without the
        // check above, a gun already in the second slot would end up in both.
        s[0] = kShieldGun;
        services_.props->SaveProp_str("Table_Gundeputy", services_.props->list("Table_Gundeputy"));
    }
    // Runs after the slot change because the panel depends on carried(). SetGun then receives
    // whatever the first slot holds, which is another gun when the M500 was already in the second.
    initArmor();
    SetGun(static_cast<int>(s[0]));
}

// Shows a cost rising 100 units in half a second, hides it and then runs `done`. If the node is
// missing, `done` runs at once, so a caller that does its work there still gets it done.
void DlgGetReady::floatUp(const char* name, Vec2 from, std::function<void()> done) {
    auto node = seekNode(name);
    if (!node) {
        done();
        return;
    }
    // Stopping the old run also drops its pending `done`. The position is set again because moveBy
    // is relative: an interrupted float would otherwise start from wherever it had got to.
    node->stopAllActions();
    node->setPosition(from);
    node->setVisible(true);
    node->runAction(act::sequence(act::moveBy(0.5, {0, 100}), act::hide(), act::call(std::move(done))));
}

// Raises the shield one level for diamonds. The price comes from the row of the current level, the
// new points from the row of the next, so an upgrade also refills a damaged shield.
void DlgGetReady::upgradeShield() {
    const DataManager& data = services_.data;
    const int level = static_cast<int>(services_.props->number("Label_Armor"));
    const int rows = static_cast<int>(data.getAllArmorConfidData().size());
    if (level >= rows)
        return;
    const double cost = data.getArmorConfigsData(level).levelUpGold;
    if (auto label = seekNode("Label_GoldArmorUp"))
        setWidgetText(*label, fmt::format("钻石 -{}", displayText(cost)));
    // Captures its values by copy, since it may run from the prompt's answer after this method has
    // returned. The level captured here is what the repeat check compares with the profile.
    auto complete = [this, level, rows, cost] {
        // A second answer for the same level finds the shield already raised.
        if (static_cast<int>(services_.props->number("Label_Armor")) != level)
            return;
        pay(kDiamonds, cost);
        const int next = level + 1;
        services_.props->SaveProp_str("Label_Armor", static_cast<double>(next));
        services_.props->SaveProp_str("Int_Armor_Value", services_.data.getArmorConfigsData(next).armorValue);
        if (next >= rows)
            if (auto update = seek<Widget>("Button_Update"))
                update->setEnabled(false);
        floatUp("Image_GoldArmorUp", kUpgradeCostAt, [this] { refresh(); });
        initArmor();
    };
    // With too few diamonds nothing is changed yet; the same completion step runs only when the
    // prompt answers Done.
    if (services_.props->number(kDiamonds) < cost) {
        services_.general->SetPromptEx(Currency::Diamonds, cost,
                                       [this, complete](Result result, std::optional<double>) {
                                           if (result != Result::Done)
                                               return;
                                           complete();
                                           playSound(kButtonSound);
                                       });
        return;
    }
    playSound(kButtonSound);
    complete();
}

// Fills the shield up for gold. Both paths end in the same points and price, but differ in when
// they are written.
void DlgGetReady::repairShield() {
    const DataManager& data = services_.data;
    const int level = static_cast<int>(services_.props->number("Label_Armor"));
    if (!data.getAllArmorConfidData().count(level))
        return;
    const ArmourRecord& row = data.getArmorConfigsData(level);
    const double full = row.armorValue;
    // The price is based on the full value, not on the missing points: at a rate of 2 and a full
    // value of 100 it is 200, whether 1 point or 99 are gone.
    const double cost = row.armorRepairDollar * full;
    if (auto label = seekNode("Label_GoldArmorRep"))
        setWidgetText(*label, fmt::format("金币 -{}", displayText(cost)));
    // One repair at a time: taps while its float-up runs pay nothing.
    if (repairing_)
        return;
    // Reads the profile on each call instead of keeping a result, because the points may differ by
    // the time the prompt is answered.
    auto full_ = [this, full] { return services_.props->number("Int_Armor_Value") >= full; };
    if (services_.props->number(kGold) >= cost) {
        playSound(kButtonSound);
        if (full_())
            return;
        repairing_ = true;
        // On this path the points and the gold are written when the float-up ends, which is why
        // repairing_ has to block further taps until then.
        floatUp("Image_GoldArmorRep", kRepairCostAt, [this, cost, full] {
            repairing_ = false;
            services_.props->SaveProp_str("Int_Armor_Value", full);
            pay(kGold, cost);
            initArmor();
        });
        return;
    }
    repairing_ = true;
    services_.general->SetPromptEx(Currency::Gold, cost,
                                   [this, cost, full, full_](Result result, std::optional<double>) {
                                       // Cleared before the result is looked at, so a declined
                                       // prompt does not leave the repair button blocked.
                                       repairing_ = false;
                                       if (result != Result::Done)
                                           return;
                                       services_.bus.send("PLAYupdate", WindowId::Loadout, std::string());
                                       if (full_())
                                           return;
                                       services_.props->SaveProp_str("Int_Armor_Value", full);
                                       playSound(kButtonSound);
                                       pay(kGold, cost);
                                       floatUp("Image_GoldArmorRep", kRepairCostAt, [this] { refresh(); });
                                       initArmor();
                                   });
}

} // namespace dl

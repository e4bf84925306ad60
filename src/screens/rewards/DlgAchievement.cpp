/*
 * Tracks each achievement in two profile lists: Table_Achievement holds 1 while a reached row
 * waits to be claimed, Table_FinishAchievement holds 1 once it is claimed. create builds the rows
 * one time; each show measures them, saves the new marks, then updates the badge and the order
 * from those marks. claim moves a row's mark from the first list to the second, pays and starts
 * the reveal, while the reordering waits for onContinue. A drag on the list notes its start, moves
 * the slider along and snaps to a row step on release.
 */
#include "screens/rewards/DlgAchievement.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Log.h"
#include "player/LogServerManager.h"
#include "player/PlayManager.h"
#include "player/PropManager.h"
#include "player/Server.h"
#include "screens/rewards/RewardItems.h"
#include "ui/TQScrollView.h"
#include "ui/UIButton.h"

#include <cmath>
#include <fmt/format.h>

namespace dl {

namespace {
constexpr const char* kButtonSound = "sounds/Button.mp3";
constexpr const char* kFolder = "CUI/NewUI/Achievement/";
constexpr const char* kGunFrame = "CUI/NewUI/Achievement/dikuang.png";
constexpr const char* kDiamonds = "CUI/NewUI/Ready/Diamonds.png";
// Rows 1 to 8 show a gun in a frame instead of an icon of their own; the achievement id doubles as
// the gun id.
constexpr int kGunRows = 8;
constexpr int kDiamondReward = 2;
constexpr double kSnapDelay = 0.1, kSnapSeconds = 0.1;

std::shared_ptr<Widget> asWidget(const std::shared_ptr<Node>& node) {
    return std::dynamic_pointer_cast<Widget>(node);
}

void setPicture(Engine& engine, Node& node, const std::string& picture) {
    if (auto* image = dynamic_cast<ImageView*>(&node))
        image->setPicture(engine.assets(), picture);
}

// Rounds down, so a balance of 12.9 shows as 12 and never as more than the player has.
std::string whole(double v) {
    return fmt::format("{}", std::floor(v));
}
} // namespace

DlgAchievement::DlgAchievement(WindowServices& services, const ScreenServices& screens)
    : Dlgbase(services, WindowId::Achievements), screens_(screens), reveal_(services.engine, screens.timers) {
    reset();
}

void DlgAchievement::reset() {
    list_ = nullptr;
    slider_ = nullptr;
    reveal01_ = show_ = touchLayer_ = dropName_ = nullptr;
    rows_ = {};
    dragStart_ = 0;
    // Starts as answered, so Continue does nothing until a claim opens a reveal.
    continued_ = true;
}

// Waiting ids go to the front one by one, which turns their order round; the others are appended.
// With ids 2 and 4 of four waiting, the list grows as 1; 2 1; 2 1 3; 4 2 1 3.
std::vector<int> DlgAchievement::order(const std::vector<bool>& pending) {
    std::vector<int> ids;
    for (int id = 1; id <= static_cast<int>(pending.size()); ++id) {
        if (pending[static_cast<std::size_t>(id) - 1])
            ids.insert(ids.begin(), id);
        else
            ids.push_back(id);
    }
    return ids;
}

// One step is 100 / 37, about 2.7 percent, since three of the forty rows fit in the visible
// height. Dragging down, a quarter step is enough to go on to the next row: from 0, a release at 3
// settles at 2.7 and one at 4 at 5.4. Dragging up always settles on the step above, so from 10 a
// release at 4 also gives 2.7. A position at or above the top is returned unchanged.
double DlgAchievement::snap(double q, double start) {
    const double w = 100.0 / (kRows - 3);
    if (q <= 0)
        return q;
    const double m = std::fmod(q, w);
    if (q >= start)
        return m > w / 4 ? q - m + w : q - m;
    return q - m;
}

// The bounds 21.6, 59.4 and 91.8 are 8, 22 and 34 times 2.7, close to the row step snap uses. A
// bound belongs to the group it starts, so 21.6 already gives the second heading.
std::string_view DlgAchievement::category(double q) {
    if (q >= 0 && q < 21.6)
        return "武器";
    if (q >= 21.6 && q < 59.4)
        return "击杀";
    if (q >= 59.4 && q < 91.8)
        return "技巧";
    return "道具";
}

// The inner container's y runs from -range at the top to 0 at the bottom. With 40 rows the range
// is 5440 - 416 = 5024, so y = -2512 gives 50. A list that fits its view reports 0.
double DlgAchievement::listPercent() const {
    const double range = list_->innerSize().height - kVisibleHeight;
    return range <= 0 ? 0 : 100 * (1 + list_->innerPosition().y / range);
}

void DlgAchievement::create() {
    Dlgbase::create();
    // The window's buttons send their message first and sound after it.
    for (const char* name : {"btn_01", "btn_02", "btn_03"})
        if (auto button = seek<Widget>(name)) {
            const std::string message = fmt::format("{}_{}", static_cast<int>(WindowId::Achievements), name);
            const std::string sound =
                std::string(name) == "btn_02" ? "sounds/PartnerSlide.mp3" : kButtonSound;
            UIButton::create(button, name, [this, message, sound] {
                services_.bus.send(message, WindowId::Achievements);
                playSound(sound);
            });
        }
    list_ = seek<ScrollView>("ScrollView");
    slider_ = seek<Slider>("Slider");
    dropName_ = seekNode("Label_DropName");
    buildRows();

    for (const auto& [name, grades] :
         {std::pair{"Button_Grade", true}, std::pair{"Button_Achievement", false}})
        if (auto tab = seek<Widget>(name))
            tab->onTouchEvent = [this, grades = grades](Widget&, TouchPhase phase) {
                if (phase == TouchPhase::Began)
                    playSound(kButtonSound);
                else if (phase == TouchPhase::Ended)
                    selectPage(grades);
            };

    if (slider_)
        slider_->onPercentChanged = [this](Slider&, double percent) {
            list_->scrollToPercentVertical(percent, kSnapSeconds, true);
        };
    // The three callbacks are the start, the move and the end of a drag. The start position is
    // kept because snap needs it to tell the direction.
    touchLayer_ = TQScrollView::MouseGame(
        *widget(), [this](float, float) { dragStart_ = listPercent(); },
        [this](float, float) {
            if (slider_)
                slider_->setPercent(listPercent());
        },
        [this](float, float) {
            // The target is fixed at release. The heading changes at once, while the scroll starts
            // 0.1 s later and takes another 0.1 s.
            const double q = snap(listPercent(), dragStart_);
            widget()->runAction(act::sequence(act::delay(kSnapDelay), act::call([this, q] {
                                                  list_->scrollToPercentVertical(q, kSnapSeconds, true);
                                              })));
            if (dropName_)
                setWidgetText(*dropName_, std::string(category(q)));
        });
    touchLayer_->setLocalZ(1000);

    reveal01_ = seekNode("Panel_01");
    show_ = seekNode("Image_Show", reveal01_.get());
    auto button = seekNode("Button_Continue", reveal01_.get());
    reveal_.create({reveal01_,
                    seekNode("Image_Head1", reveal01_.get()),
                    seekNode("Label_ItemName", reveal01_.get()),
                    seekNode("Label_continue", reveal01_.get()),
                    show_,
                    button,
                    {seekNode("Label_Reward01", reveal01_.get()), seekNode("Image_Money01", reveal01_.get()),
                     seekNode("Label_Re01", reveal01_.get())}},
                   {{568, 320}, {590, 320}}, [this](const std::string& file) { playSound(file); });
    UIButton::create(asWidget(button), "Button_Continue", [this] { onContinue(); });
}

// Takes the template row out of the layout and fills the list with clones of it, keeping the nodes
// that change later in rows_.
void DlgAchievement::buildRows() {
    auto row = seekNode("Panel_Node");
    row->removeFromParent();
    list_->setInnerSize({kRowWidth, kRowHeight * kRows});
    for (int id = 1; id <= kRows; ++id) {
        const AchievementRecord& a = services_.data.getAchievement(id);
        auto clone = row->clone();
        // y counts up from the bottom, so id 1 stands highest at 136 * 39 = 5304 and id 40 at 0.
        // setShow moves the rows on each showing.
        clone->setPosition({0, kRowHeight * static_cast<float>(kRows - id)});
        list_->inner()->addChild(clone);
        Row& r = rows_[static_cast<std::size_t>(id) - 1];
        r.node = clone;
        setWidgetText(*seekNode("Label_Names", clone.get()), a.name);
        setWidgetText(*seekNode("Label_KillNum", clone.get()), a.info);
        setWidgetText(*seekNode("Label_Num", clone.get()), fmt::format("X{}", a.rewardValue));
        showRankPicture(*seekNode("Image_Rank", clone.get()), id);
        auto showPre = seekNode("Button_ShowPre", clone.get());
        // This button only carries the progress text, so it takes no presses; claiming goes
        // through Button_Finish.
        asWidget(showPre)->setEnabled(false);
        r.per = seekNode("Label_Per", showPre.get());
        if (a.rewardType == kDiamondReward)
            setPicture(services_.engine, *seekNode("Image_Note", clone.get()), kDiamonds);
        r.finish = seekNode("Button_Finish", clone.get());
        // The handler holds the achievement id, not the place in the list, so it still claims the
        // right row after a reordering.
        UIButton::create(asWidget(r.finish), "Button_Finish", [this, id] { claim(id); });
        setButton(id);
    }
}

void DlgAchievement::showRankPicture(Node& image, int id) const {
    if (id > kGunRows) {
        setPicture(services_.engine, image, kFolder + services_.data.getAchievement(id).iconPng);
        return;
    }
    setPicture(services_.engine, image, kGunFrame);
    auto gun = ImageView::create(services_.engine.assets(),
                                 "CUI/NewUI/Weapon/" + services_.data.getGunData(id).name + ".png");
    gun->setScale(0.5f);
    const Size size = image.contentSize();
    gun->setPosition({size.width / 2, size.height / 2 + 20});
    // The gun is added as a child, and setPicture does not remove it, so a node that is used again
    // must be emptied first, as claim and onContinue do with show_.
    image.addChild(gun);
}

void DlgAchievement::show() {
    Dlgbase::show();
    setAchievementMedal();
    seekNode("Image_New1")->setVisible(false);
    setGradeData();
    if (slider_)
        slider_->setPercent(0);
    // The rows must be measured before the save, the badge and the ordering below, since all three
    // work from the marks setButton writes.
    for (int id = 1; id <= kRows; ++id)
        setButton(id);
    services_.props->SaveProp_str("Table_Achievement", services_.props->list("Table_Achievement"));
    guideEvent(6, 1, 2);
    setNew();
    selectPage(false);
    setShow();
}

// Marks a newly reached row in the live list only and does not save; show saves once after all the
// rows. The claimed state is applied last, so it hides the finish button that 100 percent has just
// shown.
void DlgAchievement::setButton(int id) {
    auto& props = *services_.props;
    const AchievementRecord& a = services_.data.getAchievement(id);
    Row& r = rows_[static_cast<std::size_t>(id) - 1];
    const double p = screens_.play.achievementPercent(a);
    const bool claimed = props.slot("Table_FinishAchievement", id) == 1;
    if (p >= 100) {
        const ProfileList& pending = props.list("Table_Achievement");
        if (!claimed && props.slot("Table_Achievement", id) != 1 &&
            static_cast<std::size_t>(id) <= pending->size())
            (*pending)[static_cast<std::size_t>(id) - 1] = 1;
        r.finish->setVisible(true);
    }
    setWidgetText(*r.per, fmt::format("{}%", p));
    if (claimed) {
        setWidgetText(*r.per, "已领取");
        asWidget(r.finish)->setEnabled(false);
        r.finish->setVisible(false);
    }
}

void DlgAchievement::setShow() {
    std::vector<bool> pending;
    for (int id = 1; id <= kRows; ++id)
        pending.push_back(services_.props->slot("Table_Achievement", id) == 1);
    const std::vector<int> ids = order(pending);
    // Place k counts from the top, so k = 0 gets y = 5304. Only the nodes move; rows_ stays
    // indexed by id.
    for (std::size_t k = 0; k < ids.size(); ++k)
        rows_[static_cast<std::size_t>(ids[k]) - 1].node->setPosition(
            {0, kRowHeight * static_cast<float>(kRows - 1 - static_cast<int>(k))});
}

// The badge counts rows waiting to be claimed and is hidden at zero.
void DlgAchievement::setNew() {
    int count = 0;
    for (int id = 1; id <= kRows; ++id)
        count += services_.props->slot("Table_Achievement", id) == 1 ? 1 : 0;
    auto badge = seekNode("Image_New1");
    badge->setVisible(count > 0);
    if (count > 0)
        setWidgetText(*seekNode("BitmapLabel_9", badge.get()), std::to_string(count));
}

// Settles the claim in full before the reveal starts, so the reveal is only a display and its
// Continue button pays nothing.
void DlgAchievement::claim(int id) {
    auto& props = *services_.props;
    Row& r = rows_[static_cast<std::size_t>(id) - 1];
    // A claimed row never pays again, however fast the taps come.
    if (props.slot("Table_FinishAchievement", id) == 1 || !r.finish->visible())
        return;
    playSound(kButtonSound);
    setWidgetText(*r.per, "已领取");
    asWidget(r.finish)->setEnabled(false);
    r.finish->setVisible(false);

    // The claimed mark is set before the payment, so a repeated tap stops at the check above.
    ProfileList finished = props.list("Table_FinishAchievement");
    (*finished)[static_cast<std::size_t>(id) - 1] = 1;
    props.SaveProp_str("Table_FinishAchievement", finished);
    ProfileList pending = props.list("Table_Achievement");
    if ((*pending)[static_cast<std::size_t>(id) - 1] == 1)
        (*pending)[static_cast<std::size_t>(id) - 1] = 0;
    props.SaveProp_str("Table_Achievement", pending);

    const AchievementRecord& a = services_.data.getAchievement(id);
    // Type 1 pays money; every other type is paid in diamonds.
    if (a.rewardType == 1) {
        props.SaveProp_str("Label_Money", props.number("Label_Money") + a.rewardValue);
        setWidgetText(*seekNode("Label_Money"), whole(props.number("Label_Money")));
    } else {
        props.SaveProp_str("Label_SpecialMoney", props.number("Label_SpecialMoney") + a.rewardValue);
        setWidgetText(*seekNode("Label_Diamonds"), whole(props.number("Label_SpecialMoney")));
    }
    setNew();

    reveal01_->setVisible(true);
    // Arms Continue for this reveal. The claimed row keeps its place in the list until then.
    continued_ = false;
    setWidgetText(*seekNode("Label_ItemName", reveal01_.get()), a.name);
    setWidgetText(*seekNode("Label_Reward01", reveal01_.get()), fmt::format("x{}", a.rewardValue));
    if (a.rewardType == kDiamondReward)
        setPicture(services_.engine, *seekNode("Image_Money01", reveal01_.get()), kDiamonds);
    // Clears the gun of an earlier claim, which would otherwise lie over the new picture.
    show_->removeAllChildren();
    showRankPicture(*show_, id);
    reveal_.play();

    // Logged after the list has been updated, so the logged number includes this claim.
    if (screens_.eventLog)
        screens_.eventLog->addSlotLog(LogSlot::AchievementClaimed,
                                      LogServerManager::digitNumber(8, *finished));
}

// Ignored while the reveal is still playing, and answered once per claim. The rows are reordered
// here, just before the panel closes, so the claimed row drops back among the others in id order.
void DlgAchievement::onContinue() {
    if (continued_ || !reveal_.finished())
        return;
    continued_ = true;
    setShow();
    playSound(kButtonSound);
    reveal01_->setVisible(false);
    show_->removeAllChildren();
}

// Each page has three pictures, and the two sets are switched as opposites, so exactly one page
// shows.
void DlgAchievement::selectPage(bool grades) {
    seekNode("Image_GradeLayer")->setVisible(grades);
    seekNode("Image_Grade1")->setVisible(grades);
    seekNode("Image_Achievement2")->setVisible(grades);
    seekNode("Image_Achievement")->setVisible(!grades);
    seekNode("Image_Grade2")->setVisible(!grades);
    seekNode("Image_Achievement1")->setVisible(!grades);
}

void DlgAchievement::setAchievementMedal() {
    setPicture(services_.engine, *seekNode("Image_Honor"),
               levelMedalPicture(services_.data, static_cast<int>(services_.props->number("Label_level"))));
}

void DlgAchievement::setGradeData() {
    const auto& props = *services_.props;
    auto page = seekNode("Image_GradeLayer");
    auto text = [&](const char* name, const std::string& value) {
        setWidgetText(*seekNode(name, page.get()), value);
    };
    const double shots = props.number("Int_Shooting"), hits = props.number("Int_Hit");
    const double heads = props.number("Int_Rifleman");
    text("Label_ShotTimes", whole(shots));
    text("Label_HitCounts", whole(hits));
    text("Label_HeadShotTimes", whole(heads));
    text("Label_HeadShotStreak", whole(props.number("Int_ContinuousRifleman")));
    text("Label_KillNum", whole(props.number("Int_kill")));
    // Both rates are shares of the shots fired, so headshots are not measured against hits. With 7
    // shots, 3 hits give 42.86, shown as (42%), and 1 headshot gives (14%). No shots shows (0%)
    // without dividing.
    auto rate = [&](double part) {
        return shots == 0 ? std::string("(0%)") : fmt::format("({}%)", std::floor(part / shots * 100));
    };
    text("Label_HitRate", rate(hits));
    text("Label_HeadShotRate", rate(heads));
    const int level = static_cast<int>(props.number("Label_level"));
    const std::string lv = fmt::format("LV.{}", level);
    text("Lable_LVEx", lv);
    setWidgetText(*seekNode("Label_LV"), lv);
    // A level without a record leaves the bar as it is. Otherwise 50 experience of a needed 200
    // fills it to 25 percent.
    if (services_.data.getAllPlaylevel().count(level))
        setWidgetPercent(*seekNode("ProgressBar_Life"),
                         props.number("Label_Experience") / services_.data.getLevelID(level).levelExp * 100);
    setWidgetText(*seekNode("Label_Money"), whole(props.number("Label_Money")));
    setWidgetText(*seekNode("Label_Diamonds"), whole(props.number("Label_SpecialMoney")));
    // The names follow the slot order of AchievementGrade: slot 1 is S and slot 5 is D.
    const char* grades[] = {"Label_S", "Label_A", "Label_B", "Label_C", "Label_D"};
    for (int k = 0; k < 5; ++k)
        text(grades[k], whole(props.slot("AchievementGrade", k + 1)));
}

void DlgAchievement::Error(const FieldSource&) {
    logError("DlgAchievement:Error");
}

} // namespace dl

/*
 * Lets a user build a guide's step script by hand: the panel shows the chosen kind of element on
 * the current page, and its buttons change that element. The pages belong to strip_. A button
 * passes its change to strip_->edit, and the strip reports a page through onPage, where changeStep
 * copies the elements and refresh redraws the panel. The panel reads that copy, stepData_, but
 * does not edit it, so a change shows only after a report. create has to run before show, as it
 * makes the strip and wires the buttons.
 */
#include "guide/editor/DlgNewGuideEdit.h"

#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/widget/Button.h"
#include "engine/widget/CheckBox.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace dl {

namespace {

constexpr int kStripZ = 150;
constexpr int kPanelZ = 151;
constexpr double kListTime = 0.3;
// Scale of a closed list. It floors to 0, while an open list's 1 floors to 1, which is how
// closeList and toggleList tell them apart.
constexpr float kClosed = 0.001f;
constexpr float kPreviewSize = 100;
constexpr float kStepPanelDrop = 60;
const std::string kFolder = "CUI/NewUI/Guide/";

// One row of kKinds: the button that picks a kind, the element's gtype, the title shown, and which
// groups of stepper buttons refresh enables for it.
struct Kind {
    const char* button;
    const char* kind;
    const char* title;
    bool points, replay, speed, angle;
};
constexpr Kind kKinds[] = {
    {"img1_btn", "pic1", "图片1", true, true, true, true},
    {"img2_btn", "pic2", "图片2", true, true, true, true},
    {"anim_btn", "anim", "动画", true, true, true, true},
    {"frame_btn", "text", "对话框", true, true, true, false},
    {"mask_btn", "mask", "遮罩", true, false, false, false},
};

// Null for kinds without a button, such as auto, hide and save, which lets callers use it as a
// filter.
const Kind* kindOf(const std::string& kind) {
    for (const Kind& k : kKinds)
        if (kind == k.kind)
            return &k;
    return nullptr;
}

const char* const kImages[] = {"guide_renwu_gang.png",
                               "guide_renwu_hei.png",
                               "guide_renwu_luo.png",
                               "guide_renwu_mei.png",
                               "guide_renwu_ky.png",
                               "guide_shou.png",
                               "di.png",
                               "dantiao.png",
                               "tiaozhan.png",
                               "duoren.png",
                               "mf.png"};

struct ArmatureEntry {
    const char* file;
    const char* armature;
    const char* movement;
};
/// The guide's own pointer armature, each of its movements a choice.
constexpr ArmatureEntry kArmatures[] = {
    {"CUI/Armature/js_cjtx.ExportJson", "js_cjtx", "an_n"},
    {"CUI/Armature/js_cjtx.ExportJson", "js_cjtx", "an_n_1"},
    {"CUI/Armature/js_cjtx.ExportJson", "js_cjtx", "an_n_2"},
    {"CUI/Armature/js_cjtx.ExportJson", "js_cjtx", "tu_biao"},
    {"CUI/Armature/js_cjtx.ExportJson", "js_cjtx", "jin"},
    {"CUI/Armature/js_cjtx.ExportJson", "js_cjtx", "jin_2"},
    {"CUI/Armature/js_cjtx.ExportJson", "js_cjtx", "rx_1"},
    {"CUI/Armature/js_cjtx.ExportJson", "js_cjtx", "kl_1"},
};

/// Where list entry i (from 0) stands: five a row, from the top of a list of height `h`.
Vec2 entryPlace(int i, float h, float left) {
    // Entry 7 in a list 400 high with left 40 falls in the second row, third column: x = 40 + 2 *
    // 100 = 240, y = 400 - 2 * 100 = 200.
    return {left + 100.0f * static_cast<float>(i % 5), h - 100.0f * static_cast<float>(i / 5 + 1)};
}

std::string number(double v) {
    return fmt::format("{}", v);
}

} // namespace

DlgNewGuideEdit::DlgNewGuideEdit(WindowServices& services) : Dlgbase(services, WindowId::GuideEditor) {
    reset();
}

// The floating button hangs on the UI layer and not under this window's view, and its handler
// holds this, so it has to be taken off by hand.
DlgNewGuideEdit::~DlgNewGuideEdit() {
    if (floatingEdit_)
        floatingEdit_->removeFromParent();
}

void DlgNewGuideEdit::reset() {
    setBackdropAlpha(0);
    setZ(kPanelZ);
}

void DlgNewGuideEdit::wire(const std::string& name, std::function<void()> click) {
    if (auto w = seek<Widget>(name))
        UIButton::create(w, name, std::move(click));
}

// The handlers use strip_, which is made only near the end, so none of them may run before create
// has finished.
void DlgNewGuideEdit::create() {
    Dlgbase::create();
    Engine& engine = services_.engine;

    for (const Kind& k : kKinds)
        wire(k.button, [this, kind = std::string(k.kind)] { chooseKind(kind); });
    // One button works both ways: it deletes the chosen kind when the page has it and makes it
    // otherwise, as the caption set in refresh says.
    wire("cd_btn", [this] {
        const std::string kind = curObj_;
        strip_->edit([&](StepEdited& page) {
            if (page.has(kind))
                page.removeObj(kind);
            else
                page.makeObj(kind);
        });
    });
    wire("change_btn", [this] { toggleList(curObj_ == "anim" ? "animList_panel" : "imgList_panel"); });
    wire("img_closeList_btn", [this] { toggleList("imgList_panel"); });
    wire("anim_closeList_btn", [this] { toggleList("animList_panel"); });

    wire("addPoint_btn", [this] {
        stepper("pic1 pic2 anim text mask", [this](const GuideElement&) {
            strip_->edit([&](StepEdited& p) { p.addPoint(curObj_, StepEdited::kNewPoint); });
        });
    });
    // The last point stays, since walkGuidePath does not place a node at all when the element has
    // no points.
    wire("subPoint_btn", [this] {
        stepper("pic1 pic2 anim text mask", [this](const GuideElement& e) {
            if (e.points.size() > 1)
                strip_->edit([&](StepEdited& p) { p.subPoint(curObj_); });
        });
    });
    wire("addReplay_btn", [this] {
        stepper("pic1 pic2 anim text", [this](const GuideElement& e) {
            if (e.repeatTimes)
                strip_->edit([&](StepEdited& p) { p.setRepTimes(curObj_, *e.repeatTimes + 1); });
        });
    });
    // Stops at 0, which walkGuidePath takes as endless: a press at 1 gives 0, and the walk no
    // longer ends.
    wire("subReplay_btn", [this] {
        stepper("pic1 pic2 anim text", [this](const GuideElement& e) {
            if (e.repeatTimes && *e.repeatTimes > 0)
                strip_->edit([&](StepEdited& p) { p.setRepTimes(curObj_, *e.repeatTimes - 1); });
        });
    });
    wire("addSpeed_btn", [this] {
        stepper("pic1 pic2 anim text", [this](const GuideElement& e) {
            if (e.speed)
                strip_->edit([&](StepEdited& p) { p.setSpeed(curObj_, *e.speed + 10); });
        });
    });
    // Speed is cut off at 0, so 5 becomes 0 and not -5. At 0 guidePathSpeed falls back to its
    // default of 150, so the element does not stand still.
    wire("subSpeed_btn", [this] {
        stepper("pic1 pic2 anim text", [this](const GuideElement& e) {
            if (e.speed && *e.speed > 0)
                strip_->edit([&](StepEdited& p) { p.setSpeed(curObj_, std::max(0.0, *e.speed - 10)); });
        });
    });
    for (const auto& [name, by] : {std::pair{"addAngle_btn", 5.0}, std::pair{"subAngle_btn", -5.0}})
        wire(name, [this, by = by] {
            stepper("pic1 pic2 anim", [this, by](const GuideElement& e) {
                if (e.rotation)
                    strip_->edit([&](StepEdited& p) { p.setRotation(curObj_, *e.rotation + by); });
            });
        });
    // The auto element must already be on the page: unlike the hide time below, a press does
    // nothing without one.
    wire("addTime_btn", [this] {
        if (const GuideElement* a = element("auto"))
            strip_->edit([&](StepEdited& p) { p.setAutoTime(a->time.value_or(0) + 0.5); });
    });
    // A time above 0 also proves that the optional holds a value, so *a->time may be read.
    wire("subTime_btn", [this] {
        if (const GuideElement* a = element("auto"); a && a->time.value_or(0) > 0)
            strip_->edit([&](StepEdited& p) { p.setAutoTime(*a->time - 0.5); });
    });
    // The hide time: the first press makes the step's hide element, which then stays.
    for (const auto& [name, by] : {std::pair{"addTime_btn_0", 0.5}, std::pair{"subTime_btn_0", -0.5}})
        wire(name, [this, by = by] {
            logDebug("[新手] {}", by > 0 ? "增加自动隐藏时间" : "减少自动隐藏时间");
            const GuideElement* h = element("hide");
            // Worked out before the edit, since h points into stepData_, which a report replaces.
            // With no hide element yet, the add button gives 0.5 and the sub button 0.
            const double time = std::max(0.0, (h ? h->time.value_or(0) : 0) + by);
            strip_->edit([&](StepEdited& p) { p.setHideTime(time); });
        });
    if (auto box = seek<CheckBox>("clickTurn_cbox"))
        box->onSelect = [this](CheckBox&, bool on) {
            // A page without a mask gets one before the flag is set; refresh reads the flag back
            // from the auto element.
            strip_->edit([&](StepEdited& p) {
                if (!p.has("mask"))
                    p.makeObj("mask");
                p.setClickJump(on);
            });
        };
    if (auto box = seek<CheckBox>("save_cbox"))
        box->onSelect = [this](CheckBox&, bool on) {
            strip_->edit([&](StepEdited& p) { p.setSaveStep(on); });
        };

    wire("create_btn", [this] {
        strip_->pushStep();
        strip_->sendData();
    });
    wire("insert_btn", [this] { strip_->insertStep(curStepId_); });
    wire("delete_btn", [this] { strip_->deleteStep(curStepId_); });
    // The preview plays on the game's own windows, so services_.windows must be set; without a
    // clock the time passed is 0. The panel then steps aside to leave the screen to the overlay.
    // print is optional, and lastRecord_ keeps the result either way.
    wire("ok_btn", [this] {
        const auto now = static_cast<std::int64_t>(services_.clock ? services_.clock->now() : 0);
        lastRecord_ = strip_->runPreview(*services_.windows, now);
        if (print)
            print(lastRecord_);
        if (view()->visible())
            toggleShown();
    });
    wire("allhide_btn", [this] { toggleShown(); });

    wire("esh_btn", [this] {
        auto panel = seekNode("edit_panel");
        const Size size = panel->contentSize();
        // Put away, the panel stands at x = 1137, one past the 1136 edge, and this test relies on
        // that one pixel. A panel 300 wide at scale 1 comes back to x = 1136 - 300 = 836.
        const bool out = panel->position().x > 1136;
        const Vec2 to = out ? Vec2{1136 - size.width * panel->scaleX(), 640 - size.height * panel->scaleY()}
                            : Vec2{1137, 640 - size.height * panel->scaleY()};
        panel->runAction(act::moveTo(kListTime, to));
        seekNode("esh_btn", panel.get())->runAction(act::rotateTo(kListTime, out ? 180 : 0));
    });
    wire("ssh_btn", [this] {
        // Lowered, the panel keeps this button's top in sight, so that it can be raised again.
        auto panel = seekNode("step_panel");
        const bool down = panel->position().y < 0;
        panel->runAction(act::moveTo(kListTime, {0, down ? 0 : -kStepPanelDrop}));
        seekNode("ssh_btn", panel.get())->runAction(act::rotateTo(kListTime, down ? 0 : 180));
    });

    // The floating edit button brings the panel back once it has been put away.
    if (auto tpl = seek<Widget>("eidt_btn")) {
        // A clone on the UI layer, because a child of the view would vanish along with it in
        // toggleShown. It starts hidden and disabled, to be switched on when the panel is put
        // away.
        floatingEdit_ = std::dynamic_pointer_cast<Widget>(tpl->clone());
        floatingEdit_->setPosition(600, 10);
        floatingEdit_->setEnabled(false);
        floatingEdit_->setVisible(false);
        services_.uiLayer->addChild(floatingEdit_, kPanelZ);
        UIButton::create(floatingEdit_, "eidt_btn", [this] { toggleShown(); });
    }
    if (auto b = seek<Widget>("create_btn"))
        b->setEnabled(false);
    for (const char* list : {"imgList_panel", "animList_panel"})
        if (auto l = seekNode(list))
            l->setScale(kClosed);
    buildLists();

    strip_ = std::make_unique<ScrollviewEdited>();
    // The callbacks are set before attach, so a report made from then on reaches the panel.
    strip_->onPage = [this](int step, const std::vector<GuideElement>& elements) {
        changeStep(step, elements);
    };
    strip_->onSelect = [this](const std::string& kind) { clicked_obj(kind); };
    strip_->attach(engine, services_.uiLayer, kStripZ);
}

void DlgNewGuideEdit::show() {
    Dlgbase::show();
    strip_->show();
    // Choosing a kind redraws the panel from the reported page. If none has been reported yet,
    // refresh returns early and the next report does the drawing, now that curObj_ is set.
    chooseKind("pic1");
}

void DlgNewGuideEdit::buildLists() {
    auto images = seekNode("imgList_panel");
    auto imageTemplate = seek<Widget>("img_btn");
    for (int i = 0; images && imageTemplate && i < static_cast<int>(std::size(kImages)); ++i) {
        const std::string path = kFolder + kImages[i];
        auto entry = std::dynamic_pointer_cast<Widget>(imageTemplate->clone());
        entry->setVisible(true);
        entry->setPosition(entryPlace(i, images->contentSize().height, 40));
        if (auto picture = std::dynamic_pointer_cast<ImageView>(seekNode("img", entry.get()))) {
            picture->setPicture(services_.engine.assets(), path);
            const Size size = picture->contentSize();
            // Fits the picture into 80 px without enlarging it: 200 x 160 gets 80 / 200 = 0.4, and
            // 40 x 20 keeps 1.
            picture->setScale(std::min(1.0f, 80 / std::max(size.width, size.height)));
        }
        images->addChild(entry);
        entries_.push_back(entry);
        UIButton::create(entry, "img_btn", [this, path] {
            setPreviewImage(path);
            strip_->edit([&](StepEdited& p) { p.changeTexture(curObj_, path); });
        });
    }
    auto armatures = seekNode("animList_panel");
    auto armatureTemplate = seekNode("anim_bp");
    for (int i = 0; armatures && armatureTemplate && i < static_cast<int>(std::size(kArmatures)); ++i) {
        const ArmatureEntry a = kArmatures[i];
        auto entry = armatureTemplate->clone();
        entry->setVisible(true);
        entry->setPosition(entryPlace(i, armatures->contentSize().height, 45));
        if (auto label = seekNode("anim_lab", entry.get()))
            setWidgetText(*label, a.movement);
        armatures->addChild(entry);
        entries_.push_back(entry);
        if (auto button = std::dynamic_pointer_cast<Widget>(seekNode("anim_btn", entry.get())))
            UIButton::create(button, "anim_btn", [this, a] {
                // Only a carrier for the three names that setPreviewArmature reads; it does not
                // become part of a page.
                GuideElement shown;
                shown.filePath = a.file;
                shown.createName = a.armature;
                shown.actionName = a.movement;
                setPreviewArmature(shown);
                strip_->edit([&](StepEdited& p) { p.changeArmature(a.file, a.armature, a.movement); });
            });
    }
}

void DlgNewGuideEdit::changeStep(int step, const std::vector<GuideElement>& elements) {
    curStepId_ = step;
    if (auto label = seekNode("stepid_fnt"))
        setWidgetText(*label, std::to_string(step));
    stepData_ = elements;
    if (!curObj_.empty())
        refresh();
}

void DlgNewGuideEdit::clicked_obj(const std::string& kind) {
    if (kindOf(kind))
        chooseKind(kind);
}

void DlgNewGuideEdit::chooseKind(const std::string& kind) {
    const Kind* k = kindOf(kind);
    if (!k)
        return;
    curObj_ = kind;
    // Closes the list that does not serve the new kind: armatures use animList_panel, pictures and
    // text use imgList_panel, and a mask uses neither.
    if (kind == "anim") {
        closeList("imgList_panel");
    } else if (kind == "mask") {
        closeList("imgList_panel");
        closeList("animList_panel");
    } else {
        closeList("animList_panel");
    }
    if (auto label = seekNode("cur_lab"))
        setWidgetText(*label, k->title);
    refresh();
}

// Finds the first element of a kind on the current page. The pointer leads into stepData_ and must
// not be used after the next report.
const GuideElement* DlgNewGuideEdit::element(const std::string& kind) const {
    if (!stepData_)
        return nullptr;
    auto it = std::find_if(stepData_->begin(), stepData_->end(),
                           [&](const GuideElement& e) { return e.gtype == kind; });
    return it == stepData_->end() ? nullptr : &*it;
}

const GuideElement* DlgNewGuideEdit::current() const {
    return element(curObj_);
}

void DlgNewGuideEdit::stepper(const std::string& kinds,
                              const std::function<void(const GuideElement&)>& change) {
    const GuideElement* e = current();
    // kinds is searched as plain text, which works as long as no kind's name is part of another's,
    // as with pic1, pic2, anim, text and mask. Without an element of the chosen kind the press is
    // ignored.
    if (!e || kinds.find(curObj_) == std::string::npos)
        return;
    const GuideElement copy = *e; // the strip's report replaces the panel's copy
    change(copy);
}

void DlgNewGuideEdit::setGroup(const std::string& prefix, bool on) {
    const std::uint8_t opacity = on ? 255 : 100;
    for (const char* part : {"_lab", "_num"})
        if (auto n = seekNode(prefix + part))
            n->setOpacity(opacity);
    // The first letter is raised to match the button names: speed gives speed_num but subSpeed_btn
    // and addSpeed_btn. The prefix must not be empty.
    std::string name = prefix;
    name[0] = static_cast<char>(std::toupper(name[0]));
    for (const char* side : {"sub", "add"})
        if (auto b = seek<Widget>(side + name + "_btn"))
            b->setEnabled(on);
}

void DlgNewGuideEdit::setNumber(const std::string& name, double v) {
    if (auto n = seekNode(name))
        setWidgetText(*n, number(v));
}

void DlgNewGuideEdit::setPreviewImage(const std::string& image) {
    // The armature goes first, so a picture and an armature are not shown together.
    if (previewArmature_) {
        previewArmature_->removeFromParent();
        previewArmature_.reset();
    }
    auto picture = seek<ImageView>("cur_img");
    if (!picture)
        return;
    if (image.empty() || !services_.engine.assets().findPicture(image)) {
        picture->setVisible(false);
        return;
    }
    picture->setPicture(services_.engine.assets(), image);
    const Size size = picture->contentSize();
    picture->setScale(std::min(1.0f, kPreviewSize / std::max(size.width, size.height)));
    picture->setVisible(true);
}

void DlgNewGuideEdit::setPreviewArmature(const GuideElement& e) {
    // An empty name clears both the old armature and the picture, so a missing file leaves the
    // area blank rather than showing the previous choice.
    setPreviewImage("");
    auto area = seekNode("show_panel");
    if (!area || !services_.engine.assets().exists(e.filePath))
        return;
    auto& cache = services_.engine.service<ArmatureCache>();
    cache.load(e.filePath);
    auto armature = cache.create(e.createName);
    const Size size = armature->contentSize();
    // Guards the division against an armature without a size. Unlike pictures, a small one is
    // enlarged: 50 x 50 gets 2, while 50 x 100 gets min(2, 1) = 1.
    if (size.width > 0 && size.height > 0)
        armature->setScale(std::min(kPreviewSize / size.width, kPreviewSize / size.height));
    armature->setPosition(area->contentSize().width / 2, area->contentSize().height / 2);
    if (e.actionName.empty() || !armature->animation().play(e.actionName))
        armature->animation().playWithIndex(0);
    area->addChild(armature, 1);
    previewArmature_ = armature;
}

void DlgNewGuideEdit::refresh() {
    if (!stepData_ || !view())
        return;
    const GuideElement* autoStep = element("auto");
    const GuideElement* hide = element("hide");
    const GuideElement* save = element("save");
    if (auto box = seek<CheckBox>("clickTurn_cbox"))
        box->setSelected(autoStep && autoStep->clickJump.value_or(false));
    // The stored time is shown only while autoNext is on; otherwise the panel shows 0.
    setNumber("time_num", autoStep && autoStep->autoNext.value_or(false) ? autoStep->time.value_or(0) : 0);
    setNumber("time_num_0", hide ? hide->time.value_or(0) : 0);
    if (auto box = seek<CheckBox>("save_cbox"))
        box->setSelected(save && save->isSave.value_or(false));
    // Steps are appended from the final step and inserted from the others, so one of the two
    // buttons is off at a time.
    const bool last = strip_ && strip_->isFinalStep();
    if (auto b = seek<Widget>("create_btn"))
        b->setEnabled(last);
    if (auto b = seek<Widget>("insert_btn"))
        b->setEnabled(!last);

    const Kind* k = kindOf(curObj_);
    const GuideElement* e = current();
    auto change = seek<Widget>("change_btn");
    auto cd = seekNode("cd_btn");
    // With no such element on the page the groups are dimmed and cd_btn offers to make one; the
    // early return keeps e from being dereferenced below.
    if (!e || !k) {
        setPreviewImage("");
        for (const char* g : {"point", "replay", "speed", "angle"})
            setGroup(g, false);
        if (change)
            change->setEnabled(false);
        if (cd)
            setWidgetText(*cd, "生 成");
        return;
    }
    setGroup("point", k->points);
    setGroup("replay", k->replay);
    setGroup("speed", k->speed);
    setGroup("angle", k->angle);
    if (change)
        change->setEnabled(curObj_ != "mask");
    if (cd)
        setWidgetText(*cd, "删 除");
    setNumber("point_num", static_cast<double>(e->points.size()));
    // A mask's element names no picture to preview, so a fixed one stands for it. The branch
    // returns before the replay and speed numbers, whose groups are off for a mask.
    if (curObj_ == "mask") {
        setPreviewImage(kFolder + "kuang_not.png");
        setNumber("angle_num", 0);
        return;
    }
    if (curObj_ == "anim")
        setPreviewArmature(*e);
    else
        setPreviewImage(e->filePath);
    setNumber("replay_num", e->repeatTimes.value_or(0));
    setNumber("speed_num", e->speed.value_or(0));
    setNumber("angle_num", curObj_ == "text" ? 0 : e->rotation.value_or(0));
}

void DlgNewGuideEdit::closeList(const std::string& list) {
    auto l = seekNode(list);
    // Acts only on a fully open list; a closed one, at 0.001, floors to 0 and gets no action.
    if (l && std::floor(l->scaleX()) == 1)
        l->runAction(act::scaleTo(kListTime, kClosed));
}

void DlgNewGuideEdit::toggleList(const std::string& list) {
    auto l = seekNode(list);
    if (!l)
        return;
    if (std::floor(l->scaleX()) == 0)
        l->runAction(act::scaleTo(kListTime, 1));
    else
        l->runAction(act::scaleTo(kListTime, kClosed));
}

// Swaps the panel and the floating button. Only the view's visibility changes; the window is not
// hidden through the window manager, so the same call brings it back.
void DlgNewGuideEdit::toggleShown() {
    const bool away = view()->visible();
    view()->setVisible(!away);
    if (away) {
        // The strip was attached to the UI layer, not to the view, so it has to be hidden
        // separately.
        strip_->onhide();
    } else {
        // Back from a preview: the overlay gives the screen back to the pages.
        if (services_.windows && services_.windows->isShown(WindowId::GuideOverlay))
            services_.windows->hide_window(WindowId::GuideOverlay);
        strip_->show();
    }
    if (floatingEdit_) {
        floatingEdit_->setEnabled(away);
        floatingEdit_->setVisible(away);
        floatingEdit_->setScale(1);
    }
}

} // namespace dl

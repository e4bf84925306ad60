/*
 * Shows a scripted guide over the windows, one numbered step at a time. loadData clears what the
 * last step left and passes the new step's elements to apply, which picks the method for a mask,
 * hint, picture or armature by the element's type. A frame watch withdraws a mask or hint whose
 * target is gone, while taps and a timer move on through nextStep. curStep_ is 0 while no step is
 * loaded; the role picture's bounce and the delayed hide compare it with the step they began in,
 * so they do not act on a later one.
 */
#include "guide/DlgNewGuide.h"

#include "core/Mask.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/FontLibrary.h"
#include "engine/widget/Widget.h"
#include "guide/GuideManager.h"
#include "guide/GuidePath.h"
#include "guide/GuideTargets.h"
#include "platform/Log.h"
#include "ui/GameUIManager.h"
#include "ui/TQArmatureAnimation.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {

// Used for a round hole whose element gives no radius.
constexpr float kDefaultRadius = 100;
// The alpha of the black layer around the hole: a round hole gets the lighter shade, a polygon the
// darker one.
constexpr std::uint8_t kCircleShade = 120;
constexpr std::uint8_t kPolygonShade = 200;
constexpr int kAboveWindows = 100;
constexpr const char* kRoleImage = "CUI/NewUI/Guide/guide_renwu_gang.png";
constexpr const char* kFingerImage = "CUI/NewUI/Guide/guide_shou.png";
// The order within topLayer_ is armatures 3, finger 4, role picture 5, hint box 6, words 7.
constexpr int kArmatureZ = 3;
/// The hint and its box lie above the pointing hand and the pictures, so that nothing covers the words.
constexpr int kHintBoxZ = 6;
/// A hint box is half as wide again as its words, and 30 taller, but never narrower than 300.
constexpr float kLeastBoxWidth = 300, kBoxPerText = 1.5f, kBoxMargin = 30;
/// The least room between a hint box and the screen's edge.
constexpr float kEdge = 8;
constexpr const char* kGuideFont = "CUI/fonts/FZZDH_25.fnt";
/// A tap on the role picture swells it by a tenth and back, a tenth of a second each way.
constexpr double kBounce = 0.1;
constexpr float kBounceScale = 1.1f;
/// The default box is 420 wide; the hint wraps short of its rounded ends.
constexpr float kWrapWidth = 420 - 110;

} // namespace

DlgNewGuide::DlgNewGuide(WindowServices& services, GuideManager& manager)
    : Dlgbase(services, WindowId::GuideOverlay), manager_(manager) {
    reset();
}

DlgNewGuide::~DlgNewGuide() {
    // The movement callback, the frame watch and the step timer all capture this, so they are
    // undone before the members go. An id of 0 means that no timer is set.
    if (animation2_)
        animation2_->IniterEx({}, {});
    if (watch_)
        services_.engine.scheduler().unschedule(watch_);
    if (stepTimer_)
        services_.engine.scheduler().unschedule(stepTimer_);
}

void DlgNewGuide::reset() {
    setBackdropAlpha(0);
    setZ(150);
    mask_.reset();
    topLayer_.reset();
    target_.reset();
    curStep_ = 0;
    clickJump_ = false;
}

// The window's data is itself a pointer to the script, so there are two empty cases: no such data,
// and a stored null. Callers must be ready for null.
const StepScript* DlgNewGuide::script() const {
    const auto* s = dataAs<const StepScript*>();
    return s ? *s : nullptr;
}

void DlgNewGuide::create() {
    Dlgbase::create();
    Engine& engine = services_.engine;
    // The mask gets a holder of its own at the bottom, below topLayer_ at 10, so the shade does
    // not darken the hint or the pictures.
    maskHolder_ = Node::create();
    view()->addChild(maskHolder_, 0);
    topLayer_ = Node::create();
    view()->addChild(topLayer_, 10);
    // Without its picture role_ stays null, and so does finger_ below; the other methods test both
    // before use.
    if (engine.assets().findPicture(kRoleImage)) {
        role_ = Sprite::create(engine.assets(), kRoleImage);
        role_->setAnchor({0, 0});
        role_->setPosition(0, 320);
        topLayer_->addChild(role_, 5);
    }
    if (engine.assets().findPicture(kFingerImage)) {
        finger_ = Sprite::create(engine.assets(), kFingerImage);
        finger_->setAnchor({0, 0});
        finger_->setPosition(-100, 20);
        finger_->setVisible(false);
        topLayer_->addChild(finger_, 4);
    }
    // A plain box stands in until a text element names a picture for it; applyText then swaps the
    // node.
    textBox_ = ColorLayer::create({22, 18, 30, 215}, {300, 70});
    textBox_->setAnchor({0, 0});
    textBox_->setVisible(false);
    topLayer_->addChild(textBox_, kHintBoxZ);
    text_ = BitmapLabel::create(engine.service<FontLibrary>().bitmapFont(kGuideFont, engine.assets()),
                                "follow me!");
    fontFile_ = kGuideFont;
    text_->setWrapWidth(kWrapWidth);
    // Centred, unlike the box, which is placed by its corner; applyText therefore gives the two
    // different positions.
    text_->setAnchor({0.5f, 0.5f});
    text_->setVisible(false);
    topLayer_->addChild(text_, kHintBoxZ + 1);
    // The role picture advances the step; the touch goes on to the spotlight and the windows below.
    roleListener_ = std::make_shared<TouchListener>();
    roleListener_->onBegan = [this](const Touch& t) {
        if (!role_ || !role_->visibleInTree() || !role_->boundingBox().contains(t.location))
            return false;
        // The picture bounces under the finger, then the step moves on, unless another has loaded meanwhile.
        const int step = curStep_;
        role_->runAction(act::sequence(act::scaleTo(kBounce, kBounceScale), act::scaleTo(kBounce, 1.f),
                                       act::call([this, step] {
                                           if (curStep_ == step)
                                               nextStep();
                                       })));
        return false;
    };
    engine.touches().add(roleListener_, topLayer_);
}

void DlgNewGuide::show() {
    Dlgbase::show();
    view()->setLocalZ(kAboveWindows);
    // The watch is started once, even if show runs again before the window is hidden.
    if (!watch_)
        watch_ = services_.engine.scheduler().everyFrame([this](double) { checkTarget(); });
}

// Puts the window back to having no step. Timers are stopped first, so that neither the frame
// watch nor an automatic step finds the overlay half taken down.
void DlgNewGuide::onhide(std::function<void()> callback) {
    logDebug("DlgNewGuide:onhide");
    Scheduler& scheduler = services_.engine.scheduler();
    if (stepTimer_)
        scheduler.unschedule(stepTimer_);
    if (watch_)
        scheduler.unschedule(watch_);
    stepTimer_ = watch_ = 0;
    if (topLayer_)
        topLayer_->stopAllActions();
    removeMask();
    target_.reset();
    hintTarget_.reset();
    if (animation_)
        animation_->removeFromParent();
    animation_.reset();
    // With the name gone as well as the node, the next armature element loads and builds afresh.
    animationFile_.clear();
    // Work still waiting for the second armature is not lost here: it is put off to the next
    // frame.
    removeArmature2();
    // loadData skips a step that equals curStep_, so without this the same step could not be
    // loaded at the next show.
    curStep_ = 0;
    preview_ = false;
    Dlgbase::onhide(std::move(callback));
}

// Finds the spot, in world coordinates, that the guide wants touched. With a mask, the lit control
// comes first, then the hand if it lies in the hole, then the middle of the hole. Without one, a
// visible role picture comes before the hand, since tapping it advances the step. Empty when the
// window is not showing or nothing points anywhere.
std::optional<Vec2> DlgNewGuide::pointsAt() const {
    if (!isBeShowing())
        return std::nullopt;
    std::optional<Vec2> pointer;
    if (animation_ && animation_->visibleInTree())
        pointer = animation_->parent()->toWorld(animation_->position());
    if (mask_ && holeCentre_) {
        // The lit control is the spot: where the hand touches it, else its middle; the hole's middle
        // otherwise.
        if (const std::optional<Rect> lit = litControl()) {
            if (pointer && lit->contains(*pointer))
                return pointer;
            const Vec2 middle{lit->x + lit->width / 2, lit->y + lit->height / 2};
            // A control can be larger than the hole, which leaves its middle in the shade; that
            // point is then not offered.
            if (mask_->inHole(middle))
                return middle;
        }
        return pointer && mask_->inHole(*pointer) ? pointer : holeCentre_;
    }
    if (role_ && role_->visibleInTree()) {
        const Rect b = role_->boundingBox();
        return role_->parent()->toWorld({b.x + b.width / 2, b.y + b.height / 2});
    }
    return pointer;
}

// Gives the target control's box in world coordinates, or nothing if the target, its window or the
// widget cannot be found.
std::optional<Rect> DlgNewGuide::litControl() const {
    if (!target_ || !services_.windows)
        return std::nullopt;
    // From here on the window and widget names come from the target that was found reachable, not
    // from target_.
    const GuideTarget* open = reachableTarget(*services_.windows, *target_);
    const Dlgbase* window = open ? services_.windows->find_window(open->window) : nullptr;
    const std::shared_ptr<Node> widget = window ? window->seekNode(open->widget, window->view()) : nullptr;
    if (!widget || !widget->parent())
        return std::nullopt;
    const Rect box = widget->boundingBox();
    const Vec2 a = widget->parent()->toWorld({box.x, box.y});
    const Vec2 b = widget->parent()->toWorld({box.x + box.width, box.y + box.height});
    // Two opposite corners are converted and then sorted, since a mirrored parent swaps them: x
    // values of 200 and 150 give a box from 150 that is 50 wide.
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::optional<Rect> DlgNewGuide::hintBounds() const {
    if (!textBox_ || !textBox_->visibleInTree())
        return std::nullopt;
    return textBox_->boundingBox();
}

// Runs every frame while the watch is on. A step with a mask is judged by whether its control is
// reachable, a hint without one by whether its window is open.
void DlgNewGuide::checkTarget() {
    if (!services_.windows)
        return;
    // A hint without a spotlight goes with the window it points into: once that window is closed or covered
    // nothing of the step is left standing over what came instead. The control itself may be out of reach a
    // moment (the reload button while a reload turns), so only its window counts.
    if (hintTarget_ && !mask_ && !targetWindowOpen(*services_.windows, *hintTarget_)) {
        logDebug("[新手] 指引界面 {} 已不在眼前，撤去提示", hintTarget_->window);
        allUnVisible();
        // Forgetting the target makes this happen once and not again on every frame.
        hintTarget_.reset();
    }
    if (!target_ || !mask_)
        return;
    if (guideTargetReachable(*services_.windows, *target_))
        return;
    logDebug("[新手] 指引目标 {}/{} 不可用，撤去遮罩", target_->window, target_->widget);
    // Read before target_ is reset below, which would take the flag with it.
    const bool finish = target_->finishWhenUnreachable;
    removeMask();
    allUnVisible();
    target_.reset();
    if (finish)
        manager_.guideStepOver();
}

// Hides the nodes but leaves them attached, so that a later element can show them again. Only the
// mask is really removed, as each one is built new.
void DlgNewGuide::allUnVisible() {
    for (Node* n : {static_cast<Node*>(role_.get()), static_cast<Node*>(finger_.get()), textBox_.get(),
                    static_cast<Node*>(text_.get()), animation_.get(),
                    animation2_ ? static_cast<Node*>(animation2_->node().get()) : nullptr})
        if (n) {
            // Ends the walk first, so that a hidden node is not left moving along the old step's
            // path.
            stopGuidePath(*n);
            n->setVisible(false);
        }
    removeMask();
}

// May be called when there is no mask. It leaves target_ alone, so callers that give up the target
// must reset it themselves.
void DlgNewGuide::removeMask() {
    holeCentre_.reset();
    if (mask_) {
        mask_->destroy();
        mask_.reset();
    }
    if (maskHolder_)
        maskHolder_->removeAllChildren();
}

// Replaces the step on show with another one of the same script. Steps count from 1, and a number
// outside the script falls back to the first: with 4 steps, both 0 and 5 load step 1.
void DlgNewGuide::loadData(int step) {
    const StepScript* s = script();
    if (!s || !view())
        return;
    if (step < 1 || step > s->totalSteps) {
        logDebug("[新手] 传入步数不在正常范围，默认加载第一步");
        step = 1;
    }
    // Compared after the fallback, so a number out of range does nothing while step 1 is loaded.
    if (step == curStep_) {
        logDebug("[新手] 当前步指引数据已加载，不再重复加载");
        return;
    }
    topLayer_->stopAllActions();
    if (stepTimer_)
        services_.engine.scheduler().unschedule(stepTimer_);
    stepTimer_ = 0;
    // An element sets up only its own kind of node, so anything the new step does not mention has
    // to be hidden here.
    allUnVisible();
    target_.reset();
    hintTarget_.reset();
    // Module 0 stands for having no current module.
    const int module = manager_.getCurModule().value_or(0);
    logDebug("[新手] 加载模块 {} 第 {} 步数据", module, step);
    manager_.setModuleStep(module, step);
    // Set before the elements are applied, because the save and hide elements read curStep_ as the
    // step they belong to.
    curStep_ = step;
    ++stepLoads_;
    // One step may have several elements. They apply in script order, so a later element of the
    // same kind works on what an earlier one set up.
    for (const GuideElement& e : s->steps)
        if (e.step == step)
            apply(e);
    logDebug("[新手] 模块 {} 第 {} 步引导界面数据加载完成", module, step);
    // The target is first judged on the next frame: a window that reports its own show is not on show yet.
}

// Chooses by the type string; an unknown type is passed over without a message. Despite its name,
// "maskRect" makes a round hole and "mask" a polygon.
void DlgNewGuide::apply(const GuideElement& e) {
    if (e.gtype == "maskRect" || e.gtype == "mask")
        applyMask(e);
    else if (e.gtype == "text")
        applyText(e);
    else if (e.gtype == "pic1")
        applyRole(e);
    else if (e.gtype == "pic2")
        applyFinger(e);
    else if (e.gtype == "anim") {
        applyArmature(e);
        // An element without a target keeps the one set earlier in this step.
        if (e.target)
            hintTarget_ = e.target;
    } else if (e.gtype == "anim2")
        applyArmature2(e);
    else if (e.gtype == "auto") {
        clickJump_ = e.clickJump.value_or(false);
        // The timer is set only for a time above 0; without a time the step waits for a tap.
        if (e.autoNext.value_or(false) && e.time.value_or(0) > 0)
            stepTimer_ = services_.engine.scheduler().once(*e.time, [this] {
                // This timer has just fired. Its id is dropped before nextStep, which may load a
                // step that unschedules stepTimer_ and sets a new one.
                stepTimer_ = 0;
                logDebug("[新手] 自动跳转下一步");
                nextStep();
            });
        bindClickJump();
    } else if (e.gtype == "save") {
        // A preview shows the step but does not write progress.
        if (e.isSave.value_or(false) && !preview_)
            if (auto module = manager_.getCurModule()) {
                logDebug("[新手] 模块 {} 已保存到当前进度 {}", *module, curStep_);
                manager_.saveModuleInfo(*module, curStep_);
            }
    } else if (e.gtype == "hide")
        applyHide(e);
}

// Builds a new mask in place of the old one. An element without points only takes the old mask
// away.
void DlgNewGuide::applyMask(const GuideElement& e) {
    removeMask();
    if (e.points.empty())
        return;
    const bool circle = e.gtype == "maskRect";
    mask_ = Mask::create(services_.engine.touches(),
                         ColorLayer::create({0, 0, 0, circle ? kCircleShade : kPolygonShade}));
    if (circle) {
        // The last point is the centre of the circle; earlier ones are not used.
        mask_->drawCircle(e.points.back(), static_cast<float>(e.r.value_or(kDefaultRadius)));
        holeCentre_ = e.points.back();
    } else {
        mask_->drawPolygon(e.points);
        // The middle is the average of the corners: (0,0), (100,0), (100,50) and (0,50) give
        // (50,25). For a hollow shape it may lie outside the hole.
        Vec2 sum{0, 0};
        for (Vec2 p : e.points)
            sum += p;
        holeCentre_ = sum / static_cast<float>(e.points.size());
    }
    maskHolder_->addChild(mask_->clip());
    // Taken over even when empty: a mask without a target is then left alone by checkTarget.
    target_ = e.target;
    bindClickJump();
}

// Called after a mask is made and after an "auto" element sets clickJump_, so the two may come in
// either order in the script. An empty function takes the jump off again.
void DlgNewGuide::bindClickJump() {
    if (mask_)
        mask_->setOnTouchEndFun(clickJump_ ? std::function<void()>([this] { nextStep(); }) : nullptr);
}

// Places the hint box and its words, then sets them walking if there is a path. An element without
// a box picture hides both.
void DlgNewGuide::applyText(const GuideElement& e) {
    if (e.filePath.empty()) {
        textBox_->setVisible(false);
        text_->setVisible(false);
        return;
    }
    // A picture that cannot be found leaves the present box in use, so the words still have
    // something behind them.
    if (e.filePath != textBoxFile_ && engine().assets().findPicture(e.filePath)) {
        // The box is cut from the middle third of its picture, so any size keeps its corners.
        const Picture* picture = engine().assets().findPicture(e.filePath);
        // A 90 by 60 picture gets insets of 30 at the sides and 20 at top and bottom.
        const float w = picture->size.width / 3, h = picture->size.height / 3;
        auto box = NineSliceSprite::create(engine().assets(), e.filePath, {w, h, w, h});
        box->setAnchor({0, 0});
        textBox_->removeFromParent();
        textBox_ = box;
        textBoxFile_ = e.filePath;
        topLayer_->addChild(textBox_, kHintBoxZ);
    }
    // The words go in first because the box is measured from them: words 150 wide would give 225,
    // which is raised to 300, while 240 gives 360.
    text_->setString(e.text);
    // The box is sized to the words, not to the width they may wrap at.
    const Size box{std::max(kLeastBoxWidth, text_->textWidth() * kBoxPerText),
                   text_->contentSize().height + kBoxMargin};
    // Keep the whole hint on screen, clear of its edges, whatever the script says.
    Vec2 at = e.points.empty() ? Vec2{0, 0} : e.points.front();
    // clamp needs its lower bound not above its upper one, so the box plus both edges must fit the
    // design size. Words within the wrap width of 310 make a box of at most 465.
    at.x = std::clamp(at.x, kEdge, Engine::kDesignSize.width - kEdge - box.width);
    at.y = std::clamp(at.y, kEdge, Engine::kDesignSize.height - kEdge - box.height);
    // The label spans its wrap width with the words at its left: centre the words, not the span.
    const float middle = box.width / 2 + (text_->contentSize().width - text_->textWidth()) / 2;
    textBox_->setContentSize(box);
    textBox_->setPosition(at);
    text_->setPosition(at.x + middle, at.y + box.height / 2);
    textBox_->setVisible(true);
    text_->setVisible(true);
    if (e.points.size() > 1) {
        // The box walks the path from where it stands; the label keeps to its middle.
        GuideElement boxPath = e, labelPath = e;
        // The shift is how far the clamp moved the first point. The whole path moves by it, so the
        // walk keeps its shape; later points are not clamped themselves.
        const Vec2 shift{at.x - e.points.front().x, at.y - e.points.front().y};
        for (Vec2& p : boxPath.points)
            p = {p.x + shift.x, p.y + shift.y};
        for (Vec2& p : labelPath.points)
            p = {p.x + shift.x + middle, p.y + shift.y + box.height / 2};
        walkGuidePath(*textBox_, boxPath);
        walkGuidePath(*text_, labelPath);
    }
    // A new font applies after the box was sized; both guide fonts share their metrics, so it still fits.
    if (!e.fontFile.empty() && e.fontFile != fontFile_ && engine().assets().exists(e.fontFile)) {
        text_->setFont(engine().service<FontLibrary>().bitmapFont(e.fontFile, engine().assets()));
        fontFile_ = e.fontFile;
    }
}

Engine& DlgNewGuide::engine() const {
    return services_.engine;
}

// Makes a new sprite each time, so scale, rotation and anchor do not carry over from an earlier
// step. A missing picture hides the old sprite instead.
void DlgNewGuide::applyRole(const GuideElement& e) {
    if (e.filePath.empty() || !services_.engine.assets().findPicture(e.filePath)) {
        if (role_)
            role_->setVisible(false);
        return;
    }
    if (role_)
        role_->removeFromParent();
    role_ = Sprite::create(services_.engine.assets(), e.filePath);
    role_->setAnchor(e.anchorPoint.value_or(Vec2{0, 0}));
    if (e.rotation)
        role_->setRotation(static_cast<float>(*e.rotation));
    if (e.scale)
        role_->setScale(static_cast<float>(*e.scale));
    topLayer_->addChild(role_, 5);
    walkGuidePath(*role_, e);
}

// Reuses the one sprite, unlike the role picture: a rotation or anchor from an earlier element
// stays until another element sets it.
void DlgNewGuide::applyFinger(const GuideElement& e) {
    if (e.filePath.empty() || !engine().assets().findPicture(e.filePath)) {
        if (finger_) {
            stopGuidePath(*finger_);
            finger_->setVisible(false);
        }
        return;
    }
    if (!finger_) {
        finger_ = Sprite::create(engine().assets(), e.filePath);
        finger_->setAnchor({0, 0});
        topLayer_->addChild(finger_, 4);
    } else {
        finger_->setPicture(engine().assets(), e.filePath);
    }
    if (e.rotation)
        finger_->setRotation(static_cast<float>(*e.rotation));
    if (e.anchorPoint)
        finger_->setAnchor(*e.anchorPoint);
    finger_->setVisible(true);
    // The finger taps, then lifts back to where it began, every pass.
    walkGuidePath(*finger_, e, true);
}

void DlgNewGuide::applyArmature(const GuideElement& e) {
    if (e.filePath.empty() || !services_.engine.assets().exists(e.filePath)) {
        if (animation_)
            animation_->setVisible(false);
        return;
    }
    auto& cache = services_.engine.service<ArmatureCache>();
    // The same file keeps the armature already built, and only its place, look and movement are
    // set again below.
    if (e.filePath != animationFile_ || !animation_) {
        if (animation_)
            animation_->removeFromParent();
        cache.load(e.filePath);
        auto armature = cache.create(e.createName);
        armature->animation().setFrameEventCallFunc([this](Bone*, const std::string& event, int, int) {
            if (event == "CG1_sound")
                playSound("sounds/cg1.mp3");
        });
        animation_ = armature;
        animationFile_ = e.filePath;
        topLayer_->addChild(animation_, kArmatureZ);
    }
    if (e.scale)
        animation_->setScale(static_cast<float>(*e.scale));
    if (e.anchorPoint)
        animation_->setAnchor(*e.anchorPoint);
    walkGuidePath(*animation_, e);
    animation_->setVisible(true);
    if (auto* armature = dynamic_cast<Armature*>(animation_.get())) {
        // An action name that is empty or cannot be played falls back to the first movement.
        if (e.actionName.empty() || !armature->animation().play(e.actionName))
            armature->animation().playWithIndex(0);
    }
    if (e.rotation)
        animation_->setRotation(static_cast<float>(*e.rotation));
}

const Node* DlgNewGuide::animation2() const {
    return animation2_ ? animation2_->node().get() : nullptr;
}

// Runs the second armature, whose movement ends matter: they release waiting work or bring up the
// text that follows.
void DlgNewGuide::applyArmature2(const GuideElement& e) {
    if (e.filePath.empty() || !engine().assets().exists(e.filePath)) {
        if (animation2_) {
            animation2_->stop();
            animation2_->node()->setVisible(false);
        }
        return;
    }
    if (!animation2_ || e.filePath != animation2File_) {
        removeArmature2();
        engine().service<ArmatureCache>().load(e.filePath);
        animation2_ = TQArmatureAnimation::Create(engine(), e.createName);
        animation2File_ = e.filePath;
        // A looping movement never completes: the end of a loop counts, so a waiting event is never stuck.
        animation2_->IniterEx({}, [this](MovementEvent type) {
            if (type != MovementEvent::Start)
                onArmature2Done();
        });
        animation2_->setMovementEventCallFunc();
        topLayer_->addChild(animation2_->node(), kArmatureZ);
    }
    // Kept as a copy because onArmature2Done needs its points and following text after this call
    // has returned.
    anim2_ = e;
    Node& node = *animation2_->node();
    if (!e.points.empty())
        node.setPosition(e.points.front());
    if (e.scale)
        node.setScale(static_cast<float>(*e.scale));
    if (e.anchorPoint)
        node.setAnchor(*e.anchorPoint);
    node.setVisible(true);
    if (!e.actionName.empty() && animation2_->controller().play(e.actionName)) {
        // The name tells setAnimation2Data that there is a movement to replay. The fallback below
        // clears it, so work handed over then runs at once.
        animation2_->setName(e.outName.empty() ? e.actionName : e.outName);
    } else {
        animation2_->controller().playWithIndex(0);
        animation2_->setName("");
    }
    if (e.rotation)
        node.setRotation(static_cast<float>(*e.rotation));
}

// Waiting work takes this end for itself; the following text is shown only at an end where nothing
// waits.
void DlgNewGuide::onArmature2Done() {
    if (callOut_) {
        // Moved out and cleared before it runs, since the work may hand over new work, which
        // clearing afterwards would wipe out.
        auto work = std::move(callOut_);
        callOut_ = nullptr;
        work();
        return;
    }
    if (anim2_ && anim2_->followText) {
        // Changed on a copy: a looping movement ends many times, and adding to the stored points
        // would push the text further at each end.
        GuideElement text = *anim2_->followText;
        if (!text.points.empty() && !anim2_->points.empty()) {
            // The text's first point is relative to the armature: (10,20) with the armature at
            // (300,200) becomes (310,220).
            text.points.front().x += anim2_->points.front().x;
            text.points.front().y += anim2_->points.front().y;
        }
        applyText(text);
    }
}

// Replays the second armature and runs the work when that movement ends.
void DlgNewGuide::setAnimation2Data(std::function<void()> work) {
    // With nothing to replay there is nothing to wait for.
    if (!animation2_ || animation2_->name().empty()) {
        work();
        return;
    }
    // Stored before play, so that an end reported during the call already finds it.
    callOut_ = std::move(work);
    animation2_->play();
}

void DlgNewGuide::removeArmature2() {
    if (animation2_) {
        // The callback captures this, so it is emptied in case the armature still reports a
        // movement on its way out.
        animation2_->IniterEx({}, {});
        animation2_->node()->removeFromParent();
        animation2_.reset();
    }
    animation2File_.clear();
    anim2_.reset();
    // An event never waits on an armature that is gone: it runs on the next frame.
    if (callOut_) {
        services_.engine.scheduler().once(0, std::move(callOut_));
        callOut_ = nullptr;
    }
}

// Closes the window after a delay, or on a later tick when no time is given.
void DlgNewGuide::applyHide(const GuideElement& e) {
    const double time = e.time.value_or(0);
    logDebug("[新手] {}秒后关闭新手指引界面", time);
    const int step = curStep_;
    services_.engine.scheduler().once(time, [this, step] {
        const StepScript* s = script();
        // By then the step may have changed or the window may be closed already; the request then
        // lapses.
        if (!s || curStep_ != step || !isBeShowing())
            return;
        // Only the last step ends the guide: with 4 steps, step 4 gives 5 > 4, while step 3 merely
        // hides the window.
        if (step + 1 > s->totalSteps && !preview_)
            manager_.guideStepOver();
        // Asked again because guideStepOver may have closed the window already.
        if (services_.windows && isBeShowing())
            services_.windows->hide_window(UI_ID());
    });
}

// Moves on from the loaded step, and does nothing when none is loaded. With 4 steps, step 3 leads
// to 4, and step 4 closes the window.
void DlgNewGuide::nextStep() {
    const StepScript* s = script();
    if (!s || curStep_ == 0)
        return;
    if (curStep_ + 1 <= s->totalSteps) {
        // A preview loads the step directly; otherwise the request goes through the manager.
        if (preview_)
            loadData(curStep_ + 1);
        else
            manager_.loadStep(curStep_ + 1);
        return;
    }
    logDebug("[新手] 已经没有下一步了");
    if (services_.windows)
        services_.windows->hide_window(UI_ID());
    if (!preview_)
        manager_.guideStepOver();
}

} // namespace dl

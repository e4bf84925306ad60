/*
 * Builds the card for the monster or object named by the current stage record and plays it as a
 * chain of timed steps while the battle is paused. show() prepares the picture, texts and start
 * positions in a fixed order; from then on each step is started by the end of an action: panels,
 * banner, typing, then the tap. The labels carry the texts between steps, so they must be filled
 * before the typing reads them back. close() takes down the picture and the tap listener and
 * resumes the battle.
 */
#include "screens/stage/DlgNewZombie.h"

#include "battle/Battle.h"
#include "data/MonsterTables.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/AssetCache.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/WidgetValues.h"
#include "screens/hud/DlgPlayUI.h"
#include "ui/GameUIManager.h"

#include <algorithm>

namespace dl {

namespace {

// Ids that createZombie treats specially: the first two get a helmet armature on top, the other
// three are drawn without a monster record.
constexpr int kHelmetMonster = 10040, kShieldMonster = 10110, kTruck = 90101, kBarrel = 90007,
              kAirDrop = 90011;
// Ids from here up get the title for objects: 90007 counts as an object, 10040 as an enemy.
constexpr int kFirstObject = 90000;
constexpr Vec2 kMonsterAt{430, 200};
// Above every bone of the look, as in battle: the helmet is worn over the head, the shield in front.
constexpr int kHelmetZ = 200;

// Returns null when the armature is neither loaded nor present at its default path; callers then
// leave that part of the picture out.
std::shared_ptr<Armature> armature(Engine& engine, const std::string& name) {
    auto& cache = engine.service<ArmatureCache>();
    if (!cache.isLoaded(name) && !engine.assets().exists(ArmatureCache::defaultFile(name)))
        return nullptr;
    return cache.create(name);
}

// Null when the window is absent or of another type, so callers test the result.
DlgPlayUI* display(GameUIManager& windows) {
    return dynamic_cast<DlgPlayUI*>(windows.find_window(WindowId::Hud));
}

} // namespace

// 20 characters laid out on 3 lines take 23 steps. Characters are counted, not bytes, which
// matters for Chinese text.
int typewriterSteps(const std::string& text, int lines) {
    return static_cast<int>(utf8Length(text)) + lines;
}

DlgNewZombie::DlgNewZombie(WindowServices& services, Battle& battle)
    : Dlgbase(services, WindowId::NewZombie), battle_(battle) {
    reset();
}

DlgNewZombie::~DlgNewZombie() {
    // The listener's callback holds `this`, so it must not stay registered after the window is
    // gone.
    if (listener_)
        services_.engine.touches().remove(*listener_);
}

void DlgNewZombie::reset() {
    setBackdropAlpha(100);
    _count = 0;
    // Drops the references only; unlike close(), this does not detach the nodes from their
    // parents.
    card_.clear();
    if (listener_)
        services_.engine.touches().remove(*listener_);
    listener_.reset();
    tapLayer_ = nullptr;
}

void DlgNewZombie::create() {
    Dlgbase::create();
}

// The order matters: setNewZombie fills the labels that are typed out later, and initShow stops
// old actions and sets the start positions from which showZombie moves the panels.
void DlgNewZombie::show() {
    Dlgbase::show();
    createZombie();
    setNewZombie();
    initShow();
    showZombie();
}

// Replaces the picture on the card. An unknown id or missing armature leaves it without a picture,
// while the texts and the animation still go ahead.
void DlgNewZombie::createZombie() {
    for (auto& node : card_)
        node->removeFromParent();
    card_.clear();
    const StageRecord* stage = battle_.controller().m_fuben();
    auto panel = widget() ? widget()->shared_from_this() : nullptr;
    if (!stage || !panel)
        return;
    const int id = stage->monsterInfoID;
    Engine& engine = services_.engine;
    // Each sprite is also kept in card_, the list by which close() and the next showing remove the
    // picture.
    auto picture = [&](const char* file, Vec2 at) {
        auto sprite = ImageView::create(engine.assets(), file);
        sprite->setPosition(at);
        panel->addChild(sprite, 1);
        card_.push_back(sprite);
    };
    if (id == kBarrel) {
        picture("CUI/NewUI/Fight/OilBarrel/youtong_002.png", {430, 280});
        return;
    }
    if (id == kAirDrop) {
        picture("CUI/NewUI/Fight/supplies/Box_1.png", {430, 230});
        picture("CUI/NewUI/Fight/supplies/Parachute.png", {430, 390});
        return;
    }
    if (id == kTruck) {
        if (auto truck = armature(engine, "xh_zhunxing")) {
            truck->setPosition({430, 230});
            // A negative x scale mirrors the truck horizontally.
            truck->setScale(-1, 1);
            truck->animation().play("che3_1");
            panel->addChild(truck, 1);
            card_.push_back(truck);
        }
        return;
    }
    const MonsterRecord* monster = battle_.tables().monster(id);
    if (!monster || !monster->modelConfig)
        return;
    auto body = armature(engine, monster->modelConfig->model);
    if (!body)
        return;
    body->setPosition(kMonsterAt);
    body->setScale(1.5f);
    panel->addChild(body, 1);
    card_.push_back(body);
    if (id == kHelmetMonster || id == kShieldMonster) {
        body->animation().play("Walk_action");
        // The stage loading screen reads the helmet file; a card shown without it (a stage started
        // directly) reads it here, since the file sits in a folder of its own and is not found by name.
        auto& cache = engine.service<ArmatureCache>();
        if (!cache.isLoaded(kHelmetArmature) && engine.assets().exists(kHelmetArmatureFile))
            cache.load(kHelmetArmatureFile);
        if (auto helmet = armature(engine, kHelmetArmature)) {
            helmet->animation().play(
                helmetMovementName(monster->modelConfig->id, monster->helmetLevel(), "Walk_action"));
            helmet->setName("helmet");
            helmet->setPosition(body->origin());
            // As a child of the body the helmet shares its position and 1.5 scale and leaves the
            // panel with it, so it is not added to card_.
            body->addChild(helmet, kHelmetZ);
        }
        return;
    }
    body->animation().play("Attack_action");
    // A raw pointer, because a shared one held by a callback stored in the armature itself would
    // form a cycle and keep it alive.
    Armature* raw = body.get();
    body->animation().setFrameEventCallFunc([raw](Bone*, const std::string& event, int, int) {
        // The attack gives way to walking at its end event.
        if (event == "Attack_end")
            raw->animation().play("Walk_action");
    });
}

void DlgNewZombie::setNewZombie() {
    const StageRecord* stage = battle_.controller().m_fuben();
    if (!stage)
        return;
    if (auto name = seekNode("Label_Name"))
        setWidgetText(*name, stage->monsterInfoID >= kFirstObject ? "发现新目标" : "发现新敌人");
    if (auto info = seekNode("Label_info"))
        setWidgetText(*info, stage->monsterInfo1);
    if (auto weapon = seekNode("Label_info1"))
        setWidgetText(*weapon, stage->monsterWeaponInfo);
}

// Brings the card to its starting state: battle paused, battle buttons hidden, the upper panel at
// y 640 and the lower one its own height below zero.
void DlgNewZombie::initShow() {
    battle_.controller().gamePuse();
    if (auto* hud = display(*services_.windows))
        hud->setButtonVisibled(false);
    if (auto bar = seekNode("ProgressBar_Name"))
        setWidgetPercent(*bar, 0);
    _count = 0;
    if (auto up = seekNode("Panel_up")) {
        up->stopAllActions();
        up->setPosition({0, 640});
    }
    if (auto down = seekNode("Panel_down")) {
        down->stopAllActions();
        down->setPosition({0, -down->contentSize().height});
    }
    for (const char* name : {"Image_Frame", "Label_info", "Label_info1", "Lable_Click", "Label_Name"})
        if (auto node = seekNode(name)) {
            // Actions from an earlier showing must end here; the blinking of Lable_Click, for one,
            // repeats forever.
            node->stopAllActions();
            node->setVisible(false);
        }
}

void DlgNewZombie::showZombie() {
    if (auto up = seekNode("Panel_up"))
        up->runAction(act::moveTo(1, {0, 500}));
    // Both slides last one second; the lower panel's sequence carries the call that starts the
    // banner.
    if (auto down = seekNode("Panel_down"))
        down->runAction(act::sequence(act::moveTo(1, {0, 0}), act::call([this] { setName(); })));
}

void DlgNewZombie::setName() {
    auto bar = seekNode("ProgressBar_Name");
    if (!bar)
        return;
    // 50 rounds of 2 percent fill the bar to exactly 100, taking about half a second; then the
    // name, the frame and the description appear.
    bar->runAction(
        act::sequence(act::repeat(act::sequence(act::delay(0.01), act::call([this, bar] {
                                                    _count = std::min(100, _count + 2);
                                                    setWidgetPercent(*bar, _count);
                                                })),
                                  50),
                      act::call([this] {
                          if (auto name = seekNode("Label_Name"))
                              name->setVisible(true);
                          auto info = seekNode("Label_info"), weapon = seekNode("Label_info1");
                          if (auto frame = seekNode("Image_Frame"))
                              frame->setVisible(true);
                          info->setVisible(true);
                          // Both lengths are taken before typewriting3 empties the labels, since
                          // the delays below depend on them.
                          const int l1 = static_cast<int>(utf8Length(widgetText(*info).value_or("")));
                          const int l2 = static_cast<int>(utf8Length(widgetText(*weapon).value_or("")));
                          typewriting3(info, 0.1);
                          // The weapon line starts while the description's last steps are still due.
                          weapon->runAction(act::sequence(act::delay(l1 * 0.1), act::call([this, weapon, l2] {
                                                              weapon->setVisible(true);
                                                              typewriting3(weapon, 0.1);
                                                              // Runs beside the typing on the same node. With 20
                                                              // characters on 2 lines the typing ends after 2.2
                                                              // seconds and the tap is accepted after 4.0.
                                                              weapon->runAction(act::sequence(
                                                                  act::delay(l2 * 0.2),
                                                                  act::call([this] { initClick(); })));
                                                          })));
                      })));
}

// Takes the text from the label itself, empties it and queues one delay and one longer prefix per
// step. Each queued call holds its own copy of the text, as the label no longer has it.
void DlgNewZombie::typewriting3(const std::shared_ptr<Node>& label, double seconds) {
    const std::string full = widgetText(*label).value_or("");
    // The lines the full text takes as laid out, wrapping included; one a line break for other nodes.
    int lines = static_cast<int>(std::count(full.begin(), full.end(), '\n')) + 1;
    if (const auto* text = dynamic_cast<const Label*>(label.get()))
        lines = text->lineCount();
    else if (const auto* bitmap = dynamic_cast<const BitmapLabel*>(label.get()))
        lines = bitmap->lineCount();
    // The line count has to be read before the label is emptied, or it would describe the empty
    // text.
    const int steps = typewriterSteps(full, lines);
    setWidgetText(*label, "");
    std::vector<ActionPtr> parts;
    for (int i = 1; i <= steps; ++i) {
        parts.push_back(act::delay(seconds));
        parts.push_back(
            act::call([label, full, i] { setWidgetText(*label, utf8Prefix(full, static_cast<size_t>(i))); }));
    }
    label->runAction(act::sequence(std::move(parts)));
}

// The last step of the chain. No listener exists before it, so a tap during the animation does not
// close the card.
void DlgNewZombie::initClick() {
    if (auto click = seekNode("Lable_Click")) {
        click->setVisible(true);
        click->setOpacity(0);
        click->runAction(act::forever(act::sequence(act::fadeIn(0.2), act::fadeOut(0.2))));
    }
    // A second listener would make a single tap run close() twice.
    if (listener_)
        return;
    tapLayer_ = Node::create();
    // As large as the window's widget, so the tap need not hit the blinking label.
    tapLayer_->setContentSize(widget()->contentSize());
    view()->addChild(tapLayer_, 10);
    listener_ = std::make_shared<TouchListener>();
    listener_->onBegan = [](const Touch&) { return true; };
    listener_->onEnded = [this](const Touch&) { close(); };
    services_.engine.touches().add(listener_, tapLayer_);
}

void DlgNewZombie::close() {
    services_.windows->hide_window(WindowId::NewZombie);
    battle_.controller().gameContinue();
    for (auto& node : card_)
        node->removeFromParent();
    card_.clear();
    guideEvent(1, 3, 6);
    if (listener_) {
        // close() runs from this listener's own onEnded. The local reference keeps that callback
        // alive while the member is cleared and the dispatcher lets go of it.
        auto listener = listener_;
        listener_.reset();
        services_.engine.touches().remove(*listener);
    }
    if (tapLayer_) {
        tapLayer_->removeFromParent();
        tapLayer_ = nullptr;
    }
    if (auto* hud = display(*services_.windows))
        hud->setButtonVisibled(true);
}

} // namespace dl

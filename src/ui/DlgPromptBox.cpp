/*
 * Builds the widgets, armatures and button wiring once in create(); each show() then copies the
 * prompt, hides every panel, fills the one its mode picks and springs Image_Scale open. A press
 * goes through Close, which shrinks the container before it runs the callback taken from prompt_.
 * Two numbers steer that path: a press closes the box only while mode_ is 1, and prompts_ tells
 * whether the callback opened another prompt. Widgets that are missing and prompt fields that are
 * absent are skipped one by one, and what such a widget last showed stays.
 */
#include "ui/DlgPromptBox.h"

#include "ui/GunStatBars.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Log.h"
#include "player/PropManager.h"
#include "ui/GameUIManager.h"
#include "ui/TweenActions.h"
#include "ui/UIButton.h"

namespace dl {

namespace {

// create() loads these before its specs ask for the armatures weapons and js_cjtx_1.
constexpr std::array kArmatureFiles = {"CUI/Armature/weapons.ExportJson", "CUI/Armature/js_cjtx.ExportJson",
                                       "CUI/Armature/js_cjtx_1.ExportJson"};
// The order here is free: panels_ is indexed by the enum's own value, which must stay below 3, the
// size of that array.
constexpr std::array<PromptPanel, 3> kPanels = {PromptPanel::Avehicle, PromptPanel::PromptGold,
                                                PromptPanel::Weapon};

// Null for a number that is none of the three titles; the caller then leaves the title picture as
// it is.
const char* titlePicture(int title) {
    switch (title) {
    case static_cast<int>(ObtainedTitle::Vehicle):
        return "CUI/NewUI/Fight/tips/Obtaincarrier.png";
    case static_cast<int>(ObtainedTitle::Item):
        return "CUI/NewUI/Fight/tips/Prop.png";
    case static_cast<int>(ObtainedTitle::Weapon):
        return "CUI/NewUI/Fight/Weapon/Congratulations.png";
    default:
        return nullptr;
    }
}

// In the node's own coordinates, for placing a child: a 200 by 100 frame gives (100, 50).
Vec2 centreOf(const Node& node) {
    return {node.contentSize().width / 2, node.contentSize().height / 2};
}

} // namespace

// The base constructor cannot reach this class's reset(), so it is called here; a new window and
// one that went through distroy() thus start alike.
DlgPromptBox::DlgPromptBox(WindowServices& services) : DlgEffectsbase(services, WindowId::PromptBox) {
    reset();
}

// prompts_ is left running: it is only ever compared with an earlier reading of itself.
void DlgPromptBox::reset() {
    DlgEffectsbase::reset();
    // distroy() has just put the backdrop back to alpha 255, so the window's own value is set
    // again each time.
    setBackdropAlpha(200);
    prompt_ = {};
    Image_Scale.reset();
    panels_ = {};
    mode_ = 0;
    bars_.reset();
}

void DlgPromptBox::create() {
    auto& cache = services_.engine.service<ArmatureCache>();
    for (const char* file : kArmatureFiles)
        if (services_.engine.assets().exists(file))
            cache.load(file);
    // Makes the layout that every lookup below searches, so nothing may be sought before it.
    DlgEffectsbase::create();
    RegBtn([this] { playSound(std::string(kButtonSound)); });

    Image_Scale = childWidget(*widget(), "Image_Scale");
    // The base create() leaves an empty map; with none at all Updata() returns at once, as this
    // window binds no fields.
    Attribute.reset();
    mode_ = 0;
    // The first string of a spec is the key that animation() takes later. The movements of
    // Animation_wq and Animation_wqs are only starting ones: each prompt can play its own on them.
    createAnimation({{"Animation_guang", "Image_Animation", "js_cjtx_1", "hd", 1, {0, 0}},
                     {"Animation_guang1", "Image_Bottom", "js_cjtx_1", "wqdpg1", 1, {0, 10}},
                     {"Animation_wq", "Image_Bottom", "weapons", "DE-1", 0.42f, {-10, 0}},
                     {"Animation_wqs", "Image_AnimationWeapon", "weapons", "M4-4", 0.5f, {0, 0}}});
    // Stored before the buttons are sought: panel() reads this array, and a null root would make
    // seekNode search the whole layout, where the panels' buttons share one name.
    for (PromptPanel p : kPanels)
        panels_[static_cast<std::size_t>(p)] = seekNode(panelName(p));
    // The buttons are wrapped once; a click runs the callback of the prompt on show at that moment.
    for (PromptPanel p : kPanels)
        wrapClose(seekNode("Button_OK", panel(p)), &PromptData::CallbuttonOK);
    wrapClose(seekNode("Button_Clear", panel(PromptPanel::PromptGold)), &PromptData::CallbuttonNo);

    // The weapon panel shows only the current level's values: its next-level bars stay hidden.
    auto stats = seekNode("Image_109", panel(PromptPanel::Weapon));
    // In each pair the first bar shows the current level and the second the next level.
    std::array<GunStatBars::Pair, 4> pairs;
    for (std::size_t i = 0; i < 4 && stats; ++i) {
        auto holder = seekNode("Image_ProgressBar_" + std::to_string(i + 1), stats.get());
        // Leaving here keeps bars_ null; the prompts still open, and fillBars() then does nothing.
        if (!holder)
            return;
        pairs[i] = {seek<ProgressBar>("ProgressBar_01", holder.get()),
                    seek<ProgressBar>("ProgressBar_02", holder.get())};
        // Only the current-level bar is required; the second may be null.
        if (!pairs[i].first)
            return;
    }
    if (stats)
        bars_ =
            std::make_unique<GunStatBars>(services_.engine.service<ParticleFactory>(), pairs, nullptr, false);
}

// Defined here because the header only declares GunStatBars, and unique_ptr needs the full type to
// delete it.
DlgPromptBox::~DlgPromptBox() = default;

void DlgPromptBox::Error(const FieldSource&) {
    logDebug("DlgPromptBox:Error");
}

// On a box already up the base call does nothing, and the rest swaps the content in place. The
// data must be a PromptData handed to setshow(); anything else throws.
void DlgPromptBox::show() {
    DlgEffectsbase::show();
    const auto* data = dataAs<PromptData>();
    if (!data)
        throw std::invalid_argument("prompt box shown without a prompt");
    // Every field is taken from the new prompt, so nothing of an earlier one survives.
    prompt_ = *data;
    // Close() compares this count before and after its callback to notice a new prompt.
    ++prompts_;
    HideAllAttribute();
    setAllAttribute(prompt_.modes);
}

void DlgPromptBox::HideAllAttribute() {
    if (Image_Scale)
        Image_Scale->setVisible(false);
    for (auto& p : panels_)
        if (p)
            p->setVisible(false);
}

// The panel is filled first and made visible last; the pop-in itself is started by the panel's own
// setter.
void DlgPromptBox::setAllAttribute(PromptPanel mode) {
    logDebug("DlgPromptBox:setAllAttribute: {}", panelName(mode));
    switch (mode) {
    case PromptPanel::Avehicle:
        set_Image_Avehicle();
        break;
    case PromptPanel::PromptGold:
        set_Image_PromptGold();
        break;
    case PromptPanel::Weapon:
        set_Image_Weapon();
        break;
    }
    if (Node* p = panel(mode))
        p->setVisible(true);
}

// A null node, or one that is no ImageView, fails the cast and is left alone, so callers need not
// check the type.
void DlgPromptBox::setPicture(Node* image, const std::string& picture) const {
    if (auto* view = dynamic_cast<ImageView*>(image))
        view->setPicture(services_.engine.assets(), picture);
}

// Keeps which member of PromptData to call, not its value: the buttons are wrapped in create(),
// when prompt_ is still empty, and the member is read at each click.
void DlgPromptBox::wrapClose(const std::shared_ptr<Node>& button,
                             std::function<void()> PromptData::*callback) {
    auto widget = std::dynamic_pointer_cast<Widget>(button);
    if (!widget)
        return;
    UIButton::create(widget, button->name(), [this, callback] {
        Close(prompt_.*callback);
        playSound(std::string(kButtonSound));
    });
}

// Shows an obtained thing either as a still picture or as an armature; the picture wins when the
// prompt carries both.
void DlgPromptBox::set_Image_Avehicle() {
    Node* p = panel(PromptPanel::Avehicle);
    auto ok = seekNode("Button_OK", p);
    auto okLabel = ok ? seekNode("BitmapLabel", ok.get()) : nullptr;
    auto title = seekNode("Image_Title", seekNode("Image_6", p).get());
    // The item's name is the panel's own label; the button has another of that name.
    auto nameLabel = childWidget(*p, "BitmapLabel");
    auto glow = seekNode("Image_Animation", p);
    auto frame = seekNode("Image_Tank", p);
    auto image = frame ? seekNode("Image", frame.get()) : nullptr;
    auto weapon = frame ? seekNode("Image_AnimationWeapon", frame.get()) : nullptr;

    if (prompt_.Name && nameLabel)
        setWidgetText(*nameLabel, *prompt_.Name);
    // Title holds a number or a text; this panel takes only the number and set_Image_PromptGold()
    // only the text.
    if (const int* t = std::get_if<int>(&prompt_.Title); t && title)
        if (const char* picture = titlePicture(*t))
            setPicture(title.get(), picture);

    // Both are hidden first, since the last prompt may have shown the other one.
    if (image)
        image->setVisible(false);
    if (weapon)
        weapon->setVisible(false);
    if (prompt_.Image_Prot && image && frame) {
        const auto& pic = *prompt_.Image_Prot;
        logDebug("DlgPromptBox:set_Image_Avehicle {}", pic.path);
        image->setVisible(true);
        // The path comes without folder and ending: "Icon/tank" becomes "CUI/Icon/tank.png".
        setPicture(image.get(), "CUI/" + pic.path + ".png");
        // The offset counts from the frame's middle: in a 200 by 100 frame, (10, -5) puts the
        // picture at (110, 45).
        image->setPosition(centreOf(*frame) + pic.offset);
        image->setScale(pic.scale);
    } else if (prompt_.Image_Anima && weapon && frame) {
        const auto& anim = *prompt_.Image_Anima;
        weapon->setVisible(true);
        // The armature made in create() is reused; the prompt's movement and scale replace M4-4
        // and 0.5.
        if (Armature* a = animation("Animation_wqs")) {
            a->animation().play(anim.movement);
            a->setScale(anim.scale);
        }
        // Moves the widget the armature is attached to, and the armature goes with it.
        weapon->setPosition(centreOf(*frame) + anim.offset);
    }

    // Transparent during the spring; the step after it fades them in.
    for (const auto& n : {ok, okLabel})
        if (n)
            n->setOpacity(0);
    if (glow) {
        glow->setVisible(true);
        glow->setOpacity(0);
    }
    // The shared pointers are captured by value, so the widgets outlive this call and are still
    // there when the spring ends.
    OpenActionImage_Scale([ok, okLabel, glow] {
        if (okLabel)
            TweenActions::FadeIn(*okLabel, 1);
        if (ok)
            TweenActions::FadeIn(*ok, 1);
        if (glow)
            TweenActions::FadeIn(*glow, 0.2);
    });
}

void DlgPromptBox::set_Image_PromptGold() {
    auto upgrade = seekNode("Image_Upgrade", panel(PromptPanel::PromptGold));
    if (!upgrade)
        return;
    Node* u = upgrade.get();
    auto picture = seekNode("Image_png", u);
    auto content = seekNode("BitmapLabel_Num", u);
    auto title = seekNode("BitmapLabel_Title", seekNode("Image_5", u).get());
    auto pay = seekNode("Image_pay", u);
    auto price = seekNode("BitmapLabel", u);

    if (prompt_.Image_pay && !prompt_.Image_pay->empty() && pay)
        setPicture(pay.get(), *prompt_.Image_pay);
    // Written before the check below, which reads the label back: "" hides the tag, "500" shows
    // it. That check also spares Image_Upgrade itself when icon and label sit directly in it.
    if (prompt_.BitmapLabel_pay && price)
        setWidgetText(*price, *prompt_.BitmapLabel_pay);
    // An offer has no price: its price tag (the icon's and label's holder) steps aside.
    if (price && price->parent() && pay && pay->parent() == price->parent() && price->parent() != u)
        price->parent()->setVisible(!widgetText(*price).value_or("").empty());
    if (prompt_.PngPath && picture)
        setPicture(picture.get(), *prompt_.PngPath);
    if (prompt_.Label_Num && content)
        setWidgetText(*content, *prompt_.Label_Num);
    if (const auto* t = std::get_if<std::string>(&prompt_.Title); t && title)
        setWidgetText(*title, *t);

    // Nothing was made transparent on this panel, so no step follows the spring.
    OpenActionImage_Scale({});
}

void DlgPromptBox::set_Image_Weapon() {
    Node* p = panel(PromptPanel::Weapon);
    auto ok = seekNode("Button_OK", p);
    auto okLabel = ok ? seekNode("BitmapLabel", ok.get()) : nullptr;
    auto nameLabel = seekNode("BitmapLabel_Name", p);
    if (prompt_.Name && nameLabel)
        setWidgetText(*nameLabel, *prompt_.Name);
    // Movements are named by gun and id: Name "M4" with WqID 4 plays "M4-4".
    if (Armature* a = animation("Animation_wq"); a && prompt_.Name && prompt_.WqID)
        a->animation().play(*prompt_.Name + "-" + std::to_string(*prompt_.WqID));
    for (const auto& n : {ok, okLabel})
        if (n)
            n->setOpacity(0);
    // The bars start only after the spring, and the id is read from prompt_ at that moment.
    OpenActionImage_Scale([this, ok, okLabel] {
        logDebug("打开武器查看界面！！");
        if (okLabel)
            TweenActions::FadeIn(*okLabel, 1);
        if (ok)
            TweenActions::FadeIn(*ok, 1);
        if (prompt_.WqID)
            fillBars(*prompt_.WqID);
    });
}

// Does nothing when create() made no bars or the gun's record has no updateProportion.
void DlgPromptBox::fillBars(int weaponId) {
    if (!bars_)
        return;
    const WeaponRecord& gun = services_.data.getGunData(weaponId);
    if (gun.updateProportion.empty())
        return;
    // Stays 0 without a prop manager, or when the table is not a list or is a null one.
    int level = 0;
    if (services_.props) {
        const ProfileValue& levels = services_.props->getlistdata_str("Table_Gunlevel");
        // Two checks: the value must hold a list, and the list pointer inside it must not be null.
        if (const auto* list = std::get_if<ProfileList>(&levels); list && *list)
            level = slotInt(**list, weaponId);
    }
    const auto [current, next] = gun.barRows(level);
    bars_->run(current, next);
}

// Without the container nothing plays, `then` does not run and mode_ is not raised.
void DlgPromptBox::OpenActionImage_Scale(std::function<void()> then) {
    if (!Image_Scale)
        return;
    // Set before the spring starts, so a press during the pop-in can already close the box.
    mode_ = 1;
    OpenUI(*Image_Scale, std::move(then));
}

// Takes the callback by value: a prompt that replaces prompt_ during the shrink does not change
// what this press runs.
void DlgPromptBox::Close(std::function<void()> callback) {
    playSound(std::string(kButtonSound));
    if (mode_ != 1 || !Image_Scale)
        return;
    GameUIManager& windows = *services_.windows;
    CloseUI(*Image_Scale, [this, &windows, callback = std::move(callback)] {
        // A local copy keeps the function alive while it runs, whatever becomes of this lambda
        // meanwhile.
        auto done = callback;
        // Cleared before the callback: if that shows a new prompt, its pop-in sets mode_ to 1
        // again, and clearing it afterwards would make the new buttons dead.
        mode_ = 0;
        Image_Scale->setScale(0);
        logDebug("DlgPromptBox:Close:");
        // With 3 prompts so far, a callback that shows another makes it 4, and the hide below is
        // skipped.
        const int shown = prompts_;
        if (done)
            done();
        // A callback that asks a new question keeps the box open for it.
        if (prompts_ == shown)
            windows.hide_window(WindowId::PromptBox);
    });
}

} // namespace dl

/*
 * Keeps two stored flags, their icons and the audio in step, and animates the panel in and out.
 * Both switches pass through apply, which settles the value, draws the icon and saves;
 * applyEffects and applyMusic then hand that value to Audio. The same path runs without a flip in
 * create, so audio starts from the profile. open and close are mirrored animations on one backing
 * sprite, and each stops the other's actions first. The window is hidden only by the last step of
 * close.
 */
#include "screens/menu/DlgSetSystem.h"

#include "core/Audio.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/scene/ProgressSprite.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Lookup.h"
#include "engine/widget/Panel.h"
#include "player/PropManager.h"
#include "ui/GameUIManager.h"
#include "ui/TweenActions.h"
#include "ui/UIButton.h"

namespace dl {

namespace {

constexpr const char* kButtonSound = "sounds/Button.mp3";
constexpr const char* kBacking = "CUI/NewUI/SetSystem/dikuan.png";
constexpr const char* kButtons[] = {"Button_Music", "Button_Sound", "Button_OutGame"};
// Start delays for the three buttons, used by index in both open and close, so this table and the
// button lists must keep the same length.
constexpr double kWaits[] = {0.1, 0.2, 0.3};

// The keys are crossed: "Music" holds the sound effects, "Sound" the music.
constexpr DlgSetSystem::Switch kEffects{"Button_Music", Audio::kSoundSwitchKey,
                                        "CUI/NewUI/SetSystem/ico_settings_normall_001.png",
                                        "CUI/NewUI/SetSystem/ico_settings_disablel_001.png"};
constexpr DlgSetSystem::Switch kMusicSwitch{"Button_Sound", Audio::kMusicSwitchKey,
                                            "CUI/NewUI/SetSystem/ico_settings_normall_003.png",
                                            "CUI/NewUI/SetSystem/ico_settings_disablel_003.png"};

// InExpo starts slowly and rushes at the end; it shapes both the unrolling and the rolling up.
ActionPtr easedIn(TimedPtr action) {
    return act::ease(Ease::InExpo, std::move(action));
}

} // namespace

DlgSetSystem::DlgSetSystem(WindowServices& services, const ScreenServices& screens)
    : Dlgbase(services, WindowId::Settings), screens_(screens) {
    reset();
}

void DlgSetSystem::reset() {
    setBackdropAlpha(0);
    backing_.reset();
}

void DlgSetSystem::create() {
    Dlgbase::create();
    auto panel = seekNode("Panel");
    auto holder = seekNode("Image_ProgressBar");
    backing_ = ProgressSprite::create(services_.engine.assets(), kBacking, ProgressSprite::Kind::FromBottom);
    backing_->setScale(0.8f);
    backing_->setPosition({holder->contentSize().width / 2, 180});
    holder->addChild(backing_, -1);

    UIButton::create(seek<Widget>("Button_4"), "Button_4", [this] {
        playSound(kButtonSound);
        close();
    });
    UIButton::create(seek<Widget>("Button_Music"), "Button_Music", [this] { applyEffects(true); });
    UIButton::create(seek<Widget>("Button_Sound"), "Button_Sound", [this] { applyMusic(true); });
    UIButton::create(seek<Widget>("Button_OutGame"), "Button_OutGame", [this] {
        if (screens_.quit)
            screens_.quit();
    });

    // A catcher over the panel: any touch starts the roll-up, and the touch goes on to what lies beneath.
    auto catcher = Panel::create(panel->contentSize());
    catcher->setTouchEnabled(true);
    catcher->setSwallowTouches(false);
    // One tap on Button_4 can reach close twice, here and through the button. The second call
    // stops the first animation, its pending hide included, and starts again from the full panel.
    catcher->onTouchEvent = [this](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Began)
            close();
    };
    panel->addChild(catcher, 50);

    // False means "don't flip": the stored values go to the icons and the audio as they are.
    applyEffects(false);
    applyMusic(false);
}

// With the flag stored as true, a toggle gives false: the off icon, false saved, false returned.
// Without a toggle the stored true is drawn and written back unchanged.
bool DlgSetSystem::apply(const Switch& s, bool toggle) {
    auto& props = *services_.props;
    const bool stored = props.flag(s.key);
    const bool value = toggle ? !stored : stored;
    if (auto button = seekNode(s.button))
        if (auto image = childWidget<ImageView>(*button, "Image"))
            image->setPicture(services_.engine.assets(), value ? s.on : s.off);
    // The click is requested before the caller updates Audio, so it goes out under the old
    // setting.
    playSound(kButtonSound);
    props.SaveProp_str(s.key, value);
    return value;
}

void DlgSetSystem::applyEffects(bool toggle) {
    const bool on = apply(kEffects, toggle);
    // Without an audio service the icon and the profile still change.
    if (Audio* audio = services_.audio) {
        audio->bSound = on;
        on ? audio->resumeAllSounds() : audio->pauseAllSounds();
    }
}

void DlgSetSystem::applyMusic(bool toggle) {
    const bool on = apply(kMusicSwitch, toggle);
    if (Audio* audio = services_.audio) {
        audio->bMusic = on;
        on ? audio->resumeMusic() : audio->pauseMusic();
    }
}

void DlgSetSystem::show() {
    Dlgbase::show();
    // The pause window switches the same keys: show what is stored now, not what this panel last set.
    auto& props = *services_.props;
    // Drawn directly and not through apply, which would click and save on each show.
    for (const auto* s : {&kEffects, &kMusicSwitch})
        if (auto button = seekNode(s->button))
            if (auto image = childWidget<ImageView>(*button, "Image"))
                image->setPicture(services_.engine.assets(), props.flag(s->key) ? s->on : s->off);
    open();
}

// A roll-up may still be running; stopping it also drops its final call, which would hide the
// window just opened.
void DlgSetSystem::open() {
    backing_->stopAllActions();
    backing_->setPercent(0);
    backing_->setScale(0);
    // The action runs on the backing itself, so a bare pointer is enough; a shared one would make
    // the sprite hold itself while the action lives.
    auto fill = act::tween(0.3, 0, 100, [b = backing_.get()](double p) { b->setPercent(p); });
    backing_->runAction(act::spawn(easedIn(fill), easedIn(act::scaleTo(0.45, 1))));
    for (int i = 0; i < 3; ++i)
        if (auto button = seekNode(kButtons[i])) {
            button->setScale(0);
            TweenActions::ScaleToSpringback1(*button, 0.15, 1, {}, kWaits[i]);
        }
}

void DlgSetSystem::close() {
    backing_->stopAllActions();
    backing_->setPercent(100);
    backing_->setScale(1);
    auto empty = act::tween(0.4, 100, 0, [b = backing_.get()](double p) { b->setPercent(p); });
    // The hide waits for the longer of the two parts, 0.45 s. The last button starts at 0.3 s and
    // shrinks for 0.15 s, so it is gone at the same moment.
    backing_->runAction(
        act::sequence(act::spawn(easedIn(empty), easedIn(act::scaleTo(0.45, 0))),
                      act::call([this] { services_.windows->hide_window(WindowId::Settings); })));
    // The reverse of kButtons: the last button to appear is the first to go.
    const char* order[] = {"Button_OutGame", "Button_Sound", "Button_Music"};
    for (int i = 0; i < 3; ++i)
        if (auto button = seekNode(order[i])) {
            button->setScale(1);
            TweenActions::ScaleTo(*button, 0.15, 0, {}, kWaits[i]);
        }
}

} // namespace dl

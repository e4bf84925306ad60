/*
 * Holds the battle while the pause window is up and lets the player resume, leave for the menu,
 * switch music and effects, and set the sensitivity. create() wires the buttons, show() pauses the
 * battle and applies the saved switches to the audio, and both the flips and show() end by
 * redrawing the icons from the profile. The slider is read back only when the window exits.
 */
#include "screens/stage/DlgPause.h"

#include "battle/Battle.h"
#include "core/Audio.h"
#include "data/WindowTable.h"
#include "engine/Engine.h"
#include "engine/scene/AssetCache.h"
#include "engine/widget/ImageView.h"
#include "engine/widget/Slider.h"
#include "player/PropManager.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

namespace dl {

namespace {

constexpr const char* kButtonSound = "sounds/Button.mp3";

} // namespace

DlgPause::DlgPause(WindowServices& services, Battle& battle)
    : Dlgbase(services, WindowId::Pause), battle_(battle) {
    reset();
}

void DlgPause::reset() {
    setBackdropAlpha(100);
}

void DlgPause::create() {
    Dlgbase::create();
    auto& controller = battle_.controller();
    // Capturing `controller` by reference refers to the battle's own object, not to the local
    // name, so the handler remains valid after create() returns.
    UIButton::create(seek<Widget>("Button_Continue"), "Button_Continue", [this, &controller] {
        playSound(kButtonSound);
        services_.windows->hide_window(WindowId::Pause);
        controller.gameContinue();
        battle_.scene().setSensitivity();
    });
    UIButton::create(seek<Widget>("Button_home"), "Button_home", [this, &controller] {
        playSound(kButtonSound);
        // Abandoned: no result, no reward, and what was used in the stage is not saved.
        controller.gameOutHome();
        services_.windows->hide_window(WindowId::Pause);
        services_.windows->show_window(WindowId::Menu);
    });
    // Inverts the saved switch first, then passes it to the audio if there is any; without audio
    // the choice is still stored.
    auto flip = [this](const char* key, bool music) {
        PropManager& props = *services_.props;
        const bool on = !props.flag(key);
        props.SaveProp_str(key, on);
        if (Audio* audio = services_.audio) {
            if (music) {
                audio->bMusic = on;
                on ? audio->resumeMusic() : audio->pauseMusic();
            } else {
                audio->bSound = on;
                // Runs for both directions of the effects switch; bSound carries the new state.
                audio->pauseAllSounds();
            }
        }
        showSwitches();
        playSound(kButtonSound);
    };
    // "Music" holds the sound effects' switch and "Sound" the music's.
    UIButton::create(seek<Widget>("Button_Music"), "Button_Music", [flip] { flip("Music", false); });
    UIButton::create(seek<Widget>("Button_Sound"), "Button_Sound", [flip] { flip("Sound", true); });
}

void DlgPause::show() {
    Dlgbase::show();
    battle_.controller().gamePuse();
    if (auto slider = seek<Slider>("Slider"))
        slider->setPercent(services_.props->number("Sensitivity"));
    if (Audio* audio = services_.audio) {
        // The keys are crossed here just as in the buttons: "Music" feeds bSound and "Sound" feeds
        // bMusic.
        audio->bSound = services_.props->flag("Music");
        audio->bMusic = services_.props->flag("Sound");
        audio->pauseAllSounds();
        audio->bMusic ? audio->resumeMusic() : audio->pauseMusic();
    }
    showSwitches();
}

void DlgPause::showSwitches() {
    const std::pair<const char*, const char*> switches[] = {{"Button_Music", "Music"},
                                                            {"Button_Sound", "Sound"}};
    for (const auto& [button, key] : switches) {
        auto node = seekNode(button);
        if (!node)
            continue;
        auto picture = seek<ImageView>("Image", node.get());
        const bool on = services_.props->flag(key);
        // The picture follows what the switch controls, not the button's name: Button_Music with
        // its flag set shows sound_on.png. Building a std::string makes this compare characters
        // instead of pointers.
        const std::string name = button == std::string("Button_Music") ? "sound" : "music";
        if (picture)
            picture->setPicture(services_.engine.assets(),
                                "CUI/kit/icon/" + name + (on ? "_on.png" : "_off.png"));
    }
}

void DlgPause::saveSensitivity() {
    if (auto slider = seek<Slider>("Slider"))
        services_.props->SaveProp_str("Sensitivity", slider->percent());
}

void DlgPause::OnEnterOrExit(std::string_view event) {
    // Dragging the slider writes nothing by itself; its last position is stored on exit.
    if (event == "exit")
        saveSensitivity();
}

} // namespace dl

#pragma once
// The two full-screen reveals of something just received; neither grants anything. The weapon reveal flies
// the weapon in and plays its four presentation movements, then a ring, then OK fades in; OK runs the
// continuation and hides the window. The prop reveal shows a picture and a name the same way; OK hides it and
// then runs the continuation, which may show it again for the next reveal.
#include "ui/Dlgbase.h"

#include <functional>
#include <memory>
#include <string>

namespace dl {

class Armature;
class Shake;
class TimerRegistry;

/// Window data of the weapon reveal: the weapon id (1 when absent) and what OK runs.
struct WeaponRevealData {
    int gunuse = 1;
    std::function<void()> CallbuttonOK;
};

/// Window data of the prop reveal: the picture, its name and what runs once the window has gone.
struct PropRevealData {
    std::string path, name;
    std::function<void()> CallOK;
};

/// What both reveals share: the card, its burst and ring, and OK fading in when the ring completes.
class RevealWindow : public Dlgbase {
public:
    RevealWindow(WindowServices& services, int id, TimerRegistry& timers);
    ~RevealWindow() override;
    void create() override;

protected:
    void reset() override;
    /// The card's opening: transparent OK, name and caption; the title pulses.
    void begin(const std::string& name);
    /// The burst under the picture, the shake, the sound and the name fading in.
    void burst();
    void playRing();
    virtual void ok() = 0;

    TimerRegistry& timers_;
    std::shared_ptr<Node> stage_;
    std::shared_ptr<Armature> burst_, ring_;
    std::shared_ptr<Shake> shake_;
};

class DlgWQPrompt final : public RevealWindow {
public:
    DlgWQPrompt(WindowServices& services, TimerRegistry& timers);
    void create() override;
    void show() override;

protected:
    void reset() override;
    void ok() override;

private:
    void movementDone(const std::string& movement);

    std::shared_ptr<Armature> gun_;
    std::string name_;
    int count_ = 2;
    std::function<void()> call_;
};

class DlgPropPrompt final : public RevealWindow {
public:
    DlgPropPrompt(WindowServices& services, TimerRegistry& timers);
    void create() override;
    void show() override;

protected:
    void reset() override;
    void ok() override;

private:
    std::shared_ptr<Node> picture_;
    std::function<void()> call_;
};

} // namespace dl

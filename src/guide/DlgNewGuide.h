#pragma once
// The guide overlay: shows one step of a step script at a time over the game's windows (spotlight hole,
// hint text, role picture, pointing armature), advances on a tap of the role picture, a tap outside the hole
// when the step allows it, or its own timer, saves progress and hides. A spotlight stands only while the
// control it points at is on screen, enabled and not covered by another window; otherwise it is taken away,
// so the guide never holds the player over a control that cannot be pressed. A hint without a spotlight goes
// when the window it points into is closed or covered.
#include "guide/GuideTables.h"
#include "guide/GuideTargets.h"
#include "ui/Dlgbase.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace dl {

class GameUIManager;
class GuideManager;
class BitmapLabel;
class Mask;
class Sprite;
class Armature;
class Engine;
class TQArmatureAnimation;
struct TouchListener;

class DlgNewGuide final : public Dlgbase {
public:
    DlgNewGuide(WindowServices& services, GuideManager& manager);
    ~DlgNewGuide() override;

    void create() override;
    void show() override;
    void onhide(std::function<void()> callback = {}) override;

    void loadData(int step);
    void resetStep() { curStep_ = 0; }
    /// A preview plays a script by itself: it stores no progress and finishes no lesson.
    void setPreview(bool on) { preview_ = on; }
    void nextStep();
    /// Runs a guide event's work at once, or, while a second armature stands, replays its exit movement and
    /// runs the work when that completes (a later event replaces one still waiting).
    void setAnimation2Data(std::function<void()> work);

    int curStep() const { return curStep_; }
    /// Counts the steps loaded since the overlay was made: tells one showing of a step from the next.
    std::uint64_t stepLoads() const { return stepLoads_; }
    bool hasSpotlight() const { return mask_ != nullptr; }
    const Mask* spotlight() const { return mask_.get(); }
    /// Where the hint box stands, when one is shown, and the label with its words.
    std::optional<Rect> hintBounds() const;
    const BitmapLabel* hintLabel() const { return text_.get(); }
    /// The pointing finger, the role picture and the two armatures, for tests and the playtest.
    const Sprite* finger() const { return finger_.get(); }
    const Sprite* role() const { return role_.get(); }
    const Node* animation() const { return animation_.get(); }
    const Node* animation2() const;
    bool eventWaiting() const { return static_cast<bool>(callOut_); }
    /// Where the step asks the player to touch, as a player reads it: the spotlight's hole, else the role
    /// picture, else the pointing armature; none on a step that points nowhere.
    std::optional<Vec2> pointsAt() const;
    const StepScript* script() const;
    /// The target of the loaded step's spotlight, if it names one.
    const GuideTarget* target() const { return target_ ? &*target_ : nullptr; }
    /// Applies the reachability rule now (also run every frame while shown).
    void checkTarget();

protected:
    void reset() override;

private:
    void apply(const GuideElement& e);
    void applyMask(const GuideElement& e);
    void applyText(const GuideElement& e);
    void applyRole(const GuideElement& e);
    void applyFinger(const GuideElement& e);
    void applyArmature(const GuideElement& e);
    void applyArmature2(const GuideElement& e);
    void onArmature2Done();
    void removeArmature2();
    /// Where the control the spotlight waits for stands on screen, when it can be pressed.
    std::optional<Rect> litControl() const;
    void applyHide(const GuideElement& e);
    void bindClickJump();
    void removeMask();
    void allUnVisible();
    Engine& engine() const;

    GuideManager& manager_;
    std::shared_ptr<Node> topLayer_;
    std::shared_ptr<Node> maskHolder_;
    std::shared_ptr<Sprite> role_;
    std::shared_ptr<Sprite> finger_;
    std::shared_ptr<Node> textBox_;
    std::string textBoxFile_;
    std::shared_ptr<BitmapLabel> text_;
    std::string fontFile_;
    std::shared_ptr<Node> animation_;
    std::string animationFile_;
    std::shared_ptr<TQArmatureAnimation> animation2_;
    std::string animation2File_;
    /// The anim2 element being shown: its exit movement and its follow-up text.
    std::optional<GuideElement> anim2_;
    std::function<void()> callOut_;
    std::unique_ptr<Mask> mask_;
    std::shared_ptr<TouchListener> roleListener_;
    std::optional<GuideTarget> target_;
    /// The window a pointing hand without a spotlight points into, when its step names one.
    std::optional<GuideTarget> hintTarget_;
    std::optional<Vec2> holeCentre_;
    int curStep_ = 0;
    std::uint64_t stepLoads_ = 0;
    bool clickJump_ = false;
    bool preview_ = false;
    std::uint64_t stepTimer_ = 0;
    std::uint64_t watch_ = 0;
};

} // namespace dl

#pragma once
// The prompt box: one of three panels inside a container that pops in when a prompt opens and shrinks away
// when a button closes it. "Obtained" shows what the player got, with one OK; "price" asks to buy, with OK
// and cancel; "weapon" shows a gun with its stat bars filling. The chosen callback runs after the shrink,
// then the box hides, unless the callback asked a new question. A new prompt replaces the one on show; only
// the callbacks of the last press run.
#include "ui/DlgEffectsbase.h"
#include "ui/PromptData.h"

#include <array>
#include <memory>

namespace dl {

class GunStatBars;

class DlgPromptBox final : public DlgEffectsbase {
public:
    explicit DlgPromptBox(WindowServices& services);
    ~DlgPromptBox() override;

    void create() override;
    void show() override;
    void Error(const FieldSource&) override;

    /// 1 from the start of the pop-in to the end of the shrink, else 0.
    int mode() const { return mode_; }
    const PromptData& prompt() const { return prompt_; }
    /// The panel widget of a mode; null before create().
    Node* panel(PromptPanel p) const { return panels_[static_cast<std::size_t>(p)].get(); }

    static constexpr std::string_view kButtonSound = "sounds/Button.mp3";

protected:
    void reset() override;

private:
    void HideAllAttribute();
    void OpenActionImage_Scale(std::function<void()> then);
    void Close(std::function<void()> callback);
    void setAllAttribute(PromptPanel mode);
    void set_Image_Avehicle();
    void set_Image_PromptGold();
    void set_Image_Weapon();
    void fillBars(int weaponId);
    /// Wraps a panel's button so that a click closes the box and then runs the callback chosen at click time.
    void wrapClose(const std::shared_ptr<Node>& button, std::function<void()> PromptData::*callback);
    void setPicture(Node* image, const std::string& picture) const;

    PromptData prompt_;
    std::shared_ptr<Node> Image_Scale;
    std::array<std::shared_ptr<Node>, 3> panels_;
    int mode_ = 0;
    int prompts_ = 0; ///< prompts shown so far
    std::unique_ptr<GunStatBars> bars_;
};

} // namespace dl

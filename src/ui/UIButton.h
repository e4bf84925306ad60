#pragma once
// The click wrapper every screen puts on its layout's buttons: the click fires when a touch that began on the
// button ends on it, and the whole button (children too) grows with the press zoom. The handler keeps its own
// copy of the click, so a click that destroys the button's window, or wraps the button anew, is safe.
#include "engine/widget/Widget.h"

#include <functional>
#include <memory>
#include <string>

namespace dl {

class Button;

class UIButton {
public:
    using Click = std::function<void()>;
    using Event = std::function<void(TouchPhase)>;

    /// Wraps `button` (which must exist). Without `onClick` no touch handling is installed; `noZoom` keeps
    /// the button's scale still. A second wrapper on the same button replaces the first one's handling.
    static std::shared_ptr<UIButton> create(std::shared_ptr<Widget> button, std::string name, Click onClick,
                                            bool noZoom = false, Event onEvent = {});

    Widget& btn() const { return *btn_; }
    const std::string& name() const { return name_; }
    bool baction() const { return baction_; }
    /// Runs the click as a touch would.
    void callfun() const;

    void setTouchClickFun(Click onClick, Event onEvent = {});

private:
    std::shared_ptr<Widget> btn_;
    std::string name_;
    bool baction_ = true;
    std::shared_ptr<const Click> click_;
};

} // namespace dl

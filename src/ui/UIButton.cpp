#include "ui/UIButton.h"

#include "engine/widget/Button.h"
#include "platform/Log.h"

#include <stdexcept>

namespace dl {

std::shared_ptr<UIButton> UIButton::create(std::shared_ptr<Widget> button, std::string name, Click onClick,
                                           bool noZoom, Event onEvent) {
    if (!button)
        throw std::invalid_argument("UIButton: no button to wrap");
    auto wrapper = std::make_shared<UIButton>();
    wrapper->btn_ = std::move(button);
    wrapper->name_ = std::move(name);
    wrapper->baction_ = !noZoom;
    if (onClick)
        wrapper->setTouchClickFun(std::move(onClick), std::move(onEvent));
    return wrapper;
}

void UIButton::callfun() const {
    if (click_) {
        auto click = click_;
        (*click)();
    }
}

void UIButton::setTouchClickFun(Click onClick, Event onEvent) {
    click_ = std::make_shared<const Click>(std::move(onClick));
    btn_->setTouchEnabled(true);
    const float sx = btn_->scaleX(), sy = btn_->scaleY();
    // With the zoom on, the wrapper zooms the whole node (so that labels on the button grow with it) in place
    // of the button's own picture zoom.
    float zoom = 0;
    if (auto* button = dynamic_cast<Button*>(btn_.get()); button && baction_) {
        zoom = button->pressZoom();
        button->setPressZoom(0);
    }
    const bool follow = baction_;
    auto click = click_;
    btn_->onTouchEvent = [click, onEvent = std::move(onEvent), follow, zoom, sx, sy](Widget& w,
                                                                                     TouchPhase phase) {
        // Copies: the click may destroy the window that holds this button, or wrap the button anew.
        auto keep = w.shared_from_this();
        auto event = onEvent;
        if (follow) {
            const bool pressed =
                (phase == TouchPhase::Began || phase == TouchPhase::Moved) && w.touchInside();
            const float face = pressed ? 1 + zoom : 1;
            w.setScale(sx * face, sy * face);
        }
        if (phase == TouchPhase::Ended)
            (*click)();
        else if (phase == TouchPhase::Cancelled)
            logDebug(">>>>>>>>>canceled");
        if (event)
            event(phase);
    };
}

} // namespace dl

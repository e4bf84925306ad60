/*
 * Draws a button's face from its touch and enabled state and reports clicks through onClick. The
 * state is read afresh on each draw, so a press or a disable needs no picture swap. The normal
 * picture sets the button's size until setContentSize() is called from outside; from then on
 * picture changes leave the size alone.
 */
#include "engine/widget/Button.h"

#include "engine/text/Label.h"

namespace dl {

namespace {
constexpr Color3 kDisabledTint{150, 150, 150};
}

std::shared_ptr<Button> Button::create(AssetCache& assets, std::string_view normal, std::string_view pressed,
                                       std::string_view disabled,
                                       std::optional<WidgetPicture::Insets> insets) {
    auto button = std::make_shared<Button>();
    button->setPictures(assets, normal, pressed, disabled, insets);
    return button;
}

Button::Button() {
    setTouchEnabled(true);
}

void Button::setPictures(AssetCache& assets, std::string_view normal, std::string_view pressed,
                         std::string_view disabled, std::optional<WidgetPicture::Insets> insets) {
    // Kept so that a later swap of a single picture is cut the same way.
    insets_ = insets;
    normal_.set(assets, normal, insets);
    pressed_.set(assets, pressed, insets);
    disabled_.set(assets, disabled, insets);
    fitPictures();
}

void Button::setNormalPicture(AssetCache& assets, std::string_view picture) {
    normal_.set(assets, picture, insets_);
    fitPictures();
}
void Button::setPressedPicture(AssetCache& assets, std::string_view picture) {
    pressed_.set(assets, picture, insets_);
}
void Button::setDisabledPicture(AssetCache& assets, std::string_view picture) {
    disabled_.set(assets, picture, insets_);
}

void Button::fitPictures() {
    if (!ownSize_) {
        // Calls the base version on purpose: the override would set ownSize_, and the next normal
        // picture could no longer resize the button.
        Widget::setContentSize(normal_.naturalSize());
    }
}

void Button::setContentSize(Size s) {
    ownSize_ = true;
    Widget::setContentSize(s);
}

// A later call reuses the label, so pointers from title() stay valid and changes made to it, such
// as its position in the drawing order or opacity, are not reset by a new label.
void Button::setTitle(std::shared_ptr<TextFont> font, std::string text) {
    if (!title_) {
        title_ = Label::create(std::move(font), std::move(text));
        title_->setAlignment(TextAlign::Center);
    } else {
        title_->setFont(std::move(font));
        title_->setString(std::move(text));
    }
}

// Without a title made by setTitle() there is no font to use, so the text is dropped.
void Button::setTitleText(std::string text) {
    if (title_) {
        title_->setString(std::move(text));
    }
}

std::string Button::titleText() const {
    return title_ ? title_->string() : std::string();
}

bool Button::touchBegan(const Touch&) {
    return true;
}

void Button::touchEnded(const Touch&) {
    // The pressed look ends with the touch (touching() is already false here), so the zoom is reset before
    // any handler hears of the end.
    if (onClick) {
        // Runs a copy, because the handler may replace or clear onClick and would otherwise
        // destroy itself while running.
        auto handler = onClick;
        handler(*this);
    }
}

void Button::draw(DrawContext& ctx) {
    const Rect box{0, 0, contentSize().width, contentSize().height};
    DrawContext face = placedContext(ctx, box, faceScale());
    const Rect inFace{0, 0, box.width, box.height};
    const WidgetPicture* picture = &normal_;
    bool dimmed = false;
    if (!enabled()) {
        if (!disabled_.empty()) {
            picture = &disabled_;
        } else {
            // With no disabled picture, the normal one is drawn under a grey tint.
            dimmed = true;
        }
    } else if (pressedLook() && !pressed_.empty()) {
        picture = &pressed_;
    }
    DrawContext look = dimmed ? tintedContext(face, kDisabledTint) : face;
    // The zoomed context is already placed on the box; draw the picture over its own space.
    picture->draw(look, inFace);
    if (title_ && !title_->string().empty() && title_->visible()) {
        // Centred on each draw, so the title follows size changes and a position set from outside
        // does not last.
        title_->setPosition(box.width / 2, box.height / 2);
        // The label is drawn by hand, so its transform and its 0 to 255 opacity are combined with
        // the face here. Taking the tint from `look` dims the title along with a dimmed picture.
        DrawContext text{ctx.renderer, face.world * title_->nodeToParent(),
                         face.opacity * static_cast<float>(title_->opacity()) / 255.0f, look.tint,
                         ctx.visible};
        title_->draw(text);
    }
}

// Pictures and title are duplicated, so changing the copy's title leaves this one alone. onClick
// is not assigned here.
std::shared_ptr<Node> Button::clone() const {
    auto copy = std::make_shared<Button>();
    copyWidgetInto(*copy);
    copy->normal_ = normal_.copy();
    copy->pressed_ = pressed_.copy();
    copy->disabled_ = disabled_.copy();
    copy->insets_ = insets_;
    if (title_) {
        copy->title_ = std::static_pointer_cast<Label>(title_->clone());
    }
    copy->zoom_ = zoom_;
    // Set after copyWidgetInto(), so the copy ends with this button's flag even if the size was
    // set on the way.
    copy->ownSize_ = ownSize_;
    cloneChildrenInto(*copy);
    return copy;
}

} // namespace dl

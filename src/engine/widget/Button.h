#pragma once
// A button: normal, pressed and disabled pictures (each optional but the normal one, cut in nine when insets
// are given), an optional title, and a press zoom. Its click fires when a touch that began on it ends on it;
// a release outside is a cancel. While pressed its pictures and title grow by the zoom, and they are back at
// their size before the end or cancel is reported. A disabled button shows its disabled picture (or a dimmed
// normal one).
#include "engine/widget/Widget.h"
#include "engine/widget/WidgetPicture.h"

#include <functional>
#include <optional>
#include <string>

namespace dl {

class Label;
class TextFont;

class Button : public Widget {
public:
    static constexpr float kDefaultZoom = 0.1f;

    static std::shared_ptr<Button> create(AssetCache& assets, std::string_view normal,
                                          std::string_view pressed = {}, std::string_view disabled = {},
                                          std::optional<WidgetPicture::Insets> insets = std::nullopt);
    Button();

    /// Swaps the pictures; an empty name leaves none of that state.
    void setPictures(AssetCache& assets, std::string_view normal, std::string_view pressed,
                     std::string_view disabled, std::optional<WidgetPicture::Insets> insets = std::nullopt);
    void setNormalPicture(AssetCache& assets, std::string_view picture);
    void setPressedPicture(AssetCache& assets, std::string_view picture);
    void setDisabledPicture(AssetCache& assets, std::string_view picture);
    const WidgetPicture& normalPicture() const { return normal_; }

    /// The title, centred on the button; made on first use.
    void setTitle(std::shared_ptr<TextFont> font, std::string text);
    void setTitleText(std::string text);
    std::string titleText() const;
    Label* title() const { return title_.get(); }

    /// The extra scale while pressed (0.1 grows by a tenth); 0 turns the zoom off.
    float pressZoom() const { return zoom_; }
    void setPressZoom(float zoom) { zoom_ = zoom; }
    /// The scale the pictures and title are drawn at now: 1, or 1 + zoom while pressed.
    float faceScale() const { return pressedLook() && zoom_ != 0 ? 1 + zoom_ : 1.0f; }

    /// Fires on a click.
    std::function<void(Button&)> onClick;

    void setContentSize(Size s) override;
    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

protected:
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    bool pressedLook() const { return touching() && touchInside(); }
    void fitPictures();

    WidgetPicture normal_, pressed_, disabled_;
    std::optional<WidgetPicture::Insets> insets_;
    std::shared_ptr<Label> title_;
    float zoom_ = kDefaultZoom;
    bool ownSize_ = false;
};

} // namespace dl

#pragma once
// A TrueType text node: UTF-8 text in a font style, laid out in lines (wrapped at a width when one is set)
// and aligned within its box. Its content size is the text box: the wrap width (or widest line) by the line
// count times the line height. The text is rasterised once per change of text, font, wrap or outline width
// into one texture of coverage; colours (fill gradient, outline, shadow, tint) are applied when drawing, so
// changing them is free.
#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dl {

class TextFont;
class Texture;

/// The rasterised coverage of a label, in mask pixels: the fill, and the halo (outline and fill together)
/// that outline and shadow are drawn from. `padding` pixels surround the text box on every side.
struct LabelBitmap {
    int width = 0;
    int height = 0;
    int padding = 0;
    std::vector<std::uint8_t> fill;
    std::vector<std::uint8_t> halo;
};

class Label : public Node {
public:
    static std::shared_ptr<Label> create(std::shared_ptr<TextFont> font, std::string text = {});
    explicit Label(std::shared_ptr<TextFont> font);

    const std::string& string() const { return text_; }
    void setString(std::string text);
    const std::shared_ptr<TextFont>& font() const { return font_; }
    void setFont(std::shared_ptr<TextFont> font);

    /// Lines break at this width in design units; 0 breaks only at line breaks.
    float wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(float width);
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign align);

    /// Number of lines as laid out now (an empty text is one empty line).
    int lineCount() const { return layout_.lineCount(); }
    const TextLayout& layout() const { return layout_; }

    /// Colours drawn over the style's; none of these rasterise again.
    void setFill(Color4 top, Color4 bottom);
    void setFill(Color4 color) { setFill(color, color); }
    void setOutlineColor(Color4 color);
    void setShadow(std::optional<TextShadow> shadow);

    /// The coverage as it will be drawn, rasterised now if the text changed.
    const LabelBitmap& bitmap();

    std::shared_ptr<Node> clone() const override;
    void draw(DrawContext& ctx) override;

protected:
    void copyLabelInto(Label& target) const;

private:
    void relayout();

    std::shared_ptr<TextFont> font_;
    std::string text_;
    float wrapWidth_ = 0;
    TextAlign align_ = TextAlign::Left;
    TextLayout layout_;
    LabelBitmap bitmap_;
    bool bitmapDirty_ = true;
    enum class HaloPlace { None, Below, Beside };
    std::shared_ptr<Texture> texture_;
    HaloPlace haloPlace_ = HaloPlace::None;
    bool textureDirty_ = true;
};

} // namespace dl

#pragma once
// A text drawn with a bitmap font: each character is a child node of its own (a picture, or the font's text
// style for characters it has no picture for), so it can be moved, scaled, turned and faded alone. Characters
// are addressed by their index in the text and keep what was done to them when the text changes: a character
// moved from its place stays moved by as much. Lines wrap at a width like TrueType labels. Opacity and tint
// of the label reach its characters.
#include "engine/scene/Node.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace dl {

class BitmapLabel : public Node {
public:
    using Font = FontLibrary::LoadedBitmapFont;
    static std::shared_ptr<BitmapLabel> create(std::shared_ptr<const Font> font, std::string text = {});
    explicit BitmapLabel(std::shared_ptr<const Font> font);

    const std::string& string() const { return text_; }
    void setString(std::string text);
    const std::shared_ptr<const Font>& font() const { return font_; }
    void setFont(std::shared_ptr<const Font> font);
    float wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(float width);
    TextAlign alignment() const { return align_; }
    void setAlignment(TextAlign align);
    int lineCount() const { return layout_.lineCount(); }
    /// The width the laid-out lines take; the content size is the wrap width when one is set.
    float textWidth() const { return layout_.width(); }

    /// The node of character `index` (counting code points from 0), or null past the end of the text.
    std::shared_ptr<Node> letter(std::size_t index) const;
    std::size_t letterCount() const { return layout_.chars.size(); }

    std::shared_ptr<Node> clone() const override;

private:
    struct Letter {
        std::shared_ptr<Node> node;
        char32_t code = 0;
        bool picture = false;
        Vec2 laidAt{0, 0};
    };
    void relayout();
    std::shared_ptr<Node> makeLetter(char32_t code, bool& picture) const;

    std::shared_ptr<const Font> font_;
    std::string text_;
    float wrapWidth_ = 0;
    TextAlign align_ = TextAlign::Left;
    TextLayout layout_;
    std::vector<Letter> letters_;
};

} // namespace dl

/*
 * Lays out a text with one child node for each character and keeps those nodes in step with the
 * text, font, width and alignment. The setters end in relayout(), which measures the characters,
 * sets the content size, then reuses, replaces or hides the letter nodes. letters_ runs parallel
 * to layout_.chars but may be longer, because nodes past the end of a shortened text are hidden
 * and kept. Each Letter remembers where it was last laid, so that a caller's own move can be told
 * from the layout's.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/text/Label.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace dl {

namespace {

float alignFactor(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

// Blanks, including the ideographic space U+3000, get an empty node when the font has no picture
// for them, and are not reported as missing.
bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x3000;
}

} // namespace

std::shared_ptr<BitmapLabel> BitmapLabel::create(std::shared_ptr<const Font> font, std::string text) {
    auto label = std::make_shared<BitmapLabel>(std::move(font));
    label->setString(std::move(text));
    return label;
}

BitmapLabel::BitmapLabel(std::shared_ptr<const Font> font) : font_(std::move(font)) {
    setAnchor({0.5f, 0.5f});
    setCascadesOpacity(true);
    setCascadesColor(true);
    relayout();
}

void BitmapLabel::setString(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        relayout();
    }
}

void BitmapLabel::setFont(std::shared_ptr<const Font> font) {
    font_ = std::move(font);
    for (Letter& letter : letters_) {
        letter.code = 0; // every letter is made again from the new font
    }
    relayout();
}

void BitmapLabel::setWrapWidth(float width) {
    wrapWidth_ = std::max(0.0f, width);
    relayout();
}

void BitmapLabel::setAlignment(TextAlign align) {
    align_ = align;
    relayout();
}

std::shared_ptr<Node> BitmapLabel::letter(std::size_t index) const {
    // Checks against the layout, not letters_, so that hidden nodes left from a longer text aren't
    // handed out.
    return index < layout_.chars.size() ? letters_[index].node : nullptr;
}

// Tries the font's picture, then a Label in the fallback style, then an empty node, so the result
// is never left out and each character keeps its index. `picture` tells relayout() whether the
// first case applied.
std::shared_ptr<Node> BitmapLabel::makeLetter(char32_t code, bool& picture) const {
    picture = false;
    if (auto glyph = font_->glyphs.find(code); glyph != font_->glyphs.end()) {
        picture = true;
        return glyph->second->clone();
    }
    if (font_->fallback && !isBlank(code)) {
        return Label::create(font_->fallback, encodeUtf8(std::u32string(1, code)));
    }
    auto blank = Node::create();
    blank->setAnchor({0.5f, 0.5f});
    return blank;
}

void BitmapLabel::relayout() {
    const BitmapFont& def = font_->font;
    const std::u32string codes = decodeUtf8(text_);
    // Looks in the same order as makeLetter(), so the measured width belongs to the node that will
    // be shown. A character with neither picture nor fallback takes half the line height.
    auto advance = [this, &def](char32_t previous, char32_t c) {
        if (auto glyph = font_->glyphs.find(c); glyph != font_->glyphs.end()) {
            return glyph->second->contentSize().width;
        }
        if (font_->fallback) {
            return font_->fallback->advance(previous, c);
        }
        if (!isBlank(c) && font_->onMissing && *font_->onMissing) {
            (*font_->onMissing)(c, def.name);
        }
        return def.lineHeight / 2;
    };
    layout_ = layoutText(codes, wrapWidth_, advance, def.spacing);
    const float width = wrapWidth_ > 0 ? wrapWidth_ : layout_.width();
    const float height = static_cast<float>(layout_.lineCount()) * def.lineHeight;
    setContentSize({width, height});

    // Only ever grows: shrinking would lose the looks of letters that the text may need again.
    if (letters_.size() < codes.size()) {
        letters_.resize(codes.size());
    }
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        Letter& letter = letters_[i];
        if (i >= codes.size()) {
            if (letter.node) {
                letter.node->setVisible(false); // kept, with what was done to it, for when the text grows
            }
            continue;
        }
        const LaidChar& c = layout_.chars[i];
        bool picture = false;
        const bool sameKind = letter.node && letter.code == c.code;
        if (!sameKind) {
            auto made = makeLetter(c.code, picture);
            if (letter.node) {
                // A new node for the new character takes over the old one's looks.
                made->setScale(letter.node->scaleX(), letter.node->scaleY());
                made->setRotation(letter.node->rotation());
                made->setOpacity(letter.node->opacity());
                made->setColor(letter.node->color());
                made->setPosition(letter.node->position());
                letter.node->removeFromParent();
            } else {
                // A first node starts at laidAt, so its offset below comes out as zero and it
                // lands exactly on its laid place.
                made->setPosition(letter.laidAt);
            }
            addChild(made);
            letter.node = made;
            letter.code = c.code;
            letter.picture = picture;
        }
        // An empty node has no size of its own, so it is given the cell its character takes up.
        if (!letter.picture && c.advance > 0 && !font_->fallback) {
            letter.node->setContentSize({c.advance, def.lineHeight});
        }
        letter.node->setVisible(c.shown);
        const float lineX =
            (width - layout_.lineWidths[static_cast<std::size_t>(c.line)]) * alignFactor(align_);
        // The centre of the character's cell, in y-up space. With 3 lines of 40 the height is 120,
        // and the first line is centred at 100, the last at 20. If a letter laid at x 100 was
        // moved to 110 and is now laid at 140, it goes to 150.
        const Vec2 laid{lineX + c.x + c.advance / 2,
                        height - (static_cast<float>(c.line) + 0.5f) * def.lineHeight};
        // A letter moved from its place keeps its offset from it.
        letter.node->setPosition(laid + (letter.node->position() - letter.laidAt));
        letter.laidAt = laid;
    }
}

std::shared_ptr<Node> BitmapLabel::clone() const {
    auto copy = std::make_shared<BitmapLabel>(font_);
    copyInto(*copy);
    copy->wrapWidth_ = wrapWidth_;
    copy->align_ = align_;
    // Wrap width and alignment are set first, so this one layout puts the copy's letters where
    // this label's are laid; the positions copied below then carry the same offsets.
    copy->setString(text_);
    for (std::size_t i = 0; i < layout_.chars.size(); ++i) {
        const Node& mine = *letters_[i].node;
        Node& theirs = *copy->letters_[i].node;
        theirs.setScale(mine.scaleX(), mine.scaleY());
        theirs.setRotation(mine.rotation());
        theirs.setOpacity(mine.opacity());
        theirs.setColor(mine.color());
        theirs.setPosition(mine.position());
    }
    // Letters are children too, and the copy has already made its own; only nodes added from
    // outside are cloned, or each letter would appear twice.
    for (const auto& child : children()) {
        bool isLetter =
            std::any_of(letters_.begin(), letters_.end(), [&](const Letter& l) { return l.node == child; });
        if (!isLetter) {
            copy->addChild(child->clone(), child->localZ());
        }
    }
    return copy;
}

} // namespace dl

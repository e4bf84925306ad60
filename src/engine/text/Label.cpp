/*
 * Turns a string and a shared font into placed characters, then a coverage texture, then coloured
 * quads. A change of text, font or wrap width goes through relayout(), which renews the layout and
 * content size and marks bitmap and texture stale; the fill, outline colour and shadow setters
 * only swap in a restyled font. draw() culls, has bitmap() rasterise if needed, uploads the result
 * and builds the mesh.
 */
#include "engine/text/Label.h"

#include "engine/scene/PictureDraw.h"
#include "engine/text/TextFont.h"
#include "engine/text/Utf8.h"
#include "platform/FontFace.h"
#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {

// Share of a line's free width that goes to its left: with 80 units free, Center shifts the line
// by 40 and Right by 80.
float alignFactor(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return 0.0f;
    case TextAlign::Center:
        return 0.5f;
    case TextAlign::Right:
        return 1.0f;
    }
    return 0.0f;
}

/// Lays `mask` into `target` (of `width` columns) at (x, y), keeping the larger coverage where glyphs
/// overlap.
void blitMax(std::vector<std::uint8_t>& target, int width, int height, const GlyphMask& mask, int x, int y) {
    for (int row = 0; row < mask.height; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= height) {
            continue;
        }
        const std::uint8_t* src = mask.alpha.data() + static_cast<std::size_t>(row) * mask.width;
        std::uint8_t* dst = target.data() + static_cast<std::size_t>(ty) * width;
        // Columns outside the target are cut off: at x = -3 copying starts at mask column 3, and a
        // 10-column mask at x = 95 of 100 stops after 5. A mask wholly outside leaves `from` >=
        // `to`.
        int from = std::max(0, -x), to = std::min(mask.width, width - x);
        for (int col = from; col < to; ++col) {
            dst[x + col] = std::max(dst[x + col], src[col]);
        }
    }
}

} // namespace

std::shared_ptr<Label> Label::create(std::shared_ptr<TextFont> font, std::string text) {
    auto label = std::make_shared<Label>(std::move(font));
    label->setString(std::move(text));
    return label;
}

// `font` must not be null: relayout() reads it at once to give the new label the height of one
// empty line.
Label::Label(std::shared_ptr<TextFont> font) : font_(std::move(font)) {
    setAnchor({0.5f, 0.5f});
    relayout();
}

void Label::setString(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    relayout();
}

void Label::setFont(std::shared_ptr<TextFont> font) {
    font_ = std::move(font);
    relayout();
}

void Label::setWrapWidth(float width) {
    wrapWidth_ = std::max(0.0f, width);
    relayout();
}

void Label::setAlignment(TextAlign align) {
    if (align != align_) {
        align_ = align;
        // Line breaks and content size do not depend on alignment, so the layout stays valid.
        bitmapDirty_ = textureDirty_ = true;
    }
}

// restyled() returns a new font object, so other labels holding the old one keep their colours. No
// dirty flag is needed, as the texture holds coverage alone.
void Label::setFill(Color4 top, Color4 bottom) {
    TextStyle style = font_->style();
    style.fillTop = top;
    style.fillBottom = bottom;
    font_ = font_->restyled(style);
}

void Label::setOutlineColor(Color4 color) {
    TextStyle style = font_->style();
    if (style.outline) {
        style.outline->color = color;
        font_ = font_->restyled(style);
    }
}

void Label::setShadow(std::optional<TextShadow> shadow) {
    TextStyle style = font_->style();
    style.shadow = shadow;
    font_ = font_->restyled(style);
}

void Label::relayout() {
    const TextFont& font = *font_;
    // Measuring goes through font.advance(), so characters without a glyph are reported here, not
    // while drawing.
    layout_ = layoutText(decodeUtf8(text_), wrapWidth_,
                         [&font](char32_t previous, char32_t c) { return font.advance(previous, c); });
    // With wrapping on, the box keeps the full wrap width even for short lines, which gives
    // alignment a fixed width to work in.
    float width = wrapWidth_ > 0 ? wrapWidth_ : layout_.width();
    setContentSize({width, static_cast<float>(layout_.lineCount()) * font.lineHeight()});
    bitmapDirty_ = textureDirty_ = true;
}

// The reference is to the label's own buffer: a draw() that rebuilds the texture empties its rows,
// and the next call here fills them again.
const LabelBitmap& Label::bitmap() {
    if (!bitmapDirty_) {
        return bitmap_;
    }
    bitmapDirty_ = false;
    const TextFont& font = *font_;
    const float res = font.resolution();
    const Size box = contentSize();
    LabelBitmap& bm = bitmap_;
    // At size 24, resolution 2 and a 4-pixel outline this is 4 + 12 = 16 pixels a side, room for
    // strokes and glyphs that reach past the box.
    bm.padding =
        static_cast<int>(font.outlinePixels()) + static_cast<int>(std::ceil(font.style().size * res * 0.25f));
    bm.width = static_cast<int>(std::ceil(box.width * res)) + 2 * bm.padding;
    bm.height = static_cast<int>(std::ceil(box.height * res)) + 2 * bm.padding;
    bm.fill.assign(static_cast<std::size_t>(bm.width) * bm.height, 0);
    bm.halo.assign(bm.fill.size(), 0);

    const bool outlined = font.style().outline.has_value();
    const float lineHeight = font.lineHeight();
    for (const LaidChar& c : layout_.chars) {
        if (!c.shown) {
            continue;
        }
        float lineX =
            (box.width - layout_.lineWidths[static_cast<std::size_t>(c.line)]) * alignFactor(align_);
        // Pen and baseline are rounded to whole pixels because masks are copied without
        // resampling.
        int penX = bm.padding + static_cast<int>(std::lround((lineX + c.x) * res));
        int baseline =
            bm.padding +
            static_cast<int>(std::lround((static_cast<float>(c.line) * lineHeight + font.ascent()) * res));
        if (const GlyphMask* mask = font.glyph(c.code, false); mask && mask->width > 0) {
            blitMax(bm.fill, bm.width, bm.height, *mask, penX + mask->left, baseline + mask->top);
        }
        if (outlined) {
            if (const GlyphMask* mask = font.glyph(c.code, true); mask && mask->width > 0) {
                blitMax(bm.halo, bm.width, bm.height, *mask, penX + mask->left, baseline + mask->top);
            }
        }
    }
    // The halo must include the fill: without an outline it is then a copy of the fill, which
    // gives the shadow its shape.
    for (std::size_t i = 0; i < bm.fill.size(); ++i) {
        bm.halo[i] = std::max(bm.halo[i], bm.fill[i]);
    }
    return bm;
}

void Label::draw(DrawContext& ctx) {
    if (text_.empty()) {
        return;
    }
    const TextStyle& style = font_->style();
    {
        // Text wholly outside what its clipping ancestors show draws nothing: it is not even rasterised,
        // so a long list lays out its texts only as they scroll in. The margin holds padding, outline and
        // shadow.
        const float margin =
            style.size + (style.outline ? style.outline->width : 0.0f) +
            (style.shadow ? std::abs(style.shadow->offset.x) + std::abs(style.shadow->offset.y) : 0.0f);
        const Size box = contentSize();
        if (!worldBounds(ctx.world, {-margin, -margin, box.width + 2 * margin, box.height + 2 * margin})
                 .intersects(ctx.visible)) {
            // The dirty flags stay set here, so the texture is built on the first draw that finds
            // the label in view.
            return;
        }
    }
    const bool withHalo = style.outline || style.shadow;
    // setShadow() marks nothing stale, so a halo that has become needed or needless is noticed
    // here by comparing with the last placement.
    if (textureDirty_ || !texture_ || withHalo != (haloPlace_ != HaloPlace::None)) {
        const LabelBitmap& bm = bitmap();
        // Fill and halo share one texture, so the label draws in one batch. The halo goes below the fill or
        // beside it, whichever keeps the texture's longer side shorter: phones cap texture sizes.
        haloPlace_ = !withHalo              ? HaloPlace::None
                     : bm.height > bm.width ? HaloPlace::Beside
                                            : HaloPlace::Below;
        const int texWidth = bm.width * (haloPlace_ == HaloPlace::Beside ? 2 : 1);
        const int texHeight = bm.height * (haloPlace_ == HaloPlace::Below ? 2 : 1);
        std::vector<std::uint8_t> coverage(static_cast<std::size_t>(texWidth) * texHeight, 0);
        auto copy = [&](const std::vector<std::uint8_t>& rows, int left, int top) {
            for (int y = 0; y < bm.height; ++y) {
                std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y) * bm.width, bm.width,
                            coverage.begin() + static_cast<std::ptrdiff_t>(y + top) * texWidth + left);
            }
        };
        copy(bm.fill, 0, 0);
        if (haloPlace_ != HaloPlace::None) {
            copy(bm.halo, haloPlace_ == HaloPlace::Beside ? bm.width : 0,
                 haloPlace_ == HaloPlace::Below ? bm.height : 0);
        }
        texture_ = ctx.renderer.createCoverageTexture(texWidth, texHeight, coverage);
        textureDirty_ = false;
        // The texture holds the coverage now; the rows are rasterised again only when asked for.
        bitmap_.fill = {};
        bitmap_.halo = {};
        bitmapDirty_ = true;
    }
    // Only the rows were released: width, height and padding still describe the texture and are
    // read on later draws, so the bitmap must not be reset as a whole.
    const LabelBitmap& bm = bitmap_;

    const TextFont& font = *font_;
    const float res = font.resolution();
    const float boxHeight = contentSize().height;
    const bool beside = haloPlace_ == HaloPlace::Beside, below = haloPlace_ == HaloPlace::Below;
    const float texHeight = static_cast<float>(bm.height) * (below ? 2.0f : 1.0f);
    Mesh mesh;
    // A band of bitmap rows [rowTop, rowBottom) drawn from the fill (halo = false) or halo half, shifted by
    // `offset`.
    auto band = [&](int rowTop, int rowBottom, bool halo, Vec2 offset, Color4 top, Color4 bottom) {
        if (rowBottom <= rowTop || top.a + bottom.a == 0) {
            return;
        }
        float x0 = -static_cast<float>(bm.padding) / res + offset.x;
        float x1 = x0 + static_cast<float>(bm.width) / res;
        // Rows count down from the top of the padded bitmap while y counts up, so row `padding`
        // lands on the box's top edge, y = boxHeight.
        float y0 = boxHeight - static_cast<float>(rowTop - bm.padding) / res + offset.y;
        float y1 = boxHeight - static_cast<float>(rowBottom - bm.padding) / res + offset.y;
        // With the halo below and 80 bitmap rows, the fill spans v from 0 to 0.5 and the halo from
        // 0.5 to 1.
        float v0 = static_cast<float>(rowTop + (halo && below ? bm.height : 0)) / texHeight;
        float v1 = static_cast<float>(rowBottom + (halo && below ? bm.height : 0)) / texHeight;
        float u0 = halo && beside ? 0.5f : 0.0f, u1 = u0 + (beside ? 0.5f : 1.0f);
        auto at = [](float x, float y, float u, float v, Color4 c) {
            Vertex out = corner(x, y, u, v);
            out.color = c;
            return out;
        };
        mesh.addQuad(at(x0, y1, u0, v1, bottom), at(x1, y1, u1, v1, bottom), at(x1, y0, u1, v0, top),
                     at(x0, y0, u0, v0, top));
    };

    // Shadow, outline and fill go into one mesh in this order, so that later quads cover earlier
    // ones.
    if (style.shadow) {
        Color4 c = displayedColor(ctx, style.shadow->color);
        band(0, bm.height, true, style.shadow->offset, c, c);
    }
    if (style.outline) {
        Color4 c = displayedColor(ctx, style.outline->color);
        band(0, bm.height, true, {0, 0}, c, c);
    }
    // The fill's gradient runs over each line's glyph body, from a little below its top to its baseline.
    const Color4 top = displayedColor(ctx, style.fillTop), bottom = displayedColor(ctx, style.fillBottom);
    const float lineHeight = font.lineHeight();
    for (int line = 0; line < layout_.lineCount(); ++line) {
        auto row = [&](float y) { return bm.padding + static_cast<int>(std::lround(y * res)); };
        float lineTop = static_cast<float>(line) * lineHeight;
        // The first and last bands extend to the bitmap's edges, so glyph parts that reach into
        // the padding are drawn too.
        int bandTop = line == 0 ? 0 : row(lineTop);
        int bandBottom = line + 1 == layout_.lineCount() ? bm.height : row(lineTop + lineHeight);
        // With line height 30, ascent 24, resolution 2 and padding 10, the second of three lines
        // has rows 70 to 130: top colour to 79, gradient to 118, then bottom colour. Clamping
        // keeps the parts in order, and band() drops an empty one.
        int gradientTop = std::clamp(row(lineTop + lineHeight * 0.15f), bandTop, bandBottom);
        int gradientBottom = std::clamp(row(lineTop + font.ascent()), gradientTop, bandBottom);
        band(bandTop, gradientTop, false, {0, 0}, top, top);
        band(gradientTop, gradientBottom, false, {0, 0}, top, bottom);
        band(gradientBottom, bandBottom, false, {0, 0}, bottom, bottom);
    }
    drawMesh(ctx, texture_.get(), mesh, Color4{255, 255, 255, 255});
}

// The copy shares the font but not the texture; it builds its own when first drawn.
std::shared_ptr<Node> Label::clone() const {
    auto copy = std::make_shared<Label>(font_);
    copyLabelInto(*copy);
    cloneChildrenInto(*copy);
    return copy;
}

void Label::copyLabelInto(Label& target) const {
    copyInto(target);
    target.font_ = font_;
    target.text_ = text_;
    target.wrapWidth_ = wrapWidth_;
    target.align_ = align_;
    // Must come last: it needs the copied font, text and wrap width to set the copy's content
    // size.
    target.relayout();
}

} // namespace dl

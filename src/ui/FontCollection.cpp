/*
 * Lays pieces out from left to right while measuring them, shifts them all left by half the total
 * width so the row is centred on x = 0, then fits the backdrop to that width. The backdrop is made
 * once in the constructor and stays through every setString, while the pieces in list_ are rebuilt
 * by each call.
 */
#include "ui/FontCollection.h"

#include "engine/Engine.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "engine/widget/ImageView.h"

namespace dl {

namespace {

constexpr float kBackdropY = 15;
constexpr const char* kBodyFace = "fonts/wqy-microhei.ttc";

} // namespace

std::shared_ptr<FontCollection> FontCollection::Create(Engine& engine) {
    return std::make_shared<FontCollection>(engine);
}

FontCollection::FontCollection(Engine& engine) : engine_(engine) {
    zhuo_ = ImageView::create(engine.assets(), "CUI/NewUI/PromptBox/zhuo.png");
    zhon_ = ImageView::create(engine.assets(), "CUI/NewUI/PromptBox/zhon.png");
    you_ = ImageView::create(engine.assets(), "CUI/NewUI/PromptBox/you.png");
    for (const auto& piece : {zhon_, zhuo_, you_})
        addChild(piece, -1);
}

std::shared_ptr<Node> FontCollection::getObtainObj(const Piece& piece) {
    std::shared_ptr<Node> node;
    switch (piece.kind) {
    case Kind::Label: {
        TextStyle style;
        style.face = kBodyFace;
        style.size = piece.size;
        node = Label::create(engine_.service<FontLibrary>().font(style), piece.text);
        break;
    }
    case Kind::LabelBMFont: {
        auto label =
            BitmapLabel::create(engine_.service<FontLibrary>().bitmapFont(piece.file, engine_.assets()));
        label->setString(piece.text);
        // For this kind size is a scale, so setString has to multiply the measured width by it.
        label->setScale(piece.size);
        node = label;
        break;
    }
    case Kind::Image:
        node = ImageView::create(engine_.assets(), piece.file);
        break;
    }
    addChild(node);
    return node;
}

void FontCollection::setString(const std::vector<Piece>& pieces) {
    width_ = height_ = 0;
    for (const auto& piece : list_)
        piece->removeFromParent();
    list_.clear();
    std::vector<float> xs;
    for (const Piece& p : pieces) {
        auto node = getObtainObj(p);
        // With the anchor at the lower left corner, a piece's x is its left edge, which the
        // running width relies on.
        node->setAnchor({0, 0});
        node->setPosition(width_, 0);
        xs.push_back(width_);
        // A bitmap text 40 wide with size 0.5 advances the row by 20; the other kinds advance by
        // their plain content width.
        const float scale = p.kind == Kind::LabelBMFont ? p.size : 1;
        width_ += node->contentSize().width * scale;
        height_ = std::max(height_, node->contentSize().height);
        list_.push_back(std::move(node));
    }
    // The shift has to wait until the total is known. Pieces 30 and 50 wide start at 0 and 30, and
    // with a total of 80 they move to -40 and -10.
    for (std::size_t i = 0; i < list_.size(); ++i)
        list_[i]->setPosition(xs[i] - width_ / 2, 0);
    setdikuang();
}

void FontCollection::setdikuang() {
    const float middle = zhon_->contentSize().width;
    // A middle picture without width gives ratio 0, which avoids the division and leaves at the
    // check below.
    const float ratio = middle > 0 ? width_ / middle : 0;
    if (ratio <= 1)
        return;
    // Half the stretched middle. A row of 250 over a middle of 100 gives ratio 2.5 and half 125,
    // so a left picture 20 wide goes to x = -135.
    const float half = middle / 2 * ratio;
    zhon_->setPosition(0, kBackdropY);
    zhon_->setScale(ratio, 1);
    zhuo_->setPosition(-(zhuo_->contentSize().width / 2) - half, kBackdropY);
    you_->setPosition(you_->contentSize().width / 2 + half, kBackdropY);
}

void FontCollection::runActionChild(const std::function<void(Node&)>& fn) {
    if (!fn)
        return;
    // The list is walked in place, so fn must not call setString, which clears it.
    for (const auto& piece : list_)
        fn(*piece);
    for (const auto& piece : {zhon_, zhuo_, you_})
        fn(*piece);
}

void FontCollection::Destroy() {
    for (const auto& piece : list_)
        piece->removeFromParent();
    for (const auto& piece : {zhon_, zhuo_, you_})
        piece->removeFromParent();
    // Comes last because it may release the final owner of this object; a caller that goes on
    // using the row must hold a reference.
    removeFromParent();
}

} // namespace dl

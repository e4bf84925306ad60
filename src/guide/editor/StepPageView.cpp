/*
 * Shows a page's elements as engine nodes and turns a finger's drag into edits of that page.
 * rebuild() makes one actor per drawable element and one marker per point; touchBegan() picks what
 * is held, touchMoved() shifts nodes alone, and touchEnded() writes the outcome to the page and
 * rebuilds. The page is the authority and the nodes are disposable, so a change made to the page
 * elsewhere shows after the next rebuild(). Engine and page are held by reference and must outlive
 * the view.
 */
#include "guide/editor/StepPageView.h"

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

namespace dl {

namespace {

constexpr float kMarkerRadius = 16;
constexpr int kMarkerZ = 100;
constexpr const char* kHintFont = "CUI/fonts/FZZDH_25.fnt";

/// Kinds in the order a touch tries them: the topmost drawn first.
const std::vector<std::string> kTouchOrder = {"pic1", "pic2", "text", "anim", "mask"};

// Higher values draw on top. The order has to agree with kTouchOrder, pic1 at 5 down to mask at 0,
// or a touch would pick an element hidden beneath another.
int zOf(const std::string& kind) {
    if (kind == "mask")
        return 0;
    if (kind == "anim")
        return 2;
    if (kind == "text")
        return 3;
    return kind == "pic2" ? 4 : 5;
}

Color4 colourOf(const std::string& kind) {
    if (kind == "pic1")
        return {255, 176, 64, 255};
    if (kind == "pic2")
        return {120, 220, 110, 255};
    if (kind == "text")
        return {110, 190, 255, 255};
    if (kind == "anim")
        return {240, 110, 200, 255};
    return {255, 255, 255, 255};
}

/// A picture, or a marked stand-in where the file is not baked, so that the element can still be dragged.
std::shared_ptr<Node> pictureOrStandIn(AssetCache& assets, const std::string& file, Size standIn) {
    if (assets.findPicture(file))
        return Sprite::create(assets, file);
    return ColorLayer::create({255, 255, 255, 90}, standIn);
}

// The kinds whose first marker doubles as an anchor handle; see touchEnded().
bool picturesAndArmatures(const std::string& kind) {
    return kind == "pic1" || kind == "pic2" || kind == "anim";
}

} // namespace

StepPageView::StepPageView(Engine& engine, StepEdited& page) : engine_(engine), page_(page) {
    // The sheet has to exist first, as rebuild() hangs its nodes on it.
    view_ = ColorLayer::create({0, 0, 255, 50});
    rebuild();
}

void StepPageView::rebuild() {
    view_->removeAllChildren();
    actors_.clear();
    markers_.clear();
    // A held marker keeps a pointer to a node just taken off the sheet, so any drag in progress
    // ends here.
    dragged_.reset();
    draggedActor_.reset();
    // Walking the kinds in touch order leaves actors_ and markers_ in that order too, which
    // touchBegan() relies on. "auto", "save" and "hide" are not in the list and get no node.
    for (const std::string& kind : kTouchOrder)
        if (const GuideElement* e = page_.element(kind))
            build(kind, *e);
    // The old line node went with the other children. Drawing comes last because it reads the
    // finished markers_.
    lines_ = DrawNode::create();
    view_->addChild(lines_, kMarkerZ);
    drawLines();
}

void StepPageView::build(const std::string& kind, const GuideElement& e) {
    AssetCache& assets = engine_.assets();
    std::shared_ptr<Node> actor;
    if (kind == "mask") {
        actor = ColorLayer::create({0, 0, 0, 180});
    } else if (kind == "text") {
        auto label =
            BitmapLabel::create(engine_.service<FontLibrary>().bitmapFont(kHintFont, assets), e.text);
        auto box = pictureOrStandIn(assets, e.filePath, {300, 80});
        box->setAnchor({0, 0});
        const Size size = box->contentSize();
        // Leaves 100 units of the frame free of text but keeps at least 60 to write in: a box 300
        // wide wraps at 200, one 120 wide at 60 instead of 20.
        label->setWrapWidth(std::max(60.0f, size.width - 100));
        label->setAnchor({0, 0.5f});
        label->setPosition(55, size.height / 2);
        // Frame and text sit in one parent so that they move together. It is given the frame's
        // size because the anchor and the touch test work from the parent's own bounds.
        actor = Node::create();
        actor->setContentSize(size);
        actor->addChild(box, 1, 1);
        actor->addChild(label, 2, 2);
    } else if (kind == "anim") {
        auto& cache = engine_.service<ArmatureCache>();
        if (assets.exists(e.filePath)) {
            cache.load(e.filePath);
            auto armature = cache.create(e.createName);
            // An empty action name, or one that play() turns down, falls back to the first
            // movement, so the armature still moves.
            if (e.actionName.empty() || !armature->animation().play(e.actionName))
                armature->animation().playWithIndex(0);
            actor = armature;
        } else {
            actor = ColorLayer::create({255, 255, 255, 90}, {100, 100});
        }
    } else {
        actor = pictureOrStandIn(assets, e.filePath, {100, 100});
    }
    // The dimming covers the sheet and stays put; its points show up as markers alone.
    if (kind != "mask") {
        actor->setAnchor(e.anchorPoint.value_or(Vec2{0, 0}));
        // An element whose points were all removed is still drawn, at the node's default position
        // and without markers.
        if (!e.points.empty())
            actor->setPosition(e.points.front());
        if (e.rotation && kind != "text")
            actor->setRotation(static_cast<float>(*e.rotation));
    }
    view_->addChild(actor, zOf(kind));
    actors_.emplace_back(kind, actor);

    auto font = engine_.service<FontLibrary>().font("body_small");
    for (std::size_t i = 0; i < e.points.size(); ++i) {
        auto marker = DrawNode::create();
        marker->drawCircle({0, 0}, kMarkerRadius, {29, 20, 32, 220});
        marker->drawRing({0, 0}, kMarkerRadius, 3, colourOf(kind));
        // Numbers count from 1 on screen, while Marker::index keeps the zero-based place in the
        // page's list.
        auto number = Label::create(font, std::to_string(i + 1));
        number->setAnchor({0.5f, 0.5f});
        marker->addChild(number);
        marker->setPosition(e.points[i]);
        marker->setScale(1.2f);
        view_->addChild(marker, kMarkerZ);
        // A kind's markers stand next to each other in point order; drawLines() depends on that.
        markers_.push_back({kind, i, marker});
    }
}

void StepPageView::showLines(bool on) {
    linesOn_ = on;
    drawLines();
}

void StepPageView::drawLines() {
    if (!lines_)
        return;
    lines_->clear();
    if (!linesOn_)
        return;
    // Joins neighbours of the same kind. With three pic1 points and two text points, the pairs
    // 0-1, 1-2 and 3-4 get a line, while 2-3 is skipped because the kind changes there.
    for (std::size_t i = 1; i < markers_.size(); ++i) {
        const Marker& a = markers_[i - 1];
        const Marker& b = markers_[i];
        if (a.kind == b.kind)
            lines_->drawLine(a.node->position(), b.node->position(), 3, colourOf(a.kind));
    }
}

void StepPageView::select(const std::string& kind, const std::shared_ptr<Node>& node) {
    // A touched node swells a moment, so that the developer sees what the finger holds.
    const float scale = node->scaleX();
    node->runAction(act::sequence(act::scaleTo(0.1, scale * 1.1f), act::scaleTo(0.1, scale)));
    if (onSelect)
        onSelect(kind);
}

bool StepPageView::touchBegan(Vec2 at) {
    // Markers are tried before elements: the first one stands on its element's own position and
    // could not be grasped otherwise. One touch sets either dragged_ or draggedActor_, not both.
    for (const Marker& m : markers_) {
        const Vec2 d = at - m.node->position();
        // The reach follows the drawn size: at scale 1.2 the radius of 16 becomes 19.2.
        if (std::hypot(d.x, d.y) <= kMarkerRadius * m.node->scaleX()) {
            dragged_ = m;
            select(m.kind, m.node);
            return true;
        }
    }
    for (const auto& [kind, actor] : actors_) {
        if (kind == "mask" || !actor->visible() || !actor->boundingBox().contains(at))
            continue;
        draggedActor_ = kind;
        select(kind, actor);
        return true;
    }
    // On the dimming the kind is chosen, but the finger may still swipe the page.
    if (std::any_of(actors_.begin(), actors_.end(), [](const auto& a) { return a.first == "mask"; }) &&
        onSelect)
        onSelect("mask");
    return false;
}

void StepPageView::touchMoved(Vec2 delta) {
    // Uses the same bounds as StepEdited::movePoint(), so what the finger shows is what gets
    // stored on release.
    auto clamp = [](Vec2 p) { return Vec2{std::clamp(p.x, 0.0f, 1136.0f), std::clamp(p.y, 0.0f, 640.0f)}; };
    if (dragged_) {
        dragged_->node->setPosition(clamp(dragged_->node->position() + delta));
    } else if (draggedActor_) {
        for (const auto& [kind, actor] : actors_)
            if (kind == *draggedActor_)
                actor->setPosition(clamp(actor->position() + delta));
        // The first marker travels with its element, and touchEnded() reads the new position from
        // that marker. The later points stay where they are.
        for (const Marker& m : markers_)
            if (m.kind == *draggedActor_ && m.index == 0)
                m.node->setPosition(clamp(m.node->position() + delta));
    }
    drawLines();
}

void StepPageView::touchEnded() {
    if (dragged_) {
        const Vec2 to = dragged_->node->position();
        // Other markers, and those of a hint box or dimming, merely move their point.
        if (dragged_->index == 0 && picturesAndArmatures(dragged_->kind))
            for (const auto& [kind, actor] : actors_) {
                if (kind != dragged_->kind)
                    continue;
                // The picture stays where it stands: its anchor moves to the dropped marker instead.
                const Size size = actor->contentSize();
                const Vec2 anchor = actor->anchor();
                // The lower left corner is where the picture stands now; the new anchor is the
                // marker's place as a share of the size. With position {568, 160}, anchor {0, 0}
                // and size 100 by 50, a marker dropped at {618, 185} gives {0.5, 0.5}.
                const Vec2 corner{actor->position().x - anchor.x * size.width,
                                  actor->position().y - anchor.y * size.height};
                // An actor without a size would divide by zero, so its anchor is left alone.
                if (size.width > 0 && size.height > 0)
                    page_.setAnchor(kind, {(to.x - corner.x) / size.width, (to.y - corner.y) / size.height});
            }
        page_.movePoint(dragged_->kind, dragged_->index, to);
    } else if (draggedActor_) {
        for (const Marker& m : markers_)
            if (m.kind == *draggedActor_ && m.index == 0)
                page_.movePoint(m.kind, 0, m.node->position());
    } else {
        // Nothing was held, so the page is unchanged and the nodes can stay.
        return;
    }
    // Brings the nodes in line with the page and lets go of what was held, ready for the next
    // touch.
    rebuild();
}

} // namespace dl

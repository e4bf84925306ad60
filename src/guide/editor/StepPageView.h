#pragma once
// One editor page on screen: a faint blue sheet with the page's dimming, armature, hint box and pictures
// where their first points stand, a numbered marker on every point and lines between a kind's markers. A
// finger on a marker or an element drags it; the page takes the result when the finger lifts.
#include "guide/editor/StepEdited.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dl {

class DrawNode;
class Engine;
class Node;

class StepPageView {
public:
    StepPageView(Engine& engine, StepEdited& page);

    const std::shared_ptr<Node>& view() const { return view_; }
    /// Builds the nodes again from the page's elements.
    void rebuild();
    void showLines(bool on);

    /// A touch on the page, in the page's own space: true when it lands on a marker or an element.
    bool touchBegan(Vec2 at);
    void touchMoved(Vec2 delta);
    void touchEnded();
    /// Told the kind of the element or marker a touch lands on.
    std::function<void(const std::string& kind)> onSelect;

private:
    struct Marker {
        std::string kind;
        std::size_t index;
        std::shared_ptr<Node> node;
    };
    void build(const std::string& kind, const GuideElement& e);
    void drawLines();
    void select(const std::string& kind, const std::shared_ptr<Node>& node);

    Engine& engine_;
    StepEdited& page_;
    std::shared_ptr<Node> view_;
    std::shared_ptr<DrawNode> lines_;
    bool linesOn_ = false;
    std::vector<std::pair<std::string, std::shared_ptr<Node>>> actors_;
    std::vector<Marker> markers_;
    /// What the finger holds: a marker, or a whole element with its first marker.
    std::optional<Marker> dragged_;
    std::optional<std::string> draggedActor_;
};

} // namespace dl

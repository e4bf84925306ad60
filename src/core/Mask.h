#pragma once
// The spotlight: a dark layer drawn everywhere except inside a hole (any polygon or a circle), and a touch
// filter that lets touches inside the hole through to the controls below and swallows the rest. A one-shot
// callback may run when a swallowed touch ends (the guide moves on with a tap anywhere outside the hole).
// The caller adds `clip()` to a view that covers the window from the origin, so hole and touch test agree.
#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace dl {

class ClippingNode;
class DrawNode;
class Node;
class TouchDispatcher;
struct TouchListener;

class Mask {
public:
    /// With no stencil the hole is a circle of 100 about (320, 578); with no layer the dark layer is black at
    /// alpha 200 over the whole window.
    static std::unique_ptr<Mask> create(TouchDispatcher& touches, std::shared_ptr<Node> maskDisp = nullptr,
                                        std::shared_ptr<Node> stencil = nullptr);
    ~Mask();
    Mask(const Mask&) = delete;
    Mask& operator=(const Mask&) = delete;

    /// A circle hole of 200 points; returns the new stencil.
    std::shared_ptr<DrawNode> drawCircle(Vec2 centre = {0, 0}, float radius = 100);
    std::shared_ptr<DrawNode> drawPolygon(std::vector<Vec2> points = {
                                              {900, 200}, {950, 250}, {1000, 200}, {1000, 100}, {900, 100}});
    /// A hole `b` wide and `2a` high about `centre`.
    std::shared_ptr<DrawNode> drawRect(Vec2 centre = {0, 0}, float a = 100, float b = 100);

    /// Runs once, at the end of the next swallowed touch; an empty function clears it.
    void setOnTouchEndFun(std::function<void()> callback);
    /// Takes the mask off the screen and out of touch handling. Dropping a mask takes it off the screen too
    /// and silences its touches, without needing the dispatcher to be alive.
    void destroy();
    void setInverted(bool inverted);
    void setAlphaThreshold(float threshold);

    /// The even-odd test against the hole's outline; an empty outline has no inside.
    bool inHole(Vec2 at) const;

    const std::shared_ptr<ClippingNode>& clip() const { return clip_; }
    const std::shared_ptr<Node>& maskDisp() const { return maskDisp_; }
    const std::vector<Vec2>& points() const { return points_; }

private:
    explicit Mask(TouchDispatcher& touches) : touches_(&touches) {}
    std::shared_ptr<DrawNode> setHole(std::vector<Vec2> outline, float border);

    std::vector<Vec2> points_;
    std::function<void()> onTouchEndFun_;
    std::shared_ptr<ClippingNode> clip_;
    std::shared_ptr<Node> draw_;
    std::shared_ptr<Node> maskDisp_;
    std::shared_ptr<TouchListener> listener_;
    TouchDispatcher* touches_;
};

} // namespace dl

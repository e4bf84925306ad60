/*
 * Turns touches on a node into began, moved, ended and cancelled callbacks while scaling the node,
 * and builds an armature on top of that. It also makes stroked labels and switches nodes to and
 * from a grey shader. An AbstractNode needs its view set before the touch handling is registered,
 * and takes its listener out of the dispatcher when it is destroyed.
 */
#include "extras/widgets/TouchNodes.h"

#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "platform/Log.h"

#include <stdexcept>

namespace dl {

namespace {

// Multiplies normalSize rather than replacing it: a node with a normal size of 0.5 shrinks to
// 0.45.
constexpr float kPressed = 0.9f;

// The three weights add up to 1, so white stays white, and the alpha is passed through unchanged.
constexpr const char* kGraySource = R"(varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, c.a);
}
)";

} // namespace

AbstractNode::~AbstractNode() {
    // registerScriptTapHandler sets engine_ together with listener_, so a listener implies an
    // engine.
    if (listener_)
        engine_->touches().remove(*listener_);
}

// Measures from the view's position, taken into local space, and not from a corner of its box: a
// box 100 wide reaches 50 to either side, edges included.
bool AbstractNode::inside(Vec2 world) const {
    const Rect box = view->boundingBox();
    const Vec2 local = view->toLocal(world);
    const Vec2 origin =
        view->toLocal(view->parent() ? view->parent()->toWorld(view->position()) : view->position());
    return std::abs(local.x - origin.x) <= box.width / 2 && std::abs(local.y - origin.y) <= box.height / 2;
}

void AbstractNode::call(const Phase& p, Vec2 at) {
    if (p.fn) {
        // The handler is copied first, so a callback may set a new handler for its own phase
        // without destroying the function that is running.
        auto fn = p.fn;
        fn(*this, at);
    }
}

void AbstractNode::registerScriptTapHandler(Engine& engine) {
    if (!view)
        return;
    engine_ = &engine;
    listener_ = std::make_shared<TouchListener>();
    listener_->swallow = true;
    // The listener is removed with this object, so it never outlives what it calls.
    AbstractNode* self = this;
    listener_->onBegan = [self](const Touch& t) {
        if (!self->inside(t.location))
            return false;
        self->view->setScale(kPressed * self->normalSize);
        self->call(self->began_, t.location);
        return self->began_.answer;
    };
    listener_->onMoved = [self](const Touch& t) {
        // Sliding off the view gives it back its normal size, and sliding on again shrinks it.
        self->view->setScale((self->inside(t.location) ? kPressed : 1) * self->normalSize);
        self->call(self->moved_, t.location);
    };
    listener_->onEnded = [self](const Touch& t) {
        self->view->setScale(self->normalSize);
        // A finger lifted outside the view counts as a cancel, so the ended handler runs only for
        // a release inside.
        self->call(self->inside(t.location) ? self->ended_ : self->cancelled_, t.location);
    };
    listener_->onCancelled = [self](const Touch& t) {
        self->view->setScale(self->normalSize);
        self->call(self->cancelled_, t.location);
    };
    engine.touches().add(listener_, view);
}

std::shared_ptr<UIArmature> UIArmature::create(Engine& engine, const std::string& name) {
    auto& cache = engine.service<ArmatureCache>();
    cache.load(ArmatureCache::defaultFile(name));
    auto a = std::make_shared<UIArmature>();
    auto armature = cache.create(name);
    armature->animation().playWithIndex(0);
    // The view has to be in place before the registration, which does nothing without one.
    a->view = armature;
    a->registerScriptTapHandler(engine);
    return a;
}

void UIArmature::setScale(float s) {
    view->setScale(s);
    // The touch handling scales from normalSize, so without this the first touch would undo the
    // new scale.
    normalSize = s;
}

// Uses the same slot as setTouchEndedFun, so whichever is called later replaces the other. An
// empty handler is refused with an exception.
void UIArmature::addClickEvent(Handler fn) {
    if (!fn)
        throw std::invalid_argument("UIArmature:addClickEvent the callfun type is not function");
    setTouchEndedFun(std::move(fn));
}

void UIArmature::play_animation(const std::string& movement) {
    armature().animation().play(movement);
}

Armature& UIArmature::armature() const {
    // Holds only while view is the armature that create put there; view is public, so do not
    // assign another kind of node to it.
    return static_cast<Armature&>(*view);
}

std::shared_ptr<Label> ExtLabelTTF::create(Engine& engine, std::string text, const std::string& face,
                                           float size, float strokeWidth, Color4 color, Color4 strokeColor) {
    TextStyle style;
    style.face = face;
    style.size = size;
    style.fillTop = style.fillBottom = color;
    style.outline = TextOutline{strokeColor, strokeWidth};
    return Label::create(engine.service<FontLibrary>().font(style), std::move(text));
}

GrayNode::GrayNode(Engine& engine) : gray_(std::make_shared<ShaderState>()) {
    // Without a renderer the state is still made, but its program stays unset.
    if (Renderer* renderer = engine.renderer())
        gray_->program = renderer->compileShader("gray", kGraySource);
}

void GrayNode::Normal_to_Gray(Node* node) const {
    if (!node) {
        logWarning("node is nil or the taget is't node!");
        return;
    }
    node->setShader(gray_);
}

void GrayNode::Gray_to_Normal(Node* node) const {
    if (!node) {
        logWarning("node is nil or the taget is't node!");
        return;
    }
    node->setShader(nullptr);
}

} // namespace dl

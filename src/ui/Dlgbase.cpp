/*
 * Loads a window's layout into a tinted ColorLayer and moves that view on and off the UI layer.
 * create() has to come before show() and onhide(), which return at once without a view; isShowing_
 * keeps the view from being added twice. The constructor and distroy() both read the window's row
 * through init(), so the object can go round the cycle again. Updata() sends each field named in
 * Attribute to a cached widget or to a store of plain copies, which field() and boundNumber() read
 * back.
 */
#include "ui/Dlgbase.h"

#include "core/Audio.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/AssetCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widget/LayoutLoader.h"
#include "engine/widget/WidgetValues.h"
#include "platform/Log.h"
#include "player/LogServerManager.h"
#include "player/Server.h"
#include "ui/GameUIManager.h"
#include "ui/UIButton.h"

namespace dl {

namespace {

// Backdrop and layout are both anchored at their middle, so this point lines them up with the
// design area.
constexpr Vec2 kCentre{Engine::kDesignSize.width / 2, Engine::kDesignSize.height / 2};

// No format counts as Auto, and Auto, like any format not named here, gives RGBA8888.
std::string formatFormat(std::optional<PixelFormat> format) {
    switch (format.value_or(PixelFormat::Auto)) {
    case PixelFormat::RGB5A1:
        return "RGB5A1";
    case PixelFormat::RGBA4444:
        return "RGBA4444";
    case PixelFormat::Auto:
        break;
    }
    return "RGBA8888";
}

} // namespace

std::string_view stateName(WindowState state) {
    switch (state) {
    case WindowState::Init:
        return "INIT";
    case WindowState::Create:
        return "CREATE";
    case WindowState::OnShow:
        return "ONSHOW";
    case WindowState::Hide:
        return "HIDE";
    case WindowState::Distroy:
        return "DISTROY";
    }
    // Reached only by a value outside the enum.
    return "";
}

// One overload for each kind of value the variant holds; a null list gives an empty text.
std::string displayText(const FieldValue& value) {
    struct Text {
        std::string operator()(double v) const { return LogServerManager::formatNumber(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const ProfileList& list) const {
            std::string out;
            if (!list)
                return out;
            for (double slot : *list) {
                // The text is still empty at the first slot, so no comma leads: {3, 7} goes "3",
                // then "3,7".
                if (!out.empty())
                    out += ',';
                out += LogServerManager::formatNumber(slot);
            }
            return out;
        }
    };
    return std::visit(Text{}, value);
}

// Does not call reset(): from here a virtual call would not reach the derived class, so a window
// that needs its reset() calls it in its own constructor.
Dlgbase::Dlgbase(WindowServices& services, int id) : services_(services), id_(id) {
    init();
}

Dlgbase::~Dlgbase() {
    if (view_) {
        // The window is going: its view's events have no one to tell.
        view_->onEnterCallback = nullptr;
        view_->onExitCallback = nullptr;
        view_->removeFromParent();
    }
}

void Dlgbase::init() {
    const WindowRecord& r = row();
    name_ = r.name;
    jsonfile_ = r.jsonfile;
    enableBack_ = r.enableBack;
}

const WindowRecord& Dlgbase::row() const {
    return services_.data.getUIData(id_);
}

void Dlgbase::create() {
    logDebug("创建界面Dlgbase: {}", jsonfile_);
    state_ = WindowState::Create;
    // The colour is read only here, so a change of alpha takes effect at the next create().
    view_ = ColorLayer::create(Color4{color_.r, color_.g, color_.b, color_.a}, Engine::kDesignSize);
    view_->setAnchor({0.5f, 0.5f});
    view_->setPosition(kCentre);
    // These hold a bare `this`, which is why the destructor clears them before it detaches the
    // view.
    view_->onEnterCallback = [this] { OnEnterOrExit("enter"); };
    view_->onExitCallback = [this] { OnEnterOrExit("exit"); };

    AssetCache& assets = services_.engine.assets();
    assets.preloadTextures(armatureTextures()); // the layout's start as it is read
    // The format is a setting of the shared asset cache, not of this window, so it is put back
    // after the load; otherwise later loads elsewhere would use it.
    assets.setPixelFormat(formatFormat(copiesPixelFormat_ ? row().format : std::nullopt));
    const std::string file = srcPath_ + jsonfile_;
    if (assets.exists(file)) {
        widget_ = LayoutLoader(services_.engine).load(file);
    } else {
        // A window whose screen has not been drawn yet still opens, as an empty backdrop.
        logWarning("界面{}: no layout {}", name_, file);
        widget_ = Node::create();
        widget_->setContentSize(Engine::kDesignSize);
    }
    assets.setPixelFormat(formatFormat(std::nullopt));
    widget_->setAnchor({0.5f, 0.5f});
    widget_->setPosition(kCentre);
    // An empty map rather than none: Updata() runs but finds nothing until the window adds its
    // names.
    Attribute = Attributes{};
    view_->addChild(widget_);
}

std::vector<std::string> Dlgbase::textures() const {
    std::vector<std::string> out = LayoutLoader(services_.engine).textures(srcPath_ + jsonfile_);
    for (auto& texture : armatureTextures())
        out.push_back(std::move(texture));
    return out;
}

// Asks the cache for pictures only when the armature is loaded or its default file exists; a
// picture without a texture is left out.
std::vector<std::string> Dlgbase::armatureTextures() const {
    AssetCache& assets = services_.engine.assets();
    std::vector<std::string> out;
    auto& cache = services_.engine.service<ArmatureCache>();
    for (const auto& name : armatures()) {
        if (!cache.isLoaded(name) && !assets.exists(ArmatureCache::defaultFile(name)))
            continue; // told when the window shows it
        for (const auto& picture : cache.pictures(name))
            if (auto texture = assets.textureOf(picture); !texture.empty())
                out.push_back(std::move(texture));
    }
    return out;
}

// The data is stored first because a window's show() reads it through dataAs().
void Dlgbase::setshow(std::any data) {
    data_ = std::move(data);
    show();
}

void Dlgbase::show() {
    // Returns only from the base part: an override goes on after this call and can refresh a
    // window that is already up.
    if (!view_ || isShowing_)
        return;
    logDebug("Dlgbase:show: {}", z_);
    services_.uiLayer->addChild(view_, z_);
    view_->setPosition(kCentre);
    isShowing_ = true;
    state_ = WindowState::OnShow;
    if (show_action) {
        auto action = show_action;
        // The same action object serves every show, so a run left from the last one is stopped
        // before it starts again.
        view_->stopAction(*action);
        view_->runAction(action);
        widget_->setAnchor({0, 0});
    }
}

void Dlgbase::onshow(Node* parent) {
    if (view_ && parent)
        parent->addChild(view_);
}

// Without a hide_action the callback has already run when this returns; with one it runs after the
// animation.
void Dlgbase::onhide(std::function<void()> callback) {
    if (!view_)
        return;
    auto finish = [this, callback = std::move(callback)] {
        // distroy() may have released the view while the hide animation was playing.
        if (!view_)
            return;
        // Holds the view until this step ends, even if the callback releases the window's own
        // pointer.
        auto keep = view_;
        auto done = callback;
        view_->removeFromParent();
        isShowing_ = false;
        if (done)
            done();
        state_ = WindowState::Hide;
    };
    if (!hide_action) {
        finish();
        return;
    }
    // A hide still playing is cut short: its callback never runs.
    if (hiding_)
        view_->stopAction(*hiding_);
    // Built anew for each hide, because the finishing step carries this call's callback; kept in
    // hiding_ so that the next hide can stop it.
    hiding_ = act::sequence(hide_action, act::call(std::move(finish)));
    view_->runAction(hiding_);
}

// Can be called without a view, in which case only the settings are put back. show_action and
// hide_action are kept unless the window's reset() changes them.
void Dlgbase::distroy() {
    if (view_) {
        widget_->removeFromParent();
        view_->removeFromParent();
        view_.reset();
        widget_.reset();
        isShowing_ = false;
        data_.reset();
    }
    state_ = WindowState::Distroy;
    // As freshly constructed.
    state_ = WindowState::Init;
    isShowing_ = false;
    data_.reset();
    color_ = {};
    z_ = 50;
    Attribute.reset();
    bound_.clear();
    boundNumbers_.clear();
    copied_.clear();
    init();
    // Last, so that a window can set its own alpha or z over the defaults restored above.
    reset();
}

std::shared_ptr<Node> Dlgbase::notFound(std::string_view key) const {
    logWarning("界面{}查询不到：{}", name_, key);
    return nullptr;
}

std::shared_ptr<Node> Dlgbase::seekNode(std::string_view name, const Node* root) const {
    // A null root means the whole layout, so passing on the result of a failed lookup widens the
    // search instead of ending it.
    const Node* from = root ? root : widget_.get();
    auto found = from ? from->findByName(name) : nullptr;
    return found ? found : notFound(name);
}

std::shared_ptr<Node> Dlgbase::seekNode(int tag, const Node* root) const {
    const Node* from = root ? root : widget_.get();
    auto found = from ? from->findByTag(tag) : nullptr;
    return found ? found : notFound(std::to_string(tag));
}

// A failed lookup is cached too: the warning is printed once, not at each update, until the field
// is absent and the entry is dropped.
std::shared_ptr<Node> Dlgbase::boundWidget(const std::string& name) {
    auto it = bound_.find(name);
    if (it == bound_.end()) {
        it = bound_.emplace(name, seekNode(name)).first;
        boundNumbers_[name] = 0;
    }
    return it->second;
}

// Walks the names in Attribute, not those in the source, so a field the window did not ask for is
// ignored.
void Dlgbase::Updata(const FieldSource& fields) {
    if (!Attribute)
        return;
    for (const auto& [name, spec] : *Attribute) {
        std::optional<FieldValue> value = fields.field(name);
        logDebug("Dlgbase:Updata: {} {} {}", name, spec, value ? displayText(*value) : "nil");
        // "Label" anywhere in the name makes it a label, even if its spec is the progress bar's.
        const bool label = name.find("Label") != std::string::npos;
        if (value && (label || spec == kProgressBar)) {
            auto node = boundWidget(name);
            const double* number = std::get_if<double>(&*value);
            if (label) {
                // For a label the spec is the prefix: "Lv." with the value 12 shows "Lv.12".
                if (node)
                    setWidgetText(*node, spec + displayText(*value));
            } else if (node && number) {
                setWidgetPercent(*node, *number);
            }
            // A text, flag or list is remembered as 0, so boundNumber() gives 0 for it rather than
            // nothing.
            boundNumbers_[name] = number ? *number : 0;
        } else if (value) {
            // Neither label nor bar: no widget is touched, and the value waits for field().
            copied_.insert_or_assign(name, *value);
        } else {
            // Absent: the cached widget is dropped and looked up again next time; the display stays.
            bound_.erase(name);
            boundNumbers_.erase(name);
            copied_.erase(name);
        }
    }
}

// Finds plain copies only; a value that went to a label or bar is not here.
std::optional<FieldValue> Dlgbase::field(std::string_view name) const {
    auto it = copied_.find(name);
    return it == copied_.end() ? std::nullopt : std::optional<FieldValue>(it->second);
}

// Empty when the name was never bound or was absent from the last update.
std::optional<double> Dlgbase::boundNumber(std::string_view name) const {
    auto it = boundNumbers_.find(name);
    return it == boundNumbers_.end() ? std::nullopt : std::optional<double>(it->second);
}

void Dlgbase::keyPadEven() {
    // Window 12 sends "12_keyback"; a window that is hidden or only created stays silent.
    if (enableBack_ && state_ == WindowState::OnShow)
        services_.bus.send(std::to_string(id_) + "_keyback", id_);
}

// Needs the layout, so it is called after create(). A name that is missing or belongs to no Widget
// is skipped and the others are still wrapped.
void Dlgbase::RegBtn(std::function<void()> extra) {
    for (const std::string& button : row().btns) {
        auto widget = seek<Widget>(button);
        if (!widget)
            continue;
        const std::string message = std::to_string(id_) + "_" + button;
        Server& bus = services_.bus;
        const int id = id_;
        // Captures the bus, message and id rather than `this`; the message goes out before `extra`
        // runs.
        UIButton::create(widget, button, [&bus, message, id, extra] {
            bus.send(message, id);
            if (extra)
                extra();
        });
    }
}

// Queued on the UI layer, not on the view, so that hiding the window does not take the action away
// with it. It carries the id and the manager instead of `this`, and `after` runs even without a
// manager.
void Dlgbase::withdraw(std::function<void()> after) {
    const int id = id_;
    GameUIManager* windows = services_.windows;
    services_.uiLayer->runAction(act::call([windows, id, after = std::move(after)] {
        if (windows)
            windows->hide_window(id);
        if (after)
            after();
    }));
}

// Silent when the services carry no audio.
void Dlgbase::playSound(const std::string& file) const {
    if (services_.audio)
        services_.audio->playSound(file);
}

} // namespace dl

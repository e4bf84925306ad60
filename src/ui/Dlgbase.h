#pragma once
// The base of every window: a full-screen tinted backdrop holding the window's layout, its life cycle
// (INIT, CREATE, ONSHOW, HIDE, DISTROY), the data of its last show, lookup of its widgets by name or tag,
// and the binding of named values to its labels and bars. distroy() returns the object to its just-made
// state, so the window manager can create it again.
#include "engine/scene/ColorLayer.h"
#include "player/WindowPort.h"
#include "ui/WindowServices.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace dl {

struct WindowRecord;

enum class WindowState { Init, Create, OnShow, Hide, Distroy };

/// "INIT", "CREATE", "ONSHOW", "HIDE", "DISTROY".
std::string_view stateName(WindowState state);

/// A value as a label shows it: whole numbers with no decimals, lists joined by commas.
std::string displayText(const FieldValue& value);

class Dlgbase {
public:
    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 255;
    };
    /// How a bound field shows: a label with a prefix, a progress bar, or a plain copy into the window.
    using Attributes = std::map<std::string, std::string, std::less<>>;
    static constexpr std::string_view kProgressBar = "ProgressBar";

    /// Where window layouts lie below the assets folder.
    static constexpr std::string_view kLayoutFolder = "CUI/";

    Dlgbase(WindowServices& services, int id);
    virtual ~Dlgbase();
    Dlgbase(const Dlgbase&) = delete;
    Dlgbase& operator=(const Dlgbase&) = delete;

    int UI_ID() const { return id_; }
    const std::string& name() const { return name_; }
    WindowState getSTATE() const { return state_; }
    bool isBeShowing() const { return isShowing_; }
    /// The backdrop; null before create() and after distroy().
    Node* view() const { return view_.get(); }
    /// The layout's root widget.
    Node* widget() const { return widget_.get(); }
    const std::any& getdata() const { return data_; }
    /// The data of the last show as the window's own record; null when it was none or another type.
    template <typename T> const T* dataAs() const { return std::any_cast<T>(&data_); }

    /// Builds the view without showing it. The textures of its layout and of armatures() decode side by side
    /// first.
    virtual void create();
    /// The texture files the window draws: its layout's pictures, then its armatures'.
    std::vector<std::string> textures() const;
    /// Stores the data, then runs show().
    void setshow(std::any data);
    /// Puts the view on screen when it is not there; a window refreshes its content after calling this.
    virtual void show();
    /// Adds the view to `parent` as it is, without any change of state; nothing without either.
    void onshow(Node* parent);
    /// Takes the view off screen; the callback runs once, before the state becomes HIDE. Without a view
    /// nothing happens and the callback does not run.
    virtual void onhide(std::function<void()> callback = {});
    /// Releases the view and returns the window to its just-constructed state.
    virtual void distroy();
    /// Label binding: every name of the window's attributes takes its value from `fields`.
    virtual void Updata(const FieldSource& fields);
    virtual void Error(const FieldSource&) {}
    /// The back key: sends the window's back message when it allows one and is on show.
    void keyPadEven();

    /// A widget by name or tag below `root` (the layout when none); not found prints a line and gives null.
    std::shared_ptr<Node> seekNode(std::string_view name, const Node* root = nullptr) const;
    std::shared_ptr<Node> seekNode(int tag, const Node* root = nullptr) const;
    template <typename T> std::shared_ptr<T> seek(std::string_view name, const Node* root = nullptr) const {
        return std::dynamic_pointer_cast<T>(seekNode(name, root));
    }

    /// A plain copied field and the last value bound to a label or bar ("_Num").
    std::optional<FieldValue> field(std::string_view name) const;
    std::optional<double> boundNumber(std::string_view name) const;

protected:
    /// The armatures the window's own code shows (its layout names none of them), so that their pictures
    /// decode with the layout's instead of one after another while it is built.
    virtual std::vector<std::string> armatures() const { return {}; }
    std::vector<std::string> armatureTextures() const;
    /// Called by distroy() after the base is reset: a window clears what it built and reads its settings
    /// again, as its constructor did.
    virtual void reset() {}
    /// The backdrop's node events ("enter", "exit").
    virtual void OnEnterOrExit(std::string_view event) { (void)event; }
    /// For a window that decides in its show not to come on screen: once the show is over, the window manager
    /// hides it (so it is neither listed as shown nor on top), then `after` runs.
    void withdraw(std::function<void()> after = {});
    /// Wraps every button of the window's row so that a click sends "<id>_<name>" on the bus.
    void RegBtn(std::function<void()> extra = {});
    void playSound(const std::string& file) const;
    /// Tells the guide what the player just did; nothing without a guide.
    void guideEvent(int module, std::optional<int> id = {}, std::optional<int> step = {},
                    bool fromGuide = false) const {
        if (services_.guideEvent)
            services_.guideEvent(module, id, step, fromGuide);
    }
    /// A plain-colour backdrop alpha (the rest stays black).
    void setBackdropAlpha(std::uint8_t alpha) { color_.a = alpha; }
    void setZ(int z) { z_ = z; }
    /// Loads the layout's textures in the format the window's row names; other windows take the automatic
    /// one whatever their row says. A property of the class: set once in its constructor.
    void copyPixelFormat() { copiesPixelFormat_ = true; }
    const WindowRecord& row() const;

    WindowServices& services_;
    std::optional<Attributes> Attribute;
    /// Optional animations of the view: the first plays as the window shows, and a hide ends when the second
    /// has played.
    std::shared_ptr<Action> show_action;
    std::shared_ptr<Action> hide_action;

private:
    void init();
    std::shared_ptr<Node> notFound(std::string_view key) const;
    std::shared_ptr<Node> boundWidget(const std::string& name);

    int id_;
    std::string name_ = "base";
    std::string jsonfile_;
    std::string srcPath_{kLayoutFolder};
    bool enableBack_ = false;
    Rgba color_;
    int z_ = 50;
    bool copiesPixelFormat_ = false;
    WindowState state_ = WindowState::Init;
    bool isShowing_ = false;
    std::any data_;
    std::shared_ptr<ColorLayer> view_;
    std::shared_ptr<Action> hiding_; ///< the hide animation with its finishing step
    std::shared_ptr<Node> widget_;
    std::map<std::string, std::shared_ptr<Node>, std::less<>> bound_;
    std::map<std::string, double, std::less<>> boundNumbers_;
    std::map<std::string, FieldValue, std::less<>> copied_;
};

} // namespace dl

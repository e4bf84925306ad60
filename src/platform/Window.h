#pragma once
// The game's window: SDL with an OpenGL ES 2 context, resizable, sharp on high-density displays, with the
// 1136x640 design area stretched over it on each axis. Runs with a real display or under
// SDL_VIDEODRIVER=offscreen. Opening it with no display throws DisplayError naming the cause. One window at a
// time.
#include "platform/GlRenderer.h"
#include "platform/Input.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Window;

namespace dl {

/// Why the window could not open ("no display (...)", "no OpenGL ES 2 context (...)"), with what to do about
/// it.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Shows `text` in a small error box on the desktop, for a player who started the game from an icon and sees
/// no terminal. Does nothing without a display or under the offscreen and dummy drivers; false then.
bool showErrorBox(const std::string& title, const std::string& text);

struct WindowOptions {
    std::string title = "暮色防线";
    /// Window size in screen points; the default is the design area at five sixths.
    int width = 947;
    int height = 533;
    bool hidden = false;
};

class Window {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    GlRenderer& renderer() { return *renderer_; }

    /// Reads what the window received since the last call, in order.
    std::vector<InputEvent> pollEvents();
    /// Shows the frame just drawn.
    void present();

    /// Size in screen points (mouse units) and in pixels.
    Size size() const;
    Size pixelSize() const;
    void resize(int width, int height);
    /// Whether the window has the keyboard focus.
    bool hasFocus() const;
    /// The name of the video driver in use ("x11", "offscreen", ...).
    std::string driver() const;

private:
    void updateSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GlRenderer> renderer_;
    InputTranslator input_;
};

} // namespace dl

/*
 * Owns the SDL window, its OpenGL ES 2 context and the renderer, and turns SDL events into the
 * game's own input. The constructor sets these up in order and throws DisplayError when SDL has no
 * display, window or context to give; the destructor takes them down in reverse. pollEvents()
 * feeds input_ and hands back what it has gathered, while present() ends the renderer's frame
 * before swapping buffers. updateSize() keeps input_ and renderer_ in step with the window.
 */
#include "platform/Window.h"

#include "platform/Log.h"

#include <SDL.h>

namespace dl {
namespace {

// The Android back key acts as Escape. Keys without a case become Key::Other, but pollEvents()
// also passes on SDL's own key code, so they can still be told apart.
Key keyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    case SDLK_MENU:
        return Key::Menu;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    default:
        return Key::Other;
    }
}

[[noreturn]] void failOpen(const std::string& what, bool videoStarted = true) {
    // Read first, because shutting video down may change SDL's error text. videoStarted is false
    // when starting video is what failed, so there is nothing to shut down.
    std::string cause = SDL_GetError();
    if (videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw DisplayError(
        what + " (" + cause +
        "). Run it on a desktop with a display, or set SDL_VIDEODRIVER=offscreen to run without one.");
}

} // namespace

Window::Window(const WindowOptions& options) {
    // Touches and the mouse are told apart here; SDL must not make one out of the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        failOpen("no display", false);
    // With no display SDL falls back on drivers that show nothing; take them only when asked for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // The name is searched for within the variable, so a list such as "wayland,dummy" also counts
    // as asking for dummy.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
        !(asked && std::string(asked).find(driver) != std::string::npos)) {
        // failOpen() takes its cause from SDL_GetError(), so the reason is placed there first.
        SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY names one");
        failOpen("no display");
    }
    // Set before the window is created, because SDL chooses its pixel format from these
    // attributes. The stencil bits are what the renderer's clipping needs.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_)
        failOpen("no window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // failOpen() throws, and a constructor that throws does not run its own destructor, so the
        // window is destroyed here.
        SDL_DestroyWindow(window_);
        failOpen("no OpenGL ES 2 context");
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The frame loop paces the steps itself; waiting for the display's refresh only keeps a frame from
    // tearing.
    SDL_GL_SetSwapInterval(driver == "offscreen" ? 0 : 1);
    // Made once the context is current, so that it can use OpenGL from the start, and before
    // updateSize(), which calls into it.
    renderer_ = std::make_unique<GlRenderer>();
    updateSize();
}

Window::~Window() {
    SDL_CaptureMouse(SDL_FALSE);
    // The renderer goes first, while the context that its OpenGL objects belong to still exists.
    renderer_.reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On a high-density screen the two sizes differ: a window of 1136 by 640 may have 2272 by 1280
// pixels. Mouse positions come in window units, so input_ gets the first size and the renderer the
// second.
void Window::updateSize() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    input_.setWindowSize({float(w), float(h)});
    renderer_->setScreenSize(pw, ph);
}

std::vector<InputEvent> Window::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            input_.closeRequested();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                updateSize();
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The button's release may not arrive once focus is gone, so the capture ends here
                // instead of waiting for it.
                SDL_CaptureMouse(SDL_FALSE);
                input_.focusLost();
            } else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                input_.closeRequested();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Drops mouse events that SDL derives from touches, since the finger cases below
            // already report those.
            if (e.button.which == SDL_TOUCH_MOUSEID)
                break;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            Vec2 at{float(e.button.x), float(e.button.y)};
            if (e.button.button == SDL_BUTTON_LEFT) {
                // Captured while held, so a drag that leaves the window still ends.
                SDL_CaptureMouse(down ? SDL_TRUE : SDL_FALSE);
                down ? input_.mouseDown(at) : input_.mouseUp(at);
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                // The right button travels as a key, with 0 as its key code and no repeats.
                down ? input_.keyDown(Key::MouseRight, 0, false) : input_.keyUp(Key::MouseRight, 0);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input_.mouseMove({float(e.motion.x), float(e.motion.y)});
            break;
        case SDL_FINGERDOWN:
            // SDL gives finger positions as fractions of the window, not in the mouse's units: the
            // middle is 0.5, 0.5.
            input_.fingerDown(e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y});
            break;
        case SDL_FINGERMOTION:
            input_.fingerMove(e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y});
            break;
        case SDL_FINGERUP:
            input_.fingerUp(e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y});
            break;
        case SDL_KEYDOWN:
            input_.keyDown(keyFor(e.key.keysym.sym), e.key.keysym.sym, e.key.repeat != 0);
            break;
        case SDL_KEYUP:
            input_.keyUp(keyFor(e.key.keysym.sym), e.key.keysym.sym);
            break;
        default:
            break;
        }
    }
    return input_.take();
}

void Window::present() {
    renderer_->endFrame();
    SDL_GL_SwapWindow(window_);
}

Size Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

Size Window::pixelSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {float(w), float(h)};
}

void Window::resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    // Applied at once, without waiting for the resize event to be polled.
    updateSize();
}

bool Window::hasFocus() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

std::string Window::driver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

// Needs no Window, since SDL can show a message box before video starts, so it can also report
// that opening one failed. False means that no box was shown.
bool showErrorBox(const std::string& title, const std::string& text) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const std::string driver = asked ? asked : "";
    if (driver.find("offscreen") != std::string::npos || driver.find("dummy") != std::string::npos)
        return false;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

} // namespace dl

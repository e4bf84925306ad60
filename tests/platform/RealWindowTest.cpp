// A real window on a real X server (Xvfb, started here), driven from outside by xdotool as a player's mouse
// and keyboard would drive it.
#include "ScopedEnv.h"
#include "platform/Window.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace dl {
namespace {

/// An Xvfb server on a display number it picks itself.
class XServer {
public:
    // Forks the server and blocks until it reports its display number over a pipe. A failure at
    // any step leaves display_ empty, which SetUp turns into a test failure.
    XServer() {
        int fds[2];
        // Both ends close on exec; the child lifts that for the write end alone, so the server
        // inherits just the descriptor it must write to.
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::fcntl(fds[1], F_SETFD, 0); // the server writes the display it took here
            std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
                     "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        std::string number;
        char c = 0;
        // The parent has closed its own write end, so a child that exits without writing, as when
        // exec fails, makes read return 0 and ends the loop instead of hanging it.
        ssize_t n = 0;
        while ((n = ::read(fds[0], &c, 1)) == 1 || (n < 0 && errno == EINTR))
            if (n == 1) {
                if (c == '\n')
                    break;
                number += c;
            }
        ::close(fds[0]);
        if (!number.empty())
            display_ = ":" + number;
    }
    ~XServer() {
        // The check matters: kill with a pid of -1 would signal each process this user may signal.
        // Waiting afterwards reaps the child and makes sure the server is gone before the next
        // test.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Returns the command's standard output without its trailing newlines, as the shell's own
// substitution does. The exit status is dropped, so callers see a failure only through what was
// printed.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p))
            out += buffer;
        ::pclose(p);
    }
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// Gives each test its own server and a focused window. Events pile up in one list across the
// collect calls, so a test clears it before the step it wants to look at.
class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null"), 0)
            << "Xvfb and xdotool are needed (packages.txt: xvfb, xdotool)";
        server = std::make_unique<XServer>();
        ASSERT_FALSE(server->display().empty()) << "Xvfb did not start";
        // DISPLAY has to name the new server before the window is made, because that is when SDL
        // connects.
        display.set(server->display().c_str());
        window =
            std::make_unique<Window>(WindowOptions{.title = "dl-real-window", .width = 568, .height = 320});
        // The search goes by title, so the pattern must match the one given in WindowOptions;
        // --sync waits until such a window exists.
        id = run("xdotool search --sync --name dl-real-window");
        ASSERT_FALSE(id.empty());
        // No window manager runs on this server to hand out the focus, and typed keys go to the
        // window that has it.
        run("xdotool windowfocus --sync " + id);
        collect(0.2);
    }
    // The window goes first, while the server it is connected to still runs.
    void TearDown() override {
        window.reset();
        server.reset();
    }

    /// Pumps the window's events into `events` for a while.
    void collect(double seconds) {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            for (const InputEvent& e : window->pollEvents())
                events.push_back(e);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    /// Pumps until `done` holds (at most ten seconds), then a little more, so that anything extra shows too.
    void collectUntil(const std::function<bool()>& done) {
        // Running out of time is no failure here; the caller's own assertions then report what is
        // missing.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end)
            collect(0.01);
        collect(0.1);
    }
    bool arrived(InputType type) const {
        return std::any_of(events.begin(), events.end(),
                           [type](const InputEvent& e) { return e.type == type; });
    }
    std::vector<InputEvent> touches() const { return only(true); }
    std::vector<InputEvent> keys() const { return only(false); }
    // Splits the list by enumerator order: values up to TouchCancelled count as touches and the
    // rest as keys. A new InputType must be placed with that in mind.
    std::vector<InputEvent> only(bool touches) const {
        std::vector<InputEvent> out;
        for (const InputEvent& e : events)
            if ((e.type <= InputType::TouchCancelled) == touches)
                out.push_back(e);
        return out;
    }
    // A fatal assertion leaves just this helper, so the test itself goes on after a failed
    // command.
    void xdotool(const std::string& args) { ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args; }

    // Unset until the server's number is known. Members are destroyed in reverse order, so the two
    // variables are put back after the window and server are gone.
    ScopedEnv display{"DISPLAY", nullptr};
    ScopedEnv driver{"SDL_VIDEODRIVER", "x11"};
    std::unique_ptr<XServer> server;
    std::unique_ptr<Window> window;
    std::string id;
    std::vector<InputEvent> events;
};

TEST_F(RealWindowTest, MouseAndKeysFromARealServer) {
    EXPECT_EQ(window->driver(), "x11");
    events.clear();
    xdotool("mousemove --window " + id + " 142 80 mousedown 1");
    xdotool("mousemove --window " + id + " 284 160");
    xdotool("mousemove --window " + id + " 700 500 mouseup 1"); // released outside: the capture still ends it
    collectUntil([&] { return arrived(InputType::TouchEnded); });
    auto t = touches();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t.front().type, InputType::TouchBegan);
    EXPECT_EQ(t.front().touch, 0);
    EXPECT_NEAR(t.front().position.x, 284, 2.5); // 142 of 568 points across, design 1136
    EXPECT_NEAR(t.front().position.y, 480, 2.5); // 80 of 320 down, design 640, y up
    EXPECT_EQ(t.back().type, InputType::TouchEnded);
    // The second move goes to (284, 160) in the window, which doubles to 568 across and 640 - 320
    // = 320 up, the centre of the design area.
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const InputEvent& e) {
        return e.type == InputType::TouchMoved && std::abs(e.position.x - 568) < 3 &&
               std::abs(e.position.y - 320) < 3;
    }));

    events.clear();
    xdotool("keydown Escape");
    collectUntil([&] { return arrived(InputType::KeyPressed); });
    collect(0.7); // held long enough for the server's auto-repeat to start
    xdotool("keyup Escape");
    xdotool("mousemove --window " + id + " 10 10 click 3");
    // collectUntil keeps pumping for a moment after the fourth event, so a repeat reported as
    // another press would make the count five and fail below.
    collectUntil([&] { return keys().size() >= 4; });
    auto k = keys();
    ASSERT_EQ(k.size(), 4u) << "press and release once each; the right button is a key";
    const std::pair<InputType, Key> expected[] = {{InputType::KeyPressed, Key::Back},
                                                  {InputType::KeyReleased, Key::Back},
                                                  {InputType::KeyPressed, Key::MouseRight},
                                                  {InputType::KeyReleased, Key::MouseRight}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(k[i].type, expected[i].first) << i;
        EXPECT_EQ(k[i].key, expected[i].second) << i;
    }
}

TEST_F(RealWindowTest, AResizedWindowStretchesEachAxisAndDraws) {
    xdotool("windowsize --sync " + id + " 1136 320");
    // --sync waits for the server, but the window learns its new size from its own events, so they
    // are pumped until it agrees.
    collectUntil([&] { return window->size() == Size{1136, 320}; });
    EXPECT_EQ(window->size(), (Size{1136, 320}));
    events.clear();
    xdotool("mousemove --window " + id + " 568 240 click 1");
    collectUntil([&] { return arrived(InputType::TouchBegan); });
    auto t = touches();
    ASSERT_FALSE(t.empty());
    // The axes now scale separately: across, 1136 points for 1136 units leaves 568 as it is; down,
    // 320 points for 640 units turns 240 into 640 - 480 = 160.
    EXPECT_NEAR(t.front().position.x, 568, 2.5);
    EXPECT_NEAR(t.front().position.y, 160, 2.5);

    GlRenderer& gl = window->renderer();
    gl.beginFrame({0, 0, 0, 255});
    // The triangle fills the half of the design area below the diagonal from top left to bottom
    // right, so the two corners probed later must differ.
    std::array<Vertex, 3> tri{Vertex{0, 0, 0, 0, {255, 0, 0, 255}}, Vertex{1136, 0, 0, 0, {255, 0, 0, 255}},
                              Vertex{0, 640, 0, 0, {255, 0, 0, 255}}};
    std::array<std::uint16_t, 3> idx{0, 1, 2};
    gl.drawTriangles(nullptr, tri, idx);
    int w = 0, h = 0;
    // Read before present, since the back buffer's contents are not guaranteed after a swap.
    auto pixels = gl.readPixels(w, h);
    window->present();
    ASSERT_EQ(w, 1136);
    ASSERT_EQ(h, 320);
    // Rows come top first with four bytes a pixel, so the bottom left starts at 319 * 1136 * 4 and
    // the top right at 1135 * 4. Both offsets point at the red byte.
    std::size_t bottomLeft = std::size_t(h - 1) * w * 4, topRight = std::size_t(w - 1) * 4;
    EXPECT_EQ(pixels[bottomLeft], 255);
    EXPECT_EQ(pixels[topRight], 0);
}

TEST_F(RealWindowTest, LosingFocusReleasesWhatIsHeld) {
    xdotool("mousemove --window " + id + " 100 100 mousedown 1");
    xdotool("keydown space");
    // Both must be held before the list is cleared, or a late press would be counted among the
    // releases.
    collectUntil([&] { return arrived(InputType::TouchBegan) && arrived(InputType::KeyPressed); });
    events.clear();
    xdotool("windowunmap --sync " + id); // hidden: the window loses the focus
    collectUntil([&] { return arrived(InputType::TouchCancelled) && arrived(InputType::KeyReleased); });
    xdotool("mouseup 1");
    xdotool("keyup space");
    collect(0.2); // the button and key come up after: already released, nothing more
    auto t = touches(), k = keys();
    // Exactly one event of each kind shows that the real releases, arriving later, were not
    // reported a second time.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].type, InputType::TouchCancelled);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].type, InputType::KeyReleased);
    EXPECT_EQ(k[0].key, Key::Space);
}

TEST(Window, WithNoDisplayTheErrorNamesTheCause) {
    // Wayland is unset as well, so that SDL cannot find a display by that road.
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    for (const char* asked :
         {"x11", static_cast<const char*>(nullptr)}) { // nullptr: SDL would fall back on offscreen
        driver.set(asked);
        try {
            Window window({.title = "nowhere", .hidden = true});
            // A non-fatal failure, so the other driver setting is still tried.
            ADD_FAILURE() << "opened a window with no display on " << window.driver();
        } catch (const DisplayError& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("no display"), std::string::npos) << what;
            EXPECT_NE(what.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << what;
        }
    }
}

} // namespace
} // namespace dl

/*
 * Turns an error message into five framed lines, logs them and, at debug level 2, first paints
 * them on the scene. The constructor gives the engine's reporter a handler that captures this
 * object, and the destructor puts an empty one in its place, so no call reaches a dead object
 * through it. Log and screen both take their text from the same line builder.
 */
#include "core/UncaughtErrors.h"

#include "engine/Engine.h"
#include "engine/ErrorReporter.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "platform/Log.h"

namespace dl {

std::vector<std::string> UncaughtErrors::reportLines(const std::string& message) {
    // The engine's message reads "error in WHERE: WHAT"; WHERE is the trace of a callback.
    std::string trace = "traceback: (callback)";
    constexpr std::string_view lead = "error in ";
    if (message.starts_with(lead)) {
        // The first ": " after the lead ends WHERE: "error in timer: bad: x" gives "traceback: in
        // timer". Without the lead or the colon the generic callback trace stays.
        auto colon = message.find(": ", lead.size());
        if (colon != std::string::npos)
            trace = "traceback: in " + message.substr(lead.size(), colon - lead.size());
    }
    return {kRule, kPrefix + message, "", trace, kRule};
}

UncaughtErrors::UncaughtErrors(Engine& engine, int debug) : engine_(engine), debug_(debug) {
    engine_.errors().setHandler([this](const std::string& message) { report(message); });
}

UncaughtErrors::~UncaughtErrors() {
    engine_.errors().setHandler({});
}

void UncaughtErrors::report(const std::string& message) {
    ++count_;
    last_ = message;
    if (debug_ == 2)
        showOnScreen(message);
    for (const auto& line : reportLines(message))
        logLine(LogLevel::Error, line);
}

void UncaughtErrors::showOnScreen(const std::string& message) {
    // Without a scene only the drawing is given up; report() still logs the message afterwards.
    Node* scene = engine_.scene();
    if (!scene) {
        logLine(LogLevel::Error, "-----------scene is nil-----------------------------");
        return;
    }
    constexpr float kWidth = 1136, kHalf = 320;
    auto panel = ColorLayer::create({0, 0, 0, 255}, Size{kWidth, kHalf});
    panel->setName("uncaught_error");
    panel->setPosition(0, kHalf);
    // Added before the label is built, so a font that fails to load still leaves the black panel
    // visible.
    scene->addChild(panel, 10000);
    try {
        TextStyle style;
        style.face = "fonts/wqy-microhei.ttc";
        style.size = 18;
        auto lines = reportLines(message);
        // Indexes into reportLines(): 1 is the prefixed message and 3 the trace, so a change of
        // order there must be followed here.
        auto label = Label::create(engine_.service<FontLibrary>().font(style), lines[1] + "\n" + lines[3]);
        label->setWrapWidth(kWidth - 16);
        label->setAnchor({0, 1});
        label->setPosition(8, kHalf - 8);
        panel->addChild(label);
    } catch (const std::exception&) {
        // No font to write with: the panel and the log still tell.
    }
}

} // namespace dl

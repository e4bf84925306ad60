#pragma once
// The text and percent of whatever widget shows one, for code that binds values by widget name (window field
// binding, test scripts): labels, bitmap labels and button titles have a text; bars, sliders and scroll views
// (vertical percent) a percent. Other nodes have neither.
#include "engine/scene/Node.h"

#include <optional>
#include <string>

namespace dl {

std::optional<std::string> widgetText(const Node& node);
/// False when the node shows no text.
bool setWidgetText(Node& node, std::string text);
std::optional<double> widgetPercent(const Node& node);
/// False when the node shows no percent. Setting it reports no change event.
bool setWidgetPercent(Node& node, double percent);

} // namespace dl

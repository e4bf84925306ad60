#pragma once
// Children drawn from data (shop and offer rows): a spec whose name holds "Sprite" makes a picture, one
// holding "TextBMFont" a bitmap-font text, placed from the parent's centre. A second call with the same names
// refreshes the children it made; names of neither kind make nothing.
#include "data/OfferTables.h"

namespace dl {

class Engine;
class Node;

namespace TQObjectManager {

void CreateObj_list(Engine& engine, const WidgetSpecs& specs, Node& parent);
/// Applies a widget description's place, scale, text and anchor to a child of `parent`.
void CreateObj(Node& child, const WidgetSpec& spec, const Node& parent);

} // namespace TQObjectManager
} // namespace dl

#pragma once
// A page for watching memory: a white layer with two pictures, logging the heap in use (in kilobytes) before
// and after each step, and the texture cache's holdings.
namespace dl {

class Engine;
class Node;

void memoryTestPage(Engine& engine, Node& parent);

} // namespace dl

/*
 * Parses one JSON file into a map of frame tables the first time find is called, then answers
 * lookups from memory. preload goes through find as well and uses the table to request the texture
 * pages its frames name. A failed parse is logged and leaves the map empty, so find then returns
 * null for every name.
 */
#include "core/FrameTables.h"

#include "engine/Engine.h"
#include "engine/scene/AssetCache.h"
#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <set>

namespace dl {

FrameTables::FrameTables(Engine& engine) : engine_(engine) {
}

std::string FrameTables::pagePicture(std::string_view name, int page) {
    return "models/" + std::string(name) + "_" + std::to_string(page) + ".png";
}

const FrameTable* FrameTables::find(std::string_view name) {
    if (!loaded_)
        load();
    // The map does not change after load, so the returned pointer stays valid as long as this
    // object lives.
    auto it = tables_.find(name);
    return it == tables_.end() ? nullptr : &it->second;
}

void FrameTables::preload(std::string_view name) {
    const FrameTable* table = find(name);
    if (!table)
        return;
    // Frames often share a page; the set makes one request per page.
    std::set<int> pages;
    for (const auto& frame : table->frames)
        pages.insert(frame.page);
    AssetCache& assets = engine_.assets();
    for (int page : pages)
        if (const Picture* picture = assets.findPicture(pagePicture(name, page)))
            assets.texture(picture->texture);
}

void FrameTables::load() {
    // Set before the read, so a failed load is not tried again on each lookup.
    loaded_ = true;
    try {
        auto doc = nlohmann::json::parse(engine_.assets().readText(kFile));
        for (const auto& [name, table] : doc.items()) {
            FrameTable parsed;
            for (const auto& f : table.at("frames")) {
                if (f.size() != 7)
                    throw std::runtime_error(name + ": a frame holds seven numbers");
                parsed.frames.push_back(
                    {f[0].get<int>(),
                     {f[1].get<float>(), f[2].get<float>(), f[3].get<float>(), f[4].get<float>()},
                     {f[5].get<float>(), f[6].get<float>()}});
            }
            if (table.contains("action_map"))
                for (const auto& [action, steps] : table["action_map"].items())
                    parsed.actions[action] = steps.get<std::vector<int>>();
            tables_.emplace(name, std::move(parsed));
        }
    } catch (const std::exception& e) {
        logError("effect frame tables {}: {}", kFile, e.what());
        // One bad entry also drops the tables parsed before it: the data is taken whole or not at
        // all.
        tables_.clear();
    }
}

} // namespace dl

// The pictures the first screen draws, named in `art/first-screen.json`: they are packed on a page of their
// own and written stored rather than compressed, so that start-up decodes a few small files at copying speed
// instead of whole shared pages. A backdrop flattens a stack of loose pictures into one, cut to what shows.
#pragma once

#include "bake/Context.h"
#include "bake/Image.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace dl::bake {

/// The group (and so the page file prefix) of the first screen's pictures.
inline constexpr const char* kFirstScreenGroup = "first";

struct Backdrop {
    std::string name;                ///< the loose picture it makes
    std::vector<std::string> layers; ///< loose pictures of one size, bottom first
    Rect crop;                       ///< kept part of the stack, in its pixels
};

struct FirstScreen {
    std::filesystem::path file;
    std::set<std::string> page; ///< pictures moved from their folder's pages onto the first screen's
    std::vector<Backdrop> backdrops;
};

/// Nothing when the file is absent; a BakeError naming the field when it is malformed.
FirstScreen readFirstScreen(const Context& context);

/// Writes the backdrop unless its stamp says it is current; `loose` maps each loose picture to its size.
/// Returns its entry for pictures.json.
nlohmann::json bakeBackdrop(const Context& context, const FirstScreen& first, const Backdrop& backdrop,
                            const nlohmann::json& loose);

/// Flattens `layers` (same size, bottom first) and cuts out `crop`.
Image flatten(const std::vector<Image>& layers, const Rect& crop);

} // namespace dl::bake

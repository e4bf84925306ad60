/*
 * Reads the first-screen description and bakes its backdrops, each a stack of already baked
 * pictures flattened into one and cropped. readFirstScreen turns the JSON into page names and
 * backdrops; bakeBackdrop checks one backdrop against the loose pictures, then decodes, flattens
 * and writes it if its stamp is out of date. The layers' baked files must exist by then, because
 * they are hashed and decoded from the output folder.
 */
#include "bake/FirstScreen.h"

#include "bake/BakeError.h"
#include "bake/Files.h"
#include "bake/JsonCheck.h"

namespace dl::bake {

namespace {

using nlohmann::json;

constexpr const char* kFirstScreenFile = "art/first-screen.json";
// Raised whenever a backdrop's baked form changes meaning.
constexpr std::string_view kBackdropVersion = "backdrop-1";

} // namespace

FirstScreen readFirstScreen(const Context& context) {
    FirstScreen first;
    first.file = context.src(kFirstScreenFile);
    // The file is optional: without it both lists stay empty, and only `file` is set.
    if (!fs::exists(first.file)) {
        return first;
    }
    const json root = readJson(first.file);
    const JsonPlace top(first.file, root);
    top.allowOnly({"page", "backdrops"});
    if (top.has("page")) {
        const JsonPlace page = top.at("page");
        for (size_t i = 0; i < page.value().size(); ++i) {
            first.page.insert(page.at(i).string());
        }
    }
    if (top.has("backdrops")) {
        const JsonPlace backdrops = top.at("backdrops");
        for (size_t i = 0; i < backdrops.value().size(); ++i) {
            const JsonPlace entry = backdrops.at(i);
            entry.allowOnly({"name", "layers", "crop"});
            Backdrop backdrop{entry.at("name").string(), {}, {}};
            const JsonPlace layers = entry.at("layers");
            for (size_t l = 0; l < layers.value().size(); ++l) {
                backdrop.layers.push_back(layers.at(l).string());
            }
            // flatten() starts from the front layer, so an empty list must not get past here.
            if (backdrop.layers.empty()) {
                layers.fail("a backdrop needs at least one layer");
            }
            const JsonPlace crop = entry.at("crop");
            backdrop.crop = {crop.at(0).integer(), crop.at(1).integer(), crop.at(2).integer(),
                             crop.at(3).integer()};
            first.backdrops.push_back(std::move(backdrop));
        }
    }
    return first;
}

Image flatten(const std::vector<Image>& layers, const Rect& crop) {
    // The first layer is the bottom one and sets the size; later layers are blended onto it in
    // list order, and the crop comes last, in the stack's coordinates.
    Image stack = layers.front();
    for (size_t i = 1; i < layers.size(); ++i) {
        stack.blend(layers[i], 0, 0);
    }
    return stack.crop(crop);
}

json bakeBackdrop(const Context& context, const FirstScreen& first, const Backdrop& backdrop,
                  const json& loose) {
    const std::string place = "backdrop " + backdrop.name;
    // The backdrop is written under its own name in the output folder, so a shared name would
    // overwrite that picture.
    if (loose.contains(backdrop.name)) {
        throw BakeError(first.file, place, "a picture of that name is drawn already");
    }
    std::uint64_t signature = hashBytes(kBackdropVersion);
    int width = 0, height = 0;
    for (const auto& layer : backdrop.layers) {
        if (!loose.contains(layer)) {
            throw BakeError(first.file, place, "layer " + layer + " is no loose picture");
        }
        const int w = loose[layer]["size"][0], h = loose[layer]["size"][1];
        // A width of 0 means no layer has been seen yet, so the first one sets the size the others
        // must match.
        if (width != 0 && (w != width || h != height)) {
            throw BakeError(first.file, place, "layer " + layer + " differs in size from the first");
        }
        width = w;
        height = h;
        // Chained in list order, so swapping two layers also makes the backdrop stale.
        signature = hashFile(context.out(layer), signature);
    }
    const Rect& crop = backdrop.crop;
    // The crop may touch the edge but not cross it: with layers 1000 wide, x 900 and width 100
    // pass, while width 101 throws.
    if (crop.width <= 0 || crop.height <= 0 || crop.x < 0 || crop.y < 0 || crop.x + crop.width > width ||
        crop.y + crop.height > height) {
        throw BakeError(first.file, place, "crop lies outside the layers");
    }
    // The commas keep the numbers apart; without them 1,23 and 12,3 would hash alike.
    signature = hashBytes(std::to_string(crop.x) + "," + std::to_string(crop.y) + "," +
                              std::to_string(crop.width) + "," + std::to_string(crop.height),
                          signature);
    const std::string job = "backdrop:" + backdrop.name;
    if (!context.stamps.upToDate(job, signature)) {
        context.log("backdrop " + backdrop.name);
        std::vector<Image> layers;
        for (const auto& layer : backdrop.layers) {
            layers.push_back(decodeImage(readFile(context.out(layer))));
        }
        writeFileAtomic(context.out(backdrop.name), encodePngStored(flatten(layers, crop)));
        // Recorded after the write, so a failed bake doesn't leave a stamp that calls it current.
        context.stamps.record(job, signature, {context.out(backdrop.name)});
    }
    // Returned whether or not the picture was baked again, with the cropped size rather than the
    // layers' size.
    return {{"file", backdrop.name}, {"size", {crop.width, crop.height}}};
}

} // namespace dl::bake

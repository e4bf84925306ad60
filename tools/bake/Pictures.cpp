/*
 * Turns the SVG sources and drawing scripts below the art folder into atlas pages, loose picture
 * files and the index pictures.json, and can read the result back. Work runs in three parallel
 * rounds, each needing the one before it: scripts write SVGs, sources are drawn into the cache,
 * groups of trimmed pictures are packed into pages. Rounds pass data through files, a meta file
 * per source and a layout file per group, so that a job skipped by its stamp still delivers its
 * earlier result. Names, page numbers and the manifest are settled between and after the rounds,
 * outside the jobs.
 */
#include "bake/Pictures.h"

#include "bake/Atlas.h"
#include "bake/BakeError.h"
#include "bake/Files.h"
#include "bake/FirstScreen.h"
#include "bake/Manifest.h"
#include "bake/Process.h"
#include "bake/SvgRender.h"
#include "bake/WorkerPool.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <iostream>
#include <mutex>

namespace dl::bake {

namespace {

using nlohmann::json;

// Raised whenever the cached forms change meaning, so that old caches are redrawn.
constexpr std::string_view kPictureVersion = "pictures-2";
// Raised whenever the packing of atlas pages changes, so that old pages are packed again.
constexpr std::string_view kAtlasVersion = "atlas-2";
// A picture with either side above this stays a file of its own; a side of exactly 1024 still goes
// on a page.
constexpr int kLooseSide = 1024;
constexpr double kSlowPicture = 3.0; // seconds: named so that its author can look for the cause
// JPEG keeps no alpha, so the encoder is handed a colour to go with the picture.
constexpr std::uint8_t kJpegBackground[3] = {29, 20, 32};
// A source with this ending yields one picture for each id directly under its root, not one for
// the whole drawing.
constexpr std::string_view kPartsSuffix = ".parts.svg";

struct SvgSource {
    fs::path file;
    std::string name; ///< relative path below its art root, with `.svg`
};

bool isLoose(const std::string& name, int width, int height) {
    return endsWith(name, ".jpg") || width > kLooseSide || height > kLooseSide;
}

// Named by a hash of the source's whole path, not its picture name, so that two sources claiming
// the same name keep separate meta files and bakePictures can report the clash.
fs::path metaFileFor(const Context& context, const fs::path& source) {
    return context.cache / "pictures" / (hexHash(hashBytes(source.string())) + ".json");
}

fs::path cachedPicture(const Context& context, const std::string& name) {
    return context.cache / "pictures" / name;
}

// Chains the contents of the shared library files into one hash that seeds each script's
// signature, so a change to one helper reruns all scripts. Python's bytecode is left out because
// it is derived from the sources and would only cause needless redrawing.
std::uint64_t libraryHash(const fs::path& lib) {
    std::uint64_t hash = hashBytes(kPictureVersion);
    for (const auto& file : listFiles(lib)) {
        const std::string name = file.filename().string();
        if (!endsWith(name, ".pyc") && file.string().find("__pycache__") == std::string::npos) {
            hash = hashFile(file, hash);
        }
    }
    return hash;
}

// Lets the script draw into a sibling folder ending in ".new" and swaps it in only after success,
// so a failing script leaves the earlier drawings in place.
void runScript(const Context& context, const fs::path& script, const fs::path& genDir,
               std::uint64_t signature) {
    const std::string job = "script:" + script.string();
    if (context.stamps.upToDate(job, signature)) {
        return;
    }
    context.log("draw " + relativeName(script, context.options.source));
    fs::path fresh = genDir;
    fresh += ".new";
    // An interrupted run may have left this folder behind; its files would otherwise mix with the
    // new drawings.
    fs::remove_all(fresh);
    fs::create_directories(fresh);
    // Made absolute because the script runs in its own folder, where a relative path would point
    // elsewhere. The output folder is passed as absolute for the same reason.
    const fs::path lib = fs::absolute(context.src("art/lib"));
    const auto result =
        runProcess({"python3", script.filename().string(), fs::absolute(fresh).string()},
                   script.parent_path(), {{"PYTHONPATH", lib.string()}, {"PYTHONDONTWRITEBYTECODE", "1"}});
    if (result.exitCode != 0) {
        fs::remove_all(fresh);
        std::string errors = result.errors;
        if (errors.size() > 2000) {
            // The tail is kept rather than the head, since Python prints the exception itself
            // after the traceback.
            errors = "..." + errors.substr(errors.size() - 2000);
        }
        throw BakeError(script, "",
                        "drawing script failed (exit " + std::to_string(result.exitCode) + "):\n" + errors);
    }
    // A script can exit with 0 and still have drawn nothing; without this check its pictures would
    // silently vanish from the bake.
    if (listFiles(fresh, ".svg").empty()) {
        fs::remove_all(fresh);
        throw BakeError(script, "", "drawing script wrote no SVG into the folder it was given");
    }
    // The old folder goes first because a rename cannot replace a folder that has files in it. The
    // stamp comes last, so a run cut off before it does not count as done.
    fs::remove_all(genDir);
    fs::rename(fresh, genDir);
    context.stamps.record(job, signature, {genDir});
}

// The size is that of the untrimmed picture, and offset and trim say which part of it was kept. A
// 100 by 80 picture with drawn pixels in x 10 to 59 and y 20 to 49 gets size 100, 80, offset 10,
// 20 and trim 50, 30. The hash covers the trimmed pixels, so packGroup's signature changes with
// the look of a picture and not only with its measures.
json pictureEntry(const std::string& name, const Image& trimmed, const Rect& bounds, int width, int height) {
    return {{"name", name},
            {"size", {width, height}},
            {"offset", {bounds.x, bounds.y}},
            {"trim", {bounds.width, bounds.height}},
            {"hash", hexHash(hashBytes(std::string_view(reinterpret_cast<const char*>(trimmed.pixels.data()),
                                                        trimmed.pixels.size())))}};
}

// Draws one source into the cache (or, for loose pictures, straight into the output) and writes its meta
// file.
void drawSource(const Context& context, const SvgSource& source) {
    const std::string text = readFile(source.file);
    const auto references = checkSvgSource(source.file, text);
    // Covers the version, the SVG text and the contents of the files it refers to, so editing a
    // referenced file redraws the picture although the SVG itself is unchanged.
    std::uint64_t signature = hashBytes(text, hashBytes(kPictureVersion));
    for (const auto& reference : references) {
        signature = hashFile(reference, signature);
    }
    const fs::path meta = metaFileFor(context, source.file);
    const std::string job = "svg:" + source.file.string();
    if (context.stamps.upToDate(job, signature)) {
        return;
    }
    context.log("picture " + source.name);
    const auto start = std::chrono::steady_clock::now();
    json pictures = json::array();
    // The meta file counts as an output as well, because bakePictures reads it even when the
    // drawing is skipped.
    std::vector<fs::path> outputs{meta};

    if (endsWith(source.name, kPartsSuffix)) {
        const std::string sheet = source.name.substr(0, source.name.size() - kPartsSuffix.size());
        // For "ui/hero.parts.svg" the sheet is "ui/hero" and the folder "ui/", so the id "arm"
        // becomes "ui/arm.png". The sheet's own name is not part of the picture name, hence two
        // sheets in one folder must not share an id.
        const std::string folder =
            sheet.find('/') == std::string::npos ? "" : sheet.substr(0, sheet.rfind('/') + 1);
        const auto ids = topLevelIds(source.file, text);
        if (ids.empty()) {
            throw BakeError(source.file, "svg",
                            "a parts sheet needs elements with an id directly under the root");
        }
        for (const auto& id : ids) {
            // Each part drawn alone on the whole sheet, then trimmed: where it lies is where the sheet has
            // it.
            const Image drawn = SvgDocument(isolateTopLevel(source.file, text, id), source.file).render();
            const Rect bounds = drawn.opaqueBounds();
            const Image part = drawn.crop(bounds);
            const std::string name = folder + (endsWith(id, ".png") ? id : id + ".png");
            // A part counts as a whole picture of its trimmed size with no offset; its place on
            // the sheet survives only in "onSheet".
            auto entry = pictureEntry(name, part, {0, 0, part.width, part.height}, part.width, part.height);
            entry["sheet"] = sheet;
            entry["onSheet"] = {bounds.x, bounds.y, part.width, part.height};
            writeFileAtomic(cachedPicture(context, name), encodePng(part));
            outputs.push_back(cachedPicture(context, name));
            pictures.push_back(std::move(entry));
        }
    } else {
        const std::string name = pictureNameFor(source.name);
        const Image drawn = SvgDocument(source.file).render();
        // Loose pictures are written untrimmed to the output folder and never reach packGroup; the
        // others wait trimmed in the cache.
        if (isLoose(name, drawn.width, drawn.height)) {
            const std::string bytes =
                endsWith(name, ".jpg") ? encodeJpeg(drawn, kJpegBackground) : encodePng(drawn);
            writeFileAtomic(context.out(name), bytes);
            outputs.push_back(context.out(name));
            auto entry =
                pictureEntry(name, drawn, {0, 0, drawn.width, drawn.height}, drawn.width, drawn.height);
            entry["loose"] = true;
            pictures.push_back(std::move(entry));
        } else {
            const Rect bounds = drawn.opaqueBounds();
            const Image trimmed = drawn.crop(bounds);
            writeFileAtomic(cachedPicture(context, name), encodePng(trimmed));
            outputs.push_back(cachedPicture(context, name));
            pictures.push_back(pictureEntry(name, trimmed, bounds, drawn.width, drawn.height));
        }
    }
    if (const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        took.count() > kSlowPicture) {
        std::cerr << fmt::format("bake: slow picture: {} took {:.1f} s to draw\n", source.file.string(),
                                 took.count());
    }
    // Written before the stamp, so that a recorded stamp implies a finished meta file.
    writeFileAtomic(meta, dumpJson({{"source", source.file.string()}, {"pictures", pictures}}));
    context.stamps.record(job, signature, outputs);
}

struct PackedPicture {
    std::string name;
    json entry;
};

// Groups by the first two folders at most: "ui/shop/icons/a.png" gives "ui-shop", "ui/a.png" gives
// "ui" and "a.png" gives "root". The result also names the page files, which is why the folders
// are joined with a dash and not a slash.
std::string groupOf(const std::string& name) {
    std::string group;
    size_t start = 0;
    for (int depth = 0; depth < 2; ++depth) {
        const size_t slash = name.find('/', start);
        if (slash == std::string::npos) {
            break;
        }
        if (!group.empty()) {
            group.push_back('-');
        }
        group.append(name, start, slash - start);
        start = slash + 1;
    }
    return group.empty() ? "root" : group;
}

// Packs one group into pages unless its stamp says the pages are current; returns the placements.
json packGroup(const Context& context, const std::string& group, const std::vector<const json*>& members,
               bool stored) {
    // Each member's entry holds its name, measures and pixel hash, so adding, removing or
    // redrawing one picture repacks its group. The chain depends on order, which stays the same
    // between runs because the members come from a map sorted by name.
    std::uint64_t signature =
        hashBytes(stored ? "stored" : "compressed", hashBytes(kAtlasVersion, hashBytes(kPictureVersion)));
    for (const json* member : members) {
        signature = hashBytes(member->dump(), signature);
    }
    const fs::path layoutFile = context.cache / "atlas" / (group + ".json");
    const std::string job = "atlas:" + group;
    if (context.stamps.upToDate(job, signature)) {
        return readJson(layoutFile);
    }
    context.log("atlas " + group);
    // Sizes are listed in the order of the members, and placement i is later taken to belong to
    // member i; neither list may be reordered alone.
    std::vector<std::pair<int, int>> sizes;
    for (const json* member : members) {
        sizes.emplace_back((*member)["trim"][0].get<int>(), (*member)["trim"][1].get<int>());
    }
    const AtlasLayout layout = packAtlas(sizes);
    std::vector<Image> pages;
    for (const auto& [w, h] : layout.pageSizes) {
        pages.emplace_back(w, h);
    }
    json placed = json::object();
    for (size_t i = 0; i < members.size(); ++i) {
        const std::string name = (*members[i])["name"];
        const Image picture = decodeImage(readFile(cachedPicture(context, name)));
        const auto& where = layout.placements[i];
        blitWithBleed(pages[static_cast<size_t>(where.page)], picture, where.rect.x, where.rect.y);
        placed[name] = {{"page", where.page},
                        {"rect", {where.rect.x, where.rect.y, where.rect.width, where.rect.height}}};
    }
    json result = {{"pages", json::array()}, {"placed", placed}};
    std::vector<fs::path> outputs{layoutFile};
    for (size_t i = 0; i < pages.size(); ++i) {
        // Pages are numbered from 0 within the group, as in "atlas/ui-shop-0.png", so packing one
        // group never renames the pages of another. bakePictures turns these into numbers across
        // all groups.
        const std::string page = "atlas/" + group + "-" + std::to_string(i) + ".png";
        writeFileAtomic(context.out(page), stored ? encodePngStored(pages[i]) : encodePng(pages[i]));
        outputs.push_back(context.out(page));
        result["pages"].push_back(page);
    }
    writeFileAtomic(layoutFile, dumpJson(result));
    context.stamps.record(job, signature, outputs);
    return result;
}

} // namespace

// The inner ending decides the format: "ui/map.jpg.svg" becomes "ui/map.jpg", while "ui/map.svg"
// becomes "ui/map.png".
std::string pictureNameFor(const std::string& relativeSvgPath) {
    std::string name = relativeSvgPath;
    if (endsWith(name, ".svg")) {
        name.resize(name.size() - 4);
    }
    if (!endsWith(name, ".png") && !endsWith(name, ".jpg")) {
        name += ".png";
    }
    return name;
}

void bakePictures(Context& context) {
    const fs::path art = context.src("art");
    const fs::path lib = art / "lib";
    // Files below art/lib are helpers for the scripts, so they are neither run nor drawn
    // themselves.
    auto inLib = [&](const fs::path& file) { return startsWith(relativeName(file, art), "lib/"); };

    // Drawing scripts first: their SVGs are sources like any other.
    const std::uint64_t libHash = libraryHash(lib);
    std::vector<std::function<void()>> jobs;
    std::vector<std::pair<fs::path, fs::path>> generated; // script, its output folder
    for (const auto& script : listFiles(art, ".py")) {
        if (inLib(script)) {
            continue;
        }
        fs::path genDir = context.cache / "drawn" / relativeName(script, art);
        generated.emplace_back(script, genDir);
        // Seeded with the library's hash, so a script is rerun when either it or a shared helper
        // changes.
        const std::uint64_t signature = hashFile(script, libHash);
        jobs.push_back(
            [&context, script, genDir, signature] { runScript(context, script, genDir, signature); });
    }
    // Has to finish before the generated folders are listed below, or new drawings would be
    // missed.
    runParallel(jobs, context.slots);

    std::vector<SvgSource> sources;
    for (const auto& file : listFiles(art, ".svg")) {
        if (!inLib(file)) {
            sources.push_back({file, relativeName(file, art)});
        }
    }
    for (const auto& [script, genDir] : generated) {
        for (const auto& file : listFiles(genDir, ".svg")) {
            // The name is relative to the script's own output folder, so where the script lies
            // does not matter: a script that writes "ui/a.svg" makes "ui/a.png".
            sources.push_back({file, relativeName(file, genDir)});
        }
    }
    for (const auto& file : listFiles(context.drawnGlyphs(), ".svg")) {
        sources.push_back({file, relativeName(file, context.drawnGlyphs())});
    }
    jobs.clear();
    for (const auto& source : sources) {
        // The jobs hold references into `sources`, so the vector must not grow until they have
        // run.
        jobs.push_back([&context, &source] { drawSource(context, source); });
    }
    runParallel(jobs, context.slots);

    // Gather what every source made, refusing a name made twice.
    std::map<std::string, json> entries;
    context.pictures.clear();
    for (const auto& source : sources) {
        // Read from disk and not handed over by the jobs, so sources that were up to date are
        // gathered like freshly drawn ones.
        const json meta = readJson(metaFileFor(context, source.file));
        for (const auto& entry : meta["pictures"]) {
            const std::string name = entry["name"];
            if (auto it = context.pictures.find(name); it != context.pictures.end()) {
                throw BakeError(source.file, name, "picture also drawn by " + it->second.source.string());
            }
            PictureInfo info{source.file, entry["size"][0], entry["size"][1], entry["hash"], {}, {}};
            if (entry.contains("sheet")) {
                info.sheet = entry["sheet"];
                const auto& r = entry["onSheet"];
                info.onSheet = {r[0], r[1], r[2], r[3]};
            }
            context.pictures.emplace(name, info);
            entries.emplace(name, entry);
        }
    }

    const FirstScreen first = readFirstScreen(context);
    for (const auto& name : first.page) {
        // Loose pictures are refused too, since they have no place on an atlas page.
        if (!entries.contains(name) || entries.at(name).value("loose", false)) {
            throw BakeError(first.file, name, "not a picture that goes on a page");
        }
    }
    // The groups point into `entries`, which must stay unchanged until packing is done.
    std::map<std::string, std::vector<const json*>> groups;
    json pictures = json::object();
    for (const auto& [name, entry] : entries) {
        if (entry.value("loose", false)) {
            pictures[name] = {{"file", name}, {"size", entry["size"]}};
        } else {
            // A first-screen picture leaves its folder's group, so it is packed once, in the
            // shared first-screen group.
            groups[first.page.contains(name) ? kFirstScreenGroup : groupOf(name)].push_back(&entry);
        }
    }
    // Runs before packing, when the index holds the loose pictures and earlier backdrops but no
    // packed picture yet.
    for (const auto& backdrop : first.backdrops) {
        json entry = bakeBackdrop(context, first, backdrop, pictures);
        context.pictures.emplace(backdrop.name, PictureInfo{first.file,
                                                            entry["size"][0],
                                                            entry["size"][1],
                                                            hexHash(hashFile(context.out(backdrop.name))),
                                                            {},
                                                            {}});
        pictures[backdrop.name] = std::move(entry);
    }
    // Sized in advance so that each job fills a slot of its own: no lock is needed, and the order
    // of groups does not depend on which job ends first.
    std::vector<std::pair<std::string, json>> packed(groups.size());
    jobs.clear();
    size_t index = 0;
    for (const auto& [group, members] : groups) {
        auto* slot = &packed[index++];
        slot->first = group;
        jobs.push_back([&context, slot, &members] {
            slot->second = packGroup(context, slot->first, members, slot->first == kFirstScreenGroup);
        });
    }
    runParallel(jobs, context.slots);

    Manifest manifest(context, "pictures");
    // Must come before the packed pictures join the index, because those have no file of their own
    // to list.
    for (const auto& [name, entry] : pictures.items()) {
        manifest.add(name); // the loose ones: the packed are added below
    }
    json pages = json::array();
    for (const auto& [group, layout] : packed) {
        // Turns page numbers within a group into numbers in the joint list: if the groups before
        // it made 3 pages, this group's page 1 becomes page 4.
        const int first = static_cast<int>(pages.size());
        for (const auto& page : layout["pages"]) {
            pages.push_back(page);
            manifest.add(page);
        }
        for (const auto& [name, where] : layout["placed"].items()) {
            const json& entry = entries.at(name);
            pictures[name] = {{"page", first + where["page"].get<int>()},
                              {"rect", where["rect"]},
                              {"offset", entry["offset"]},
                              {"size", entry["size"]}};
        }
    }
    writeFileAtomic(context.out("pictures.json"),
                    dumpJsonLines({{"pages", pages}, {"pictures", pictures}}, 2));
    manifest.add("pictures.json");
    // Comes after the new index is written, so leftovers are deleted only once pictures.json has
    // stopped naming them.
    manifest.commit();
}

// Reads the index at once, so bakePictures must have written it before. The context is held by
// reference and has to outlive this object.
BakedPictures::BakedPictures(const Context& context)
    : context_(context), indexFile_(context.out("pictures.json")),
      index_(std::make_shared<json>(readJson(indexFile_))) {
}

// Both caches are maps that are never cleared, so a returned reference stays valid through later
// calls. They are filled without a lock, so one object must not be used from several threads at
// once.
const Image& BakedPictures::get(const std::string& name) {
    if (auto it = pictures_.find(name); it != pictures_.end()) {
        return it->second;
    }
    // Asked before indexing, because [] on a JSON object that is not const would add an empty
    // entry for an unknown name.
    if (!(*index_)["pictures"].contains(name)) {
        throw BakeError(indexFile_, name, "no such picture");
    }
    const json& entry = (*index_)["pictures"][name];
    // An entry with a file of its own is shown as decoded; only pictures on pages need their
    // borders put back.
    if (entry.contains("file")) {
        return pictures_[name] = decodeImage(readFile(context_.out(entry["file"].get<std::string>())));
    }
    const size_t pageIndex = entry["page"];
    auto page = pages_.find(pageIndex);
    if (page == pages_.end()) {
        const std::string file = (*index_)["pages"][pageIndex];
        page = pages_.emplace(pageIndex, decodeImage(readFile(context_.out(file)))).first;
    }
    const auto& rect = entry["rect"];
    // Undoes the trimming: with size 100, 80 and offset 10, 20, a 50 by 30 cut-out lands at x 10
    // to 59 and y 20 to 49.
    Image whole(entry["size"][0], entry["size"][1]);
    whole.blit(page->second.crop({rect[0], rect[1], rect[2], rect[3]}), entry["offset"][0],
               entry["offset"][1]);
    return pictures_[name] = std::move(whole);
}

} // namespace dl::bake

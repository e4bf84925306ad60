/*
 * Loads asset files under one root and hands out shared textures and picture descriptions by name.
 * A texture request takes the cached entry, else pixels already decoded by a preload worker, else
 * a direct load; each new entry adds to a byte count that may push out older ones. Picture lookups
 * read the JSON catalogue on first use, then fall back to loose image files, whose textures come
 * through the same cache. The texture and picture maps carry no lock: workers touch only their own
 * job list and hand results back through futures.
 */
#include "engine/scene/AssetCache.h"

#include "platform/Renderer.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <thread>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace dl {
namespace {

constexpr std::string_view kCatalogue = "pictures.json";

/// A texture that only knows its size: what the cache hands out with no renderer.
class SizeOnlyTexture : public Texture {
public:
    SizeOnlyTexture(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }

private:
    int width_, height_;
};

} // namespace

AssetCache::AssetCache(std::filesystem::path root, Renderer* renderer)
    : root_(std::move(root)), renderer_(renderer) {
}

// Destroying the futures in decoders_ blocks until their workers finish, as std::async futures do.
// The workers capture the job list and the counter, not the cache itself.
AssetCache::~AssetCache() = default;

std::filesystem::path AssetCache::pathOf(std::string_view relative) const {
    return root_ / relative;
}

// The error_code overload turns a file system error into false instead of an exception. A
// directory also gives false.
bool AssetCache::exists(std::string_view relative) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(pathOf(relative), ec);
}

std::vector<std::uint8_t> AssetCache::readBytes(std::string_view relative) const {
    std::ifstream in(pathOf(relative), std::ios::binary);
    if (!in) {
        throw AssetError("cannot read asset file \"" + std::string(relative) + "\" (" +
                         pathOf(relative).string() + ")");
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string AssetCache::readText(std::string_view relative) const {
    const auto bytes = readBytes(relative);
    return {bytes.begin(), bytes.end()};
}

// Each call, hit or miss, stamps the entry with now_, which protects it from budget eviction for
// the next kRecentSeconds.
std::shared_ptr<Texture> AssetCache::texture(std::string_view relative) {
    if (auto found = textures_.find(relative); found != textures_.end()) {
        found->second.lastUse = now_;
        return found->second.texture;
    }
    std::shared_ptr<Texture> texture;
    if (renderer_ != nullptr) {
        if (!exists(relative)) {
            throw AssetError("missing texture \"" + std::string(relative) + "\"");
        }
        // The pending entry is erased before get(), which rethrows whatever the worker caught.
        // After such a failure a later call finds nothing pending and loads the file directly.
        if (auto pending = decoding_.find(relative); pending != decoding_.end()) {
            auto decoded = std::move(pending->second);
            decoding_.erase(pending);
            texture = renderer_->adoptTexture(decoded.get());
        } else {
            texture = renderer_->loadTexture(pathOf(relative).string());
        }
    } else {
        const auto bytes = readBytes(relative);
        int width = 0, height = 0, channels = 0;
        // Reads only the image header, so layout gets true dimensions without the cost of decoding
        // pixels.
        if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                   &channels)) {
            throw AssetError("not an image: \"" + std::string(relative) + "\"");
        }
        texture = std::make_shared<SizeOnlyTexture>(width, height);
    }
    if (!texture) {
        throw AssetError("cannot load texture \"" + std::string(relative) + "\"");
    }
    texture->pixelFormat = pixelFormat_;
    const std::size_t bytes = renderer_ ? static_cast<std::size_t>(texture->width()) *
                                              static_cast<std::size_t>(texture->height()) * 4
                                        : 0;
    textures_.emplace(std::string(relative), Cached{texture, bytes, now_});
    textureBytes_ += bytes;
    // Runs while the local handle still exists, so the new texture has a use count of two and
    // cannot be evicted by its own arrival.
    keepWithinBudget();
    return texture;
}

// Evicts only entries held by the cache alone (use count 1) and idle for longer than
// kRecentSeconds. If too few qualify, the cache stays over budget until a later load tries again.
void AssetCache::keepWithinBudget() {
    if (textureBytes_ <= textureBudget_) {
        return;
    }
    std::vector<decltype(textures_)::iterator> unused;
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.texture.use_count() == 1 && it->second.lastUse < now_ - kRecentSeconds) {
            unused.push_back(it);
        }
    }
    std::sort(unused.begin(), unused.end(),
              [](const auto& a, const auto& b) { return a->second.lastUse < b->second.lastUse; });
    // Erasing from a std::map invalidates only the erased iterator, so the others collected in the
    // list stay good.
    for (auto it : unused) {
        if (textureBytes_ <= textureBudget_) {
            break;
        }
        forget(it);
    }
}

// Every removal goes through here, so that textureBytes_ stays the sum of the entries' bytes. The
// iterator is dead afterwards.
void AssetCache::forget(decltype(textures_)::iterator entry) {
    textureBytes_ -= entry->second.bytes;
    textures_.erase(entry);
}

void AssetCache::preloadTextures(const std::vector<std::string>& relatives) {
    if (renderer_ == nullptr) {
        return;
    }
    struct Job {
        std::string path;
        std::promise<Image> pixels;
    };
    // Shared with the workers, so the promises and paths outlive this call. The list is filled
    // completely before any worker starts, since push_back may move its elements; a future taken
    // earlier stays tied to its promise through such a move.
    auto jobs = std::make_shared<std::vector<Job>>();
    for (const auto& relative : relatives) {
        if (!textures_.contains(relative) && !decoding_.contains(relative) &&
            std::none_of(jobs->begin(), jobs->end(), [&](const Job& job) { return job.path == relative; }) &&
            exists(relative)) {
            jobs->push_back({pathOf(relative).string(), {}});
            decoding_.emplace(relative, jobs->back().pixels.get_future());
        }
    }
    if (jobs->empty()) {
        return;
    }
    // Drops workers that have already finished, so the list does not grow with each preload. Only
    // ready futures are erased, because destroying an unfinished one would block here.
    std::erase_if(decoders_, [](const std::future<void>& decoder) {
        return decoder.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // A few workers take the files in turn; the largest file bounds the wait, not the sum.
    const std::size_t workers =
        std::min(jobs->size(), std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4));
    // Shared index of the next job. With ten files and eight hardware threads, four workers start,
    // and each atomic increment gives a job to exactly one of them. A reported thread count of 0
    // is raised to one worker.
    auto next = std::make_shared<std::atomic<std::size_t>>(0);
    for (std::size_t w = 0; w < workers; ++w) {
        decoders_.push_back(std::async(std::launch::async, [jobs, next] {
            for (std::size_t i = (*next)++; i < jobs->size(); i = (*next)++) {
                // Any exception goes into that file's promise, so one bad image does not stop the
                // worker from taking the next.
                try {
                    Image image = loadImage((*jobs)[i].path);
                    prepareForTexture(image);
                    (*jobs)[i].pixels.set_value(std::move(image));
                } catch (...) {
                    (*jobs)[i].pixels.set_exception(std::current_exception());
                }
            }
        }));
    }
}

// Unlike the budget pass, this ignores both the budget and how recently a texture was handed out.
void AssetCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The successor is taken first because forget() invalidates the current iterator.
        auto next = std::next(it);
        if (it->second.texture.use_count() == 1) {
            forget(it);
        }
        it = next;
    }
}

// Drops the entry even while others hold the texture. They keep theirs, and the next texture()
// call for this path loads a new one.
void AssetCache::removeTexture(std::string_view relative) {
    if (auto found = textures_.find(relative); found != textures_.end()) {
        forget(found);
    }
}

// Does not refresh lastUse, so peeking here does not delay eviction.
std::shared_ptr<Texture> AssetCache::cachedTexture(std::string_view relative) const {
    const auto found = textures_.find(relative);
    return found == textures_.end() ? nullptr : found->second.texture;
}

// The caller should move its handle in; a copy kept outside would hold the use count above one and
// the entry would stay.
void AssetCache::letGo(std::shared_ptr<Texture> texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.texture == texture) {
            // Released before counting, so that a count of 1 means the cache is the last holder.
            texture.reset();
            if (it->second.texture.use_count() == 1) {
                forget(it);
            }
            return;
        }
    }
}

void AssetCache::loadCatalogue() {
    // Set before the file is looked for, so a missing catalogue is checked once and names then
    // resolve as loose files.
    catalogueLoaded_ = true;
    if (!exists(kCatalogue)) {
        return;
    }
    const std::string file(kCatalogue);
    // Syntax errors, absent keys and wrong types all arrive as nlohmann exceptions and become an
    // AssetError that names the catalogue.
    try {
        const auto json = nlohmann::json::parse(readText(kCatalogue));
        const auto& pages = json.at("pages");
        for (const auto& [name, entry] : json.at("pictures").items()) {
            Picture picture;
            const auto& size = entry.at("size");
            picture.size = {size.at(0).get<float>(), size.at(1).get<float>()};
            if (entry.contains("file")) {
                picture.texture = entry.at("file").get<std::string>();
                picture.rect = {0, 0, picture.size.width, picture.size.height};
            } else {
                // "page" is an index into the pages array; one past its end makes at() throw,
                // which is reported like any other catalogue error.
                picture.texture = pages.at(entry.at("page").get<std::size_t>()).get<std::string>();
                const auto& rect = entry.at("rect");
                picture.rect = {rect.at(0).get<float>(), rect.at(1).get<float>(), rect.at(2).get<float>(),
                                rect.at(3).get<float>()};
                if (entry.contains("offset")) {
                    picture.offset = {entry["offset"].at(0).get<float>(), entry["offset"].at(1).get<float>()};
                }
            }
            pictures_.emplace(name, std::move(picture));
        }
    } catch (const nlohmann::json::exception& e) {
        throw AssetError(file + ": " + e.what());
    }
}

// The returned pointer stays valid for the cache's life: entries are never erased from pictures_,
// and map nodes do not move when others are added.
const Picture* AssetCache::findPicture(std::string_view name) {
    if (!catalogueLoaded_) {
        loadCatalogue();
    }
    if (auto found = pictures_.find(name); found != pictures_.end()) {
        return &found->second;
    }
    if (!exists(name)) {
        return nullptr;
    }
    // Loaded only for its dimensions. The description is then stored under the file's name, so the
    // next lookup needs no file access even if the texture has been evicted.
    const auto tex = texture(name);
    Picture loose;
    loose.texture = std::string(name);
    loose.size = {static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    loose.rect = {0, 0, loose.size.width, loose.size.height};
    return &pictures_.emplace(std::string(name), std::move(loose)).first->second;
}

// A loose file is not entered in pictures_ here, because its size would require opening it.
std::string AssetCache::textureOf(std::string_view name) {
    if (!catalogueLoaded_) {
        loadCatalogue();
    }
    if (auto found = pictures_.find(name); found != pictures_.end()) {
        return found->second.texture;
    }
    return exists(name) ? std::string(name) : std::string();
}

const Picture& AssetCache::picture(std::string_view name) {
    if (const Picture* found = findPicture(name)) {
        return *found;
    }
    throw AssetError("missing picture \"" + std::string(name) + "\" (not in " + std::string(kCatalogue) +
                     " nor a file)");
}

} // namespace dl

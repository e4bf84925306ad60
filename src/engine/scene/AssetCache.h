#pragma once
// The baked content: files read relative to the assets folder, textures cached by path, and the picture
// catalogue (pictures.json: atlas pages and loose files). Errors name the file. Without a renderer, textures
// are stand-ins that know their size, so that layout and hit tests never need a GL context. Textures nobody
// holds stay cached while the cache is within its budget; beyond it those not handed out for a while go,
// least recently used first.
#include "platform/Geometry.h"
#include "platform/Image.h"

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dl {

class Renderer;
class Texture;

/// A missing or unreadable file, or a name the catalogue does not hold; the message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a picture lies: a rectangle of a texture (from its top left), where that rectangle sits in the
/// untrimmed picture, and the untrimmed size.
struct Picture {
    std::string texture; ///< path of the atlas page or loose file
    Rect rect;           ///< in the texture, from its top left, y down
    Vec2 offset{0, 0};   ///< top left of `rect` within the untrimmed picture, y down
    Size size;           ///< untrimmed
};

class AssetCache {
public:
    AssetCache(std::filesystem::path root, Renderer* renderer);
    ~AssetCache();

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path pathOf(std::string_view relative) const;
    bool exists(std::string_view relative) const;
    /// The whole file; throws AssetError naming it.
    std::string readText(std::string_view relative) const;
    std::vector<std::uint8_t> readBytes(std::string_view relative) const;

    /// A texture by path, loaded once and shared. Records the current pixel format on first load.
    std::shared_ptr<Texture> texture(std::string_view relative);
    /// Starts decoding these texture files on worker threads, so that the first texture() of each finds its
    /// pixels ready (a screen's pictures decode side by side instead of one after another). Files already
    /// loaded or missing are skipped, and so is everything without a renderer; a file that cannot be decoded
    /// throws from texture() as it would have.
    void preloadTextures(const std::vector<std::string>& relatives);
    /// The format newly loaded textures are recorded with ("RGBA8888", "RGBA4444", ...); storage stays
    /// 32-bit.
    void setPixelFormat(std::string format) { pixelFormat_ = std::move(format); }
    const std::string& pixelFormat() const { return pixelFormat_; }
    /// Forgets textures nobody else holds; live sprites keep theirs.
    void removeUnusedTextures();
    void removeTexture(std::string_view relative);
    /// The cached texture of that path, loading nothing; null when it is not loaded.
    std::shared_ptr<Texture> cachedTexture(std::string_view relative) const;
    /// Takes over a handle the caller lets go of, and forgets the texture when nobody else holds it: before a
    /// large picture's successor loads, so that the two never take memory at once.
    void letGo(std::shared_ptr<Texture> texture);
    std::size_t textureCount() const { return textures_.size(); }
    /// The memory of the cached textures (32 bits a pixel; none for stand-ins).
    std::size_t textureBytes() const { return textureBytes_; }
    /// Whenever a load takes the cache past this many bytes, textures that nobody holds and that were not
    /// handed out in the last kRecentSeconds go, least recently handed out first, until it is back within
    /// it or none is left. A texture used again and again (an effect's frames) is never decoded anew each
    /// time.
    void setTextureBudget(std::size_t bytes) { textureBudget_ = bytes; }
    static constexpr std::size_t kDefaultTextureBudget = std::size_t(128) << 20;
    static constexpr double kRecentSeconds = 30;
    /// The clock that tells how recently a texture was handed out (the engine's steps).
    void passTime(double seconds) { now_ += seconds; }

    /// A picture by name: from the catalogue, else a loose image file of that name. Null when neither exists.
    const Picture* findPicture(std::string_view name);
    /// The texture file a picture lies on, without loading anything; empty when the picture does not exist.
    std::string textureOf(std::string_view name);
    /// As findPicture, but throws AssetError naming the picture.
    const Picture& picture(std::string_view name);

private:
    struct Cached {
        std::shared_ptr<Texture> texture;
        std::size_t bytes = 0;
        double lastUse = 0;
    };

    void loadCatalogue();
    void keepWithinBudget();
    void forget(std::map<std::string, Cached, std::less<>>::iterator entry);

    std::filesystem::path root_;
    Renderer* renderer_;
    std::string pixelFormat_ = "RGBA8888";
    std::map<std::string, Cached, std::less<>> textures_;
    std::size_t textureBytes_ = 0;
    std::size_t textureBudget_ = kDefaultTextureBudget;
    double now_ = 0;
    std::map<std::string, Picture, std::less<>> pictures_;
    bool catalogueLoaded_ = false;
    std::map<std::string, std::future<Image>, std::less<>> decoding_;
    std::vector<std::future<void>> decoders_; // joined on destruction
};

} // namespace dl

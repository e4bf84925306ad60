/*
 * These tests check how picture names become textures and drawn quads, using real files in a
 * temporary directory. The fixture writes one tiny PNG under two names and a catalogue that refers
 * to both; each test then builds its own cache on that directory, with a recording renderer or
 * with none. Lookups in the catalogue and image sizes work without a renderer, while the texture
 * tests need one. The later tests follow how long textures stay cached, which depends on who holds
 * a handle, on the byte budget and on the time passed in by hand.
 */
#include "engine/scene/AssetCache.h"
#include "RecordingRenderer.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace dl {
namespace {

// A 5 x 3 red PNG.
constexpr std::uint8_t kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                                 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x03, 0x08, 0x06,
                                 0x00, 0x00, 0x00, 0x5b, 0x36, 0xc5, 0xf8, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44,
                                 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x1d, 0x33, 0x10,
                                 0x2d, 0x08, 0x00, 0xad, 0xbb, 0x1d, 0xe3, 0x07, 0xbf, 0xd3, 0xba, 0x00, 0x00,
                                 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

struct AssetCacheTest : ::testing::Test {
    // The process id keeps test processes running side by side apart. Within one process the tests
    // use the same directory in turn, as each removes it at the end.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("dl-assets-" + std::to_string(::getpid()));
    // As a member it outlives the caches made in the test bodies, which refer to it.
    test::RecordingRenderer renderer;

    void SetUp() override {
        std::filesystem::create_directories(root / "atlas");
        std::filesystem::create_directories(root / "CUI");
        write("atlas/page-0.png", kPng, sizeof kPng);
        write("CUI/loose.png", kPng, sizeof kPng);
        // "page" is an index into "pages", and "file" names a loose image instead. The rectangle
        // goes beyond the 5 x 3 image actually stored as the page, since it is taken from the
        // catalogue as it stands.
        const std::string catalogue = R"({"pages": ["atlas/page-0.png"], "pictures": {
            "CUI/btn.png": {"page": 0, "rect": [2, 4, 20, 10], "offset": [3, 1], "size": [30, 14]},
            "CUI/map.jpg": {"file": "CUI/loose.png", "size": [5, 3]}}})";
        write("pictures.json", catalogue.data(), catalogue.size());
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // Takes a length because PNG data contains zero bytes, and writes in binary mode so that no
    // byte is altered.
    void write(const std::string& name, const void* data, std::size_t size) {
        std::ofstream(root / name, std::ios::binary).write(static_cast<const char*>(data), size);
    }
};

TEST_F(AssetCacheTest, PicturesFromTheCatalogueAndLooseFiles) {
    AssetCache assets(root, nullptr);
    const Picture& btn = assets.picture("CUI/btn.png");
    EXPECT_EQ(btn.texture, "atlas/page-0.png");
    EXPECT_EQ(btn.rect, (Rect{2, 4, 20, 10}));
    EXPECT_EQ(btn.offset, Vec2(3, 1));
    EXPECT_EQ(btn.size, (Size{30, 14}));
    EXPECT_EQ(assets.picture("CUI/map.jpg").texture, "CUI/loose.png");
    // Not in the catalogue but a file: the whole image, sized from the file even with no renderer.
    const Picture& loose = assets.picture("CUI/loose.png");
    EXPECT_EQ(loose.size, (Size{5, 3}));
    // The sprite takes the full size of 30 x 14, not that of the 20 x 10 rectangle left after
    // trimming.
    EXPECT_EQ(Sprite::create(assets, "CUI/btn.png")->contentSize(), (Size{30, 14}));
}

TEST_F(AssetCacheTest, ErrorsNameTheFile) {
    AssetCache assets(root, nullptr);
    try {
        assets.picture("CUI/nothing.png");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("CUI/nothing.png"), std::string::npos);
    }
    try {
        assets.readText("data/missing.json");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("data/missing.json"), std::string::npos);
    }
    write("pictures.json", "{", 1);
    // Made outside the try block, so a broken catalogue must not fail the constructor; the error
    // belongs to the first lookup.
    AssetCache broken(root, nullptr);
    try {
        broken.findPicture("CUI/btn.png");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("pictures.json"), std::string::npos);
    }
}

TEST_F(AssetCacheTest, TexturesAreSharedRecordTheirFormatAndUnusedOnesGo) {
    AssetCache assets(root, &renderer);
    assets.setPixelFormat("RGBA4444");
    auto held = assets.texture("CUI/loose.png");
    EXPECT_EQ(assets.texture("CUI/loose.png"), held);
    EXPECT_EQ(held->pixelFormat, "RGBA4444");
    // The format applies to textures loaded from here on; the one already held keeps the format it
    // was loaded with.
    assets.setPixelFormat("RGBA8888");
    // The returned handle is dropped at once, so this texture stays cached without a user and is
    // the one that goes below.
    assets.texture("atlas/page-0.png");
    EXPECT_EQ(assets.textureCount(), 2u);
    assets.removeUnusedTextures();
    EXPECT_EQ(assets.textureCount(), 1u);
    EXPECT_EQ(assets.texture("CUI/loose.png"), held);
    EXPECT_THROW(assets.texture("CUI/none.png"), AssetError);
}

TEST_F(AssetCacheTest, PastItsBudgetTexturesNobodyHoldsGoOldestFirstOnceUnusedForAWhile) {
    for (const char* name : {"CUI/a.png", "CUI/b.png", "CUI/c.png", "CUI/d.png"})
        write(name, kPng, sizeof kPng);
    AssetCache assets(root, &renderer); // the recording renderer's textures are 64 x 32
    const std::size_t one = 64 * 32 * 4;
    const double recent = AssetCache::kRecentSeconds;
    assets.setTextureBudget(2 * one);
    auto a = assets.texture("CUI/a.png");
    assets.texture("CUI/b.png");
    assets.texture("CUI/c.png");
    EXPECT_EQ(assets.textureBytes(), 3 * one) << "over the budget, but b and c were handed out just now";
    // Half the period passes before "c" is asked for again, which restarts its age. After the
    // second wait "b" has been unused for the whole period plus 1, but "c" for only half of it
    // plus 1, so loading "d" pushes out "b" alone.
    assets.passTime(recent / 2);
    assets.texture("CUI/c.png");
    assets.passTime(recent / 2 + 1);
    auto d = assets.texture("CUI/d.png");
    EXPECT_EQ(assets.textureBytes(), 3 * one) << "b went; c was handed out again lately";
    assets.passTime(recent + 1);
    // Now "c" is too old as well and goes, which leaves "a", "b" and "d". That is still one over
    // the budget of two, as held and recent textures are both spared.
    assets.texture("CUI/b.png");
    EXPECT_EQ(assets.textureBytes(), 3 * one) << "c went for b; a and d are held however old";
    EXPECT_EQ(assets.texture("CUI/a.png"), a);
    // Unlike the budget, this ignores how recently a texture was used: "b" goes although it was
    // handed out just now.
    assets.removeUnusedTextures();
    EXPECT_EQ(assets.textureBytes(), 2 * one);
    EXPECT_EQ(assets.textureCount(), 2u);
    // Let go of: forgotten at once when the caller held the last handle, kept while another holds it.
    auto alsoA = a;
    // The handle is moved in so that the cache can see whether it was the last one; a copy kept
    // here would count as another holder. cachedTexture() then looks without loading, so null
    // means the texture is gone.
    assets.letGo(std::move(d));
    assets.letGo(std::move(a));
    EXPECT_EQ(assets.cachedTexture("CUI/d.png"), nullptr);
    EXPECT_EQ(assets.cachedTexture("CUI/a.png"), alsoA);
    EXPECT_EQ(assets.textureBytes(), one);
}

TEST_F(AssetCacheTest, PreloadedTexturesComeFromTheDecodedFilesAndBadOnesStillFailOnUse) {
    AssetCache assets(root, &renderer);
    write("CUI/bad.png", "not a picture", 13);
    // A repeated name, an undecodable file and a missing one must all pass without an exception
    // here. The error is raised when the texture is asked for.
    assets.preloadTextures(
        {"atlas/page-0.png", "CUI/loose.png", "CUI/loose.png", "CUI/bad.png", "CUI/none.png"});
    // The stand-in renderer would size a file it loads itself 64 x 32; preloaded pixels keep their own size.
    auto page = assets.texture("atlas/page-0.png");
    EXPECT_EQ(page->width(), 5);
    EXPECT_EQ(page->height(), 3);
    EXPECT_EQ(assets.texture("CUI/loose.png")->width(), 5);
    EXPECT_EQ(assets.texture("atlas/page-0.png"), page);
    EXPECT_THROW(assets.texture("CUI/bad.png"), std::runtime_error);
    EXPECT_THROW(assets.texture("CUI/none.png"), AssetError);
    // Already loaded: nothing decodes again.
    assets.preloadTextures({"atlas/page-0.png"});
    EXPECT_EQ(assets.texture("atlas/page-0.png"), page);
}

TEST_F(AssetCacheTest, ATrimmedPictureDrawsAtItsOffsetAndNineSliceCornersKeepTheirSize) {
    AssetCache assets(root, &renderer); // the recording renderer's textures are 64 x 32
    auto sprite = Sprite::create(assets, "CUI/btn.png");
    sprite->setAnchor({0, 0});
    // With an identity transform and the anchor at the lower left corner, the recorded vertices
    // are the sprite's own coordinates.
    sprite->visit(DrawContext{renderer, Affine(1.0f), 1.0f, Color3{}});
    ASSERT_EQ(renderer.calls.size(), 1u);
    float minX = 1e9f, maxY = -1e9f;
    for (const auto& v : renderer.calls[0].vertices) {
        minX = std::min(minX, v.x);
        maxY = std::max(maxY, v.y);
    }
    EXPECT_FLOAT_EQ(minX, 3);      // offset x
    // The offset counts down from the top while y runs up, so the top edge lies at 14 - 1 = 13.
    EXPECT_FLOAT_EQ(maxY, 14 - 1); // offset y from the top

    // Without this, index 0 below would still be the first sprite's call.
    renderer.calls.clear();
    auto panel = NineSliceSprite::create(assets, "CUI/map.jpg", {1, 1, 1, 1});
    panel->setAnchor({0, 0});
    panel->setContentSize({100, 50});
    panel->visit(DrawContext{renderer, Affine(1.0f), 1.0f, Color3{}});
    ASSERT_EQ(renderer.calls.size(), 1u);
    const auto& v = renderer.calls[0].vertices;
    // Nine cells of two triangles each go out in one call. Borders of 1 leave a middle of 98 x 48
    // to stretch in a panel of 100 x 50.
    EXPECT_EQ(v.size(), 9u * 6u);
    // The bottom-left corner cell stays 1 x 1.
    float cornerMaxX = 0;
    // The first six vertices are taken as the bottom left cell, so this check depends on the order
    // in which the cells are emitted.
    for (std::size_t i = 0; i < 6; ++i) {
        cornerMaxX = std::max(cornerMaxX, v[i].x);
    }
    EXPECT_FLOAT_EQ(cornerMaxX, 1);
}

} // namespace
} // namespace dl

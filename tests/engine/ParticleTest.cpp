/*
 * Checks particle effects from property list text to drawn vertices: reading keys and defaults,
 * rejecting bad files, emission over time, seeding, behaviour in a scene and the batch that is
 * drawn. Most tests share one small effect whose rate, duration and life are chosen so that
 * particle counts can be worked out by hand. Systems are advanced directly in steps of 1/48 s, or
 * by an engine when attachment matters. The last test goes through the asset cache and the
 * factory, using real files in a temporary directory.
 */
#include "engine/Engine.h"
#include "engine/particle/ParticleSystem.h"

#include "RecordingRenderer.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dl {
namespace {

using ::testing::HasSubstr;

// Wraps bare key and value pairs in the surrounding document, so each case states just the keys it
// is about.
std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n" + entries + "</dict></plist>\n";
}

// Ten a second for half a second, each living a second, rising.
const std::string kSparks = plist(R"(
  <key>picture</key><string>fx/spark.png</string>
  <key>blend</key><string>additive</string>
  <key>limit</key><integer>50</integer>
  <key>rate</key><real>10</real>
  <key>duration</key><real>0.5</real>
  <key>life</key><real>1</real>
  <key>direction</key><real>-90</real><key>directionSpread</key><real>20</real>
  <key>speed</key><real>100</real><key>speedSpread</key><real>10</real>
  <key>gravityY</key><real>-50</real>
  <key>size</key><real>8</real><key>endSize</key><real>2</real>
  <key>color</key><array><integer>255</integer><integer>200</integer><integer>0</integer><integer>255</integer></array>
  <key>endColor</key><array><real>255</real><real>0</real><real>0</real><real>0</real></array>
  <key>areaX</key><real>4</real>
)");

ParticleConfig sparks() {
    return parseParticleConfig(kSparks, "Particles/sparks.plist");
}

// Adding 0.5 rounds to the nearest whole step, so floating point error cannot lose one: 0.25 s
// gives 12 steps, and 0.3 s, which is 14.4, gives 14.
void run(ParticleSystem& s, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 48 + 0.5); ++i)
        s.advance(1.0 / 48);
}

TEST(Particles, ReadsTheKeysAndFillsDefaults) {
    ParticleConfig c = sparks();
    EXPECT_EQ(c.picture, "fx/spark.png");
    EXPECT_TRUE(c.additive);
    EXPECT_EQ(c.mode, ParticleConfig::Mode::Gravity);
    EXPECT_EQ(c.limit, 50);
    // The spread keys of the file end up as the variance beside each base value.
    EXPECT_FLOAT_EQ(c.direction.variance, 20);
    EXPECT_FLOAT_EQ(c.gravity.y, -50);
    // The two colours in the source are written with integer and real elements respectively; both
    // forms must be read.
    EXPECT_FLOAT_EQ(c.endColor.value[1], 0);
    EXPECT_FLOAT_EQ(c.color.value[1], 200);
    ParticleConfig bare =
        parseParticleConfig(plist("<key>picture</key><string>a.png</string>"), "bare.plist");
    EXPECT_FLOAT_EQ(bare.duration, -1); // for ever
    EXPECT_FLOAT_EQ(bare.rate, 100);    // the pool refilled once a life
    EXPECT_FALSE(bare.additive);
}

TEST(Particles, BadFilesNameTheFileAndKey) {
    // Each pair holds a file text and a fragment its message must contain. The first is cut in
    // half and so is broken XML. A life of 0 is a proper number but still refused, and a wrong
    // element type is reported differently from a number that cannot be read.
    const std::pair<std::string, std::string> cases[] = {
        {kSparks.substr(0, kSparks.size() / 2), "not a readable property list"},
        {"<plist><array/></plist>", "holds no <plist><dict>"},
        {plist("<key>life</key><real>1</real>"), "key 'picture'"},
        {plist("<key>picture</key><string>a.png</string><key>life</key><string>long</string>"),
         "key 'life': is not a number"},
        {plist("<key>picture</key><string>a.png</string><key>speed</key><real>fast</real>"),
         "'fast' is not a number"},
        {plist("<key>picture</key><string>a.png</string><key>mode</key><string>spiral</string>"),
         "key 'mode'"},
        {plist("<key>picture</key><string>a.png</string><key>color</key><array><real>1</real></"
               "array>"),
         "key 'color': must hold four"},
        {plist("<key>picture</key><string>a.png</string><key>life</key><real>0</real>"), "key 'life'"},
    };
    for (const auto& [text, says] : cases) {
        try {
            parseParticleConfig(text, "Particles/bad.plist");
            ADD_FAILURE() << "accepted: " << says;
        } catch (const std::runtime_error& e) {
            // The file name is checked in every case, the specific reason on the next line.
            EXPECT_THAT(e.what(), HasSubstr("Particles/bad.plist")) << says;
            EXPECT_THAT(e.what(), HasSubstr(says));
        }
    }
}

TEST(Particles, EmitsAtItsRateForItsDurationThenRunsOut) {
    auto s = ParticleSystem::create(sparks(), nullptr, nullptr, 7);
    run(*s, 0.25);
    // Ten a second for 0.25 s is 2.5 births, so the tolerance accepts either rounding.
    EXPECT_NEAR(s->particleCount(), 2, 1); // ten a second
    run(*s, 0.5);
    EXPECT_FALSE(s->isActive());
    // Half a second at ten a second gives five births. At 0.75 s none has reached its life of one
    // second, so all five are still there although emission has ended.
    EXPECT_EQ(s->particleCount(), 5);
    run(*s, 1);
    // The last birth is at about 0.5 s and the last death at about 1.5 s; the clock now stands at
    // 1.75 s.
    EXPECT_EQ(s->particleCount(), 0);
    // A system that has run out can be started again and emits anew.
    s->start();
    EXPECT_TRUE(s->isActive());
    run(*s, 0.2);
    EXPECT_GT(s->particleCount(), 0);
    s->stop();
    int live = s->particleCount();
    run(*s, 0.1);
    // Stopping ends births but leaves living particles to age, so the count may fall but not rise.
    EXPECT_LE(s->particleCount(), live); // no more are born
}

// Compares drawn vertices, so the seed must govern everything that shapes the picture, not just
// the count.
TEST(Particles, TheSameSeedGivesTheSameSparks) {
    auto draw = [](std::uint64_t seed) {
        auto s = ParticleSystem::create(sparks(), nullptr, nullptr, seed);
        run(*s, 0.3);
        test::RecordingRenderer renderer;
        DrawContext ctx{renderer, Affine(1.0f), 1.0f, Color3{}};
        s->draw(ctx);
        // Returned by value, since the renderer ends with the lambda. at() throws if nothing was
        // drawn, instead of reading past the end.
        return renderer.calls.at(0).vertices;
    };
    auto a = draw(1), b = draw(1), c = draw(2);
    // Stops the test on a mismatch before the vertices are indexed.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(a[0].x, b[0].x);
    EXPECT_NE(a[0].x, c[0].x);
}

TEST(Particles, RestsWhileDetachedAndRemovesItselfWhenAskedOnceDone) {
    Engine engine("", nullptr);
    auto scene = Node::create();
    engine.runScene(scene);
    auto s = ParticleSystem::create(sparks(), nullptr, nullptr, 3);
    s->setRemoveWhenDone(true);
    scene->addChild(s);
    // 12 steps are 0.25 s, inside the emission time, so some particles are alive when the system
    // is detached.
    for (int i = 0; i < 12; ++i)
        engine.step();
    int live = s->particleCount();
    EXPECT_GT(live, 0);
    s->removeFromParent();
    // More than four seconds, far longer than the whole effect lasts. An unchanged count therefore
    // means that time stood still while detached.
    for (int i = 0; i < 200; ++i)
        engine.step();
    EXPECT_EQ(s->particleCount(), live);
    scene->addChild(s);
    for (int i = 0; i < 200; ++i)
        engine.step();
    // Once attached again it runs to its end and leaves the scene by itself. The local pointer
    // keeps it alive, so its parent can still be asked for.
    EXPECT_EQ(s->parent(), nullptr);
}

TEST(Particles, DrawsOneBatchOfQuadsInTheFilesBlend) {
    test::RecordingRenderer renderer;
    auto dir = std::filesystem::temp_directory_path() / "particle-factory-test";
    std::filesystem::create_directories(dir / "Particles");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the cache reads it.
    std::ofstream(dir / "Particles/sparks.plist") << kSparks;
    std::ofstream(dir / "pictures.json")
        << R"({"pages": ["atlas/fx-0.png"], "pictures": {"fx/spark.png": {"page": 0, "rect": [0, 0, 16, 16], "size": [16, 16]}}})";
    std::filesystem::create_directories(dir / "atlas");
    std::ofstream(dir / "atlas/fx-0.png") << "x";
    // A well-formed effect whose picture is not listed in pictures.json, so it fails at the
    // picture and not while parsing.
    std::ofstream(dir / "Particles/nopic.plist") << plist("<key>picture</key><string>fx/none.png</string>");
    AssetCache assets(dir, &renderer);
    ParticleFactory factory(assets, 42);
    auto s = factory.create("Particles/sparks.plist");
    run(*s, 0.3);
    DrawContext ctx{renderer, Affine(1.0f), 1.0f, Color3{}};
    s->draw(ctx);
    // All particles go out in a single call, however many are alive.
    ASSERT_EQ(renderer.calls.size(), 1u);
    EXPECT_EQ(renderer.calls[0].blend, BlendMode::Additive);
    // Each quad is two triangles of three vertices, with no sharing of corners.
    EXPECT_EQ(renderer.calls[0].vertices.size(), 6u * s->particleCount());
    // The message must name the effect file, although the thing that is missing is the picture it
    // refers to.
    EXPECT_THAT([&] { factory.create("Particles/nopic.plist"); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("Particles/nopic.plist")));
    EXPECT_THAT([&] { factory.create("Particles/missing.plist"); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("Particles/missing.plist")));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace dl

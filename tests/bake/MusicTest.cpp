// The baked music against what playing it needs: every scored track loops on its bar line, leaves headroom,
// keeps its level when a phone speaker folds it to mono (a patch whose two sides cancel would vanish there),
// and sits under the gunfire it plays beneath.
#include "bake/BakedArt.h"
#include "bake/Process.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace dl {
namespace {

namespace fs = std::filesystem;
const fs::path kSounds = fs::path(DL_SOURCE_DIR) / "content/sounds";

/// One figure of `sox FILE -n [EFFECTS] stats`, for the whole file (its first column).
double stat(const fs::path& file, const std::string& figure, std::vector<std::string> effects = {}) {
    std::vector<std::string> argv = {"sox", file.string(), "-n"};
    argv.insert(argv.end(), effects.begin(), effects.end());
    argv.push_back("stats");
    const auto result = bake::runProcess(argv);
    const auto at = result.errors.find(figure);
    if (result.exitCode != 0 || at == std::string::npos) {
        ADD_FAILURE() << file << ": no " << figure << " in sox stats";
        return 0;
    }
    return std::strtod(result.errors.c_str() + at + figure.size(), nullptr);
}

struct Track {
    fs::path baked;
    double seconds; ///< the loop: its bars at its tempo
};

std::vector<Track> scoredTracks() {
    std::vector<Track> tracks;
    for (const auto& entry : fs::directory_iterator(kSounds)) {
        if (entry.path().extension() != ".json")
            continue;
        const auto recipe = nlohmann::json::parse(std::ifstream(entry.path()));
        if (!recipe.contains("score"))
            continue;
        const double beats = recipe.value("beatsPerBar", 4.0);
        tracks.push_back({test::kAssets / "sounds" / entry.path().stem(),
                          recipe["bars"].get<double>() * beats * 60 / recipe["tempo"].get<double>()});
    }
    return tracks;
}

TEST(Music, everyTrackLoopsOnTheBarWithHeadroomAndSurvivesMono) {
    const auto tracks = scoredTracks();
    ASSERT_GE(tracks.size(), 3u) << "menu, battle and boss music";
    double loudestGun = -100;
    for (const auto& gun : fs::directory_iterator(test::kAssets / "sounds")) {
        if (gun.path().filename().string().rfind("q_", 0) == 0)
            loudestGun = std::max(loudestGun, stat(gun.path(), "RMS lev dB"));
    }
    for (const auto& track : tracks) {
        SCOPED_TRACE(track.baked.filename().string());
        ASSERT_TRUE(fs::exists(track.baked));
        // the encoder pads a few milliseconds; anything more is a bar too many or too few
        EXPECT_NEAR(stat(track.baked, "Length s"), track.seconds, 0.1);
        EXPECT_GT(track.seconds, 45) << "long enough not to tire in a stage";
        EXPECT_LT(stat(track.baked, "Pk lev dB"), -0.5);
        const double stereo = stat(track.baked, "RMS lev dB");
        EXPECT_GT(stat(track.baked, "RMS lev dB", {"remix", "1,2"}), stereo - 3)
            << "the two sides cancel when mixed to one speaker";
        EXPECT_LT(stereo, loudestGun - 2) << "music under the shots";
    }
}

} // namespace
} // namespace dl

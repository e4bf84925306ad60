/*
 * Builds a small content folder by hand and runs dl::checkContent on it three times: with no
 * manifests, with two listed files missing, and with every listed file in place.
 */
#include "app/ContentCheck.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(ContentCheck, NamesWhatTheBakerListedAndIsGone) {
    const fs::path dir = fs::path(testing::TempDir()) / "content-check";
    // The folder name is fixed, so a finished earlier run would leave page-1.png and Button.mp3
    // behind, and the check below would find nothing missing.
    fs::remove_all(dir);
    fs::create_directories(dir / "atlas");
    EXPECT_NO_THROW(dl::checkContent(dir)); // no lists: a folder put together by hand is taken as it is

    fs::create_directories(dir / ".bake");
    std::ofstream(dir / ".bake/manifest-pictures.txt") << "atlas/page-0.png\natlas/page-1.png\n";
    std::ofstream(dir / ".bake/manifest-sounds.txt") << "sounds/Button.mp3\n";
    std::ofstream(dir / "atlas/page-0.png") << "x";
    try {
        dl::checkContent(dir);
        FAIL() << "missing files not noticed";
    } catch (const dl::ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("2 files are missing"), std::string::npos) << message;
        EXPECT_NE(message.find("atlas/page-1.png"), std::string::npos) << message;
        EXPECT_NE(message.find("sounds/Button.mp3"), std::string::npos) << message;
        // page-0.png is listed too but exists, so the message must leave it out; the count of 2
        // spans both manifests.
        EXPECT_EQ(message.find("page-0"), std::string::npos) << message;
    }
    std::ofstream(dir / "atlas/page-1.png") << "x";
    fs::create_directories(dir / "sounds");
    std::ofstream(dir / "sounds/Button.mp3") << "x";
    EXPECT_NO_THROW(dl::checkContent(dir));
}

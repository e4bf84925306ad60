#pragma once
// Reading what the bake wrote into the test tree's assets: armatures by name and JSON files by path.
#include "engine/armature/ArmatureData.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace dl::test {

inline const std::filesystem::path kAssets = DL_ASSETS_DIR;

inline ArmatureData bakedArmature(const std::string& name) {
    std::ifstream in(kAssets / "CUI/Armature" / (name + ".ExportJson"));
    EXPECT_TRUE(in) << name << " is not baked";
    std::stringstream text;
    text << in.rdbuf();
    return parseArmature(text.str(), name);
}

inline nlohmann::json bakedJson(const std::filesystem::path& file) {
    std::ifstream in(kAssets / file);
    EXPECT_TRUE(in) << file << " is not baked";
    return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

} // namespace dl::test

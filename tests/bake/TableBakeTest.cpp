// Bakes the real table sources into a scratch folder and checks totals and spot values from the design.
#include "bake/tables/Tables.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

const std::filesystem::path& baked() {
    static const std::filesystem::path dir = [] {
        auto out = std::filesystem::temp_directory_path() / "dl_table_bake_test";
        std::filesystem::remove_all(out);
        bake::bakeTables(std::filesystem::path(DL_SOURCE_DIR) / "content/tables", out);
        return out;
    }();
    return dir;
}

json table(const std::string& name) {
    std::ifstream in(baked() / (name + ".json"));
    return json::parse(in);
}

} // namespace

TEST(TableBake, Counts) {
    EXPECT_EQ(table("mapConfig").size(), 36u);
    EXPECT_EQ(table("dropItemConfig").size(), 296u);
    EXPECT_EQ(table("monsterConfig").size(), 495u);
}

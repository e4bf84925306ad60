/*
 * Builds the folder in the constructor and deletes it in the destructor, so a font library reading
 * from it must be done with its files before the object goes.
 */
#pragma once
// A throw-away assets folder holding the two installed faces and a few font styles, for tests of text.
#include "engine/text/FontLibrary.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace dl::test {

// Tests rely on these numbers: title has size 40 and outline width 3, and plain has neither
// outline nor shadow.
inline const char* kTestStyles = R"({
  "title": {"face": "fonts/SmileySans-Oblique.ttf", "size": 40, "fill": [[255, 230, 150], [255, 170, 60]],
            "outline": {"color": [29, 20, 32], "width": 3}, "shadow": {"color": [29, 20, 32, 160], "offset": [0, -3]}},
  "body":  {"face": "fonts/wqy-microhei.ttc", "size": 20, "fill": [240, 232, 220]},
  "plain": {"face": "fonts/wqy-microhei.ttc", "size": 20, "fill": [255, 255, 255]}
})";

class FontAssets {
public:
    FontAssets() {
        static int counter = 0;
        // Process id and counter together keep folders apart, both between test programs running
        // at once and between objects in one program.
        dir_ = std::filesystem::temp_directory_path() /
               ("dl-fonts-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir_ / "fonts");
        std::filesystem::create_symlink("/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf",
                                        dir_ / "fonts/SmileySans-Oblique.ttf");
        std::filesystem::create_symlink("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                        dir_ / "fonts/wqy-microhei.ttc");
        // The temporary stream closes at the end of this statement, so the styles are complete on
        // disk when the constructor returns.
        std::ofstream(dir_ / "fonts/styles.json") << kTestStyles;
    }
    // remove_all deletes the links themselves and leaves the installed fonts alone.
    ~FontAssets() { std::filesystem::remove_all(dir_); }
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

} // namespace dl::test

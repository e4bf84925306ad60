#pragma once
// The window table: each window id's name, layout file, back-key flag, message buttons and texture format.
#include "data/RecordReader.h"

#include <optional>

namespace dl {

enum class PixelFormat { Auto, RGB5A1, RGBA4444 };

struct WindowRecord {
    int id = 0;
    std::string name;
    std::string jsonfile; // relative to the layout folder
    bool enableBack = false;
    std::vector<std::string> btns; // buttons whose clicks become bus messages
    std::optional<PixelFormat> format;
};

WindowRecord readWindow(const RecordReader& r);

} // namespace dl

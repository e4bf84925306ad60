// SVG drawing through librsvg, in this process. Sources are checked first for what the renderer would
// silently get wrong (CSS var(), feDropShadow, references that leave the folder or name a missing file).
#pragma once

#include "bake/Image.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct _RsvgHandle;

namespace dl::bake {

/// Throws a BakeError naming the line of the first construct the renderer would drop. Returns the files
/// the source refers to, so that a change in one of them redraws it.
std::vector<std::filesystem::path> checkSvgSource(const std::filesystem::path& file, const std::string& text);

/// The ids of the drawable elements directly under the root, in document order (a parts sheet's parts).
std::vector<std::string> topLevelIds(const std::filesystem::path& file, const std::string& text);

/// The same document with only the top-level element `id` left to draw (definitions and styles kept). Drawing
/// that whole is far faster than asking the renderer for one layer of the full sheet.
std::string isolateTopLevel(const std::filesystem::path& file, const std::string& text,
                            const std::string& id);

class SvgDocument {
public:
    explicit SvgDocument(const std::filesystem::path& file);
    /// A document held in memory; references resolve beside `file`, which names it in errors.
    SvgDocument(const std::string& text, const std::filesystem::path& file);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    Image render() const;

private:
    void measure();

    std::filesystem::path file_;
    ::_RsvgHandle* handle_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace dl::bake

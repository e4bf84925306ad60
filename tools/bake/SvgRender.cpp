/*
 * Checks, takes apart and draws SVG pictures with pugixml, librsvg and cairo. checkSvgSource,
 * topLevelIds and isolateTopLevel work on the text alone; the text isolateTopLevel returns can go
 * straight into the SvgDocument constructor that takes text. Both constructors load a handle and
 * then measure it, which fixes the pixel size that render draws at.
 */
#include "bake/SvgRender.h"

#include "bake/BakeError.h"
#include "bake/Files.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

namespace dl::bake {

namespace {

int lineOf(const std::string& text, size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

std::string place(const std::string& text, size_t offset) {
    return "line " + std::to_string(lineOf(text, offset));
}

// Reads whole 32-bit pixels, as cairo defines ARGB32 by value with alpha in the top byte, so the
// shifts hold for either byte order. Rows are stepped by the stride, which may be wider than the
// pixels. The surface stays the caller's to destroy.
Image fromSurface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            std::uint8_t* out = image.at(x, y);
            out[3] = static_cast<std::uint8_t>(a);
            if (a == 0) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            // Cairo keeps premultiplied colour; the files hold straight colour.
            const unsigned channels[3] = {(p >> 16) & 255, (p >> 8) & 255, p & 255};
            // Divides the alpha back out, with a / 2 added to round: a channel of 64 at alpha 128
            // gives (64 * 255 + 64) / 128 = 128. Alpha 0 was handled above and cannot reach the
            // division.
            for (int c = 0; c < 3; ++c) {
                out[c] = static_cast<std::uint8_t>(std::min(255u, (channels[c] * 255 + a / 2) / a));
            }
        }
    }
    return image;
}

// Frees the error after copying its message, so the caller must not use the pointer again.
std::string gerror(GError* error) {
    std::string text = error ? error->message : "unknown error";
    if (error) {
        g_error_free(error);
    }
    return text;
}

} // namespace

std::vector<fs::path> checkSvgSource(const fs::path& file, const std::string& text) {
    std::vector<fs::path> references;
    // The search runs over the raw text, so the word counts even inside an XML comment.
    if (auto at = text.find("feDropShadow"); at != std::string::npos) {
        throw BakeError(
            file, place(text, at),
            "feDropShadow is not drawn (the element vanishes); use feGaussianBlur, feOffset and feMerge");
    }
    if (auto at = text.find("var("); at != std::string::npos) {
        throw BakeError(file, place(text, at), "CSS var() is ignored by the renderer; write the value out");
    }
    // Group 1 is the file part of an href or url(). It cannot start with # and stops before one,
    // so "#glow" is no match and "parts.svg#glow" gives "parts.svg".
    static const std::regex reference(R"re((?:href\s*=\s*["']|url\(\s*["']?)([^"')#\s][^"')#]*))re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), reference); it != std::sregex_iterator();
         ++it) {
        const std::string target = (*it)[1].str();
        const size_t at = static_cast<size_t>(it->position(1));
        if (startsWith(target, "data:") || startsWith(target, "http:") || startsWith(target, "https:")) {
            continue;
        }
        if (startsWith(target, "../") || target.find("/../") != std::string::npos || target.front() == '/') {
            throw BakeError(file, place(text, at),
                            "reference \"" + target + "\" leaves the picture's folder and would not load");
        }
        std::error_code error;
        if (!fs::exists(file.parent_path() / target, error)) {
            throw BakeError(file, place(text, at), "reference to missing file \"" + target + "\"");
        }
        references.push_back(file.parent_path() / target);
    }
    // std::unique drops only neighbours that are equal, so the sort has to come first; it also
    // makes the order independent of where the references stand in the text.
    std::sort(references.begin(), references.end());
    references.erase(std::unique(references.begin(), references.end()), references.end());
    return references;
}

namespace {

void parseSvg(pugi::xml_document& doc, const fs::path& file, const std::string& text) {
    const auto parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        throw BakeError(file, place(text, static_cast<size_t>(parsed.offset)),
                        std::string("not well-formed XML: ") + parsed.description());
    }
}

// Definitions, styles and descriptive elements do not count as parts of the picture, so they get
// no id in topLevelIds and isolateTopLevel leaves them in place.
bool drawable(const pugi::xml_node& node) {
    const std::string tag = node.name();
    return node.type() == pugi::node_element && tag != "defs" && tag != "style" && tag != "metadata" &&
           tag != "title" && tag != "desc";
}

} // namespace

std::vector<std::string> topLevelIds(const fs::path& file, const std::string& text) {
    pugi::xml_document doc;
    parseSvg(doc, file, text);
    std::vector<std::string> ids;
    for (const auto& child : doc.document_element().children()) {
        if (const char* id = child.attribute("id").value(); drawable(child) && *id) {
            ids.emplace_back(id);
        }
    }
    return ids;
}

// Keeps the root's attributes and the shared definitions, so the chosen element keeps its size,
// place and gradients. An id that matches nothing leaves no drawable element at all.
std::string isolateTopLevel(const fs::path& file, const std::string& text, const std::string& id) {
    pugi::xml_document doc;
    parseSvg(doc, file, text);
    pugi::xml_node root = doc.document_element();
    for (pugi::xml_node child = root.first_child(); child;) {
        // Taken before the removal, after which the child can no longer lead to its sibling.
        const pugi::xml_node next = child.next_sibling();
        if (drawable(child) && id != child.attribute("id").value()) {
            root.remove_child(child);
        }
        child = next;
    }
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    return out.str();
}

SvgDocument::SvgDocument(const fs::path& file) : file_(file) {
    GError* error = nullptr;
    handle_ = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle_) {
        throw BakeError(file, "", "cannot be drawn: " + gerror(error));
    }
    measure();
}

SvgDocument::SvgDocument(const std::string& text, const fs::path& file) : file_(file) {
    GInputStream* stream =
        g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr);
    GFile* base = g_file_new_for_path(fs::absolute(file).c_str());
    GError* error = nullptr;
    handle_ = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(base);
    g_object_unref(stream);
    if (!handle_) {
        throw BakeError(file, "", "cannot be drawn: " + gerror(error));
    }
    measure();
}

void SvgDocument::measure() {
    // Set before measuring, since sizes in inches or millimetres depend on it: 1in becomes 96
    // pixels.
    rsvg_handle_set_dpi(handle_, 96.0);
    double w = 0, h = 0;
    // Fails when width and height give no fixed pixel size, such as percentages. The viewBox then
    // decides: "0 0 24 24" gives 24 by 24.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_, &w, &h)) {
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle_, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                             &viewBox);
        if (!hasViewBox) {
            throw BakeError(file_, "svg", "has neither a size in pixels nor a viewBox");
        }
        w = viewBox.width;
        h = viewBox.height;
    }
    // At least one pixel a side, so a height of 0.3 does not round to an empty picture.
    width_ = std::max(1, static_cast<int>(std::lround(w)));
    height_ = std::max(1, static_cast<int>(std::lround(h)));
}

SvgDocument::~SvgDocument() {
    if (handle_) {
        g_object_unref(handle_);
    }
}

Image SvgDocument::render() const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    GError* error = nullptr;
    const bool ok = rsvg_handle_render_document(handle_, cr, &viewport, &error);
    cairo_destroy(cr);
    // Copies the pixels out before the surface goes. A failed drawing is reported only after both
    // cairo objects are released, so the throw leaks neither.
    Image image = fromSurface(surface);
    cairo_surface_destroy(surface);
    if (!ok) {
        throw BakeError(file_, "", "cannot be drawn: " + gerror(error));
    }
    return image;
}

} // namespace dl::bake

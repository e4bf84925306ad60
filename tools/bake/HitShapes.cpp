/*
 * Traces the shapes a figure can be hit in from its own pictures, one body outline and one head
 * circle for each numbered frame event. For each event the armature is posed, its parts are
 * painted with cairo onto a canvas just large enough, and only the alpha is kept as a mask. The
 * outline comes from rays cast over the whole mask, the circle from the area of a second mask
 * holding the head's parts alone. Masks are in pixels with y down, so results are turned back into
 * armature space, y up, with the canvas bounds that the drawing step hands out.
 */
#include "bake/HitShapes.h"

#include "bake/BakeError.h"

#include "bake/Posing.h"

#include <cairo.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>

namespace dl::bake {

namespace {

// About a quarter of full opacity, so faint edges and glows do not widen the shapes.
constexpr std::uint8_t kSolid = 64; // alpha from which a pixel counts as part of the body

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Converts straight RGBA to cairo's format: one native 32-bit word a pixel, alpha on top, colours
// premultiplied. Red 200 at alpha 128 is stored as 200 * 128 / 255 = 100.
Surface toSurface(const Image& image) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height),
                    cairo_surface_destroy);
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.at(x, y);
            const std::uint32_t a = p[3];
            row[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
        }
    }
    // Cairo has to be told of pixels written behind its back, just as it is flushed before they
    // are touched.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Poses and paints parts, converting each picture once and reusing it over all entries. It refers
// to the pictures, which must outlive it.
class Tracer {
public:
    explicit Tracer(BakedPictures& pictures) : pictures_(pictures) {}

    std::vector<PosedPart> pose(const ArmatureData& armature, const MovementData* movement, double frame) {
        return poseParts(armature, movement, frame, [this](const std::string& picture) {
            const Image& image = pictures_.get(picture);
            return glm::vec2(image.width, image.height);
        });
    }

    // Alpha of the given parts drawn on a canvas covering their bounds; `low` is the canvas' armature-space
    // bottom left, one pixel a unit.
    Image draw(const std::vector<PosedPart>& parts, glm::vec2& low, glm::vec2& high) {
        std::tie(low, high) = partBounds(parts);
        // Whole numbers keep one pixel to one unit, and the margin of two leaves room for soft
        // edges. Bounds from -10.3 to 20.2 become -13 to 23, a canvas 36 wide.
        low = glm::floor(low) - 2.0f;
        high = glm::ceil(high) + 2.0f;
        const int w = std::max(1, static_cast<int>(high.x - low.x));
        const int h = std::max(1, static_cast<int>(high.y - low.y));
        Surface canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
        cairo_t* cr = cairo_create(canvas.get());
        for (const auto& part : parts) {
            // Armature space to canvas pixels (y down), after the picture's own transform.
            const glm::mat3 toCanvas(glm::vec3(1, 0, 0), glm::vec3(0, -1, 0), glm::vec3(-low.x, high.y, 1));
            const glm::mat3 m = toCanvas * part.transform;
            cairo_matrix_t matrix;
            // glm indexes column first, and cairo takes xx, yx, xy, yy, x0, y0, so the columns go
            // in one after another.
            cairo_matrix_init(&matrix, m[0][0], m[0][1], m[1][0], m[1][1], m[2][0], m[2][1]);
            cairo_set_matrix(cr, &matrix);
            // Set after the matrix, because cairo fixes a source's position by the matrix in force
            // at this call. Parts are painted in list order, later ones on top.
            cairo_set_source_surface(cr, surface(part.picture), 0, 0);
            cairo_paint_with_alpha(cr, part.opacity);
        }
        cairo_destroy(cr);
        cairo_surface_flush(canvas.get());
        Image alpha(w, h);
        const unsigned char* data = cairo_image_surface_get_data(canvas.get());
        const int stride = cairo_image_surface_get_stride(canvas.get());
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < w; ++x) {
                // Only alpha is copied, which is all the tracing reads.
                alpha.at(x, y)[3] = static_cast<std::uint8_t>(row[x] >> 24);
            }
        }
        return alpha;
    }

private:
    cairo_surface_t* surface(const std::string& picture) {
        auto it = surfaces_.find(picture);
        if (it == surfaces_.end()) {
            // The surface is owned by the map, so the raw pointer handed out lasts as long as the
            // tracer.
            it = surfaces_.emplace(picture, toSurface(pictures_.get(picture))).first;
        }
        return it->second.get();
    }

    BakedPictures& pictures_;
    std::map<std::string, Surface> surfaces_;
};

// Mean position of the solid pixels, taken at their centres, hence the 0.5. With none solid, `any`
// is false and the middle of the mask is returned.
glm::vec2 centroid(const Image& mask, bool& any) {
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (mask.at(x, y)[3] >= kSolid) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    }
    any = n > 0;
    return any ? glm::vec2(sx / n, sy / n) : glm::vec2(mask.width / 2.0f, mask.height / 2.0f);
}

// The farthest solid pixel along each of kBodyPoints rays from the centroid, starting straight up, clockwise.
std::vector<glm::vec2> outline(const Image& mask, glm::vec2 low, glm::vec2 high) {
    bool any = false;
    const glm::vec2 centre = centroid(mask, any);
    // The diagonal is at least as long as any ray that stays inside the mask.
    const float reach = glm::length(glm::vec2(mask.width, mask.height));
    std::vector<glm::vec2> points;
    for (int i = 0; i < kBodyPoints; ++i) {
        const double angle = 2 * std::numbers::pi * i / kBodyPoints;
        const glm::vec2 direction(std::sin(angle), -std::cos(angle)); // pixels, y down
        glm::vec2 far = centre;
        // Goes on past gaps instead of stopping at the first clear pixel, so an arm held away from
        // the body still counts. A ray that meets nothing solid leaves its point at the centre.
        for (float t = 0; t < reach; t += 0.5f) {
            const glm::vec2 p = centre + direction * t;
            const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
            if (x < 0 || y < 0 || x >= mask.width || y >= mask.height) {
                break;
            }
            if (mask.at(x, y)[3] >= kSolid) {
                far = p;
            }
        }
        // Back to armature space: with low.x = -13 and high.y = 40, pixel (20, 5) becomes (7, 35).
        points.emplace_back(std::round(low.x + far.x), std::round(high.y - far.y));
    }
    return points;
}

} // namespace

TracedShapes traceHitShapes(const ArmatureData& armature, BakedPictures& pictures,
                            const std::string& headBone, const std::filesystem::path& file) {
    // Entry k is the pose at the first event named "k", movements in file order.
    std::map<int, std::pair<const MovementData*, int>> entries;
    for (const auto& movement : armature.movements) {
        for (const auto& event : movement.events) {
            const auto& name = event.name;
            if (!name.empty() &&
                std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c) != 0; }) &&
                name.size() < 4) {
                // Under four digits the conversion cannot overflow. The first event with a number
                // wins, and "07" counts as 7. The pointer refers into `armature`, which outlives
                // the map.
                entries.try_emplace(std::stoi(name), &movement, event.frame);
            }
        }
    }
    if (entries.empty()) {
        throw BakeError(file, "hitShapes",
                        "the armature has no numbered frame events (\"1\", \"2\", ...) to trace");
    }
    // A gap would shift the later shapes, as they are appended without their number.
    for (int k = 1; k <= entries.rbegin()->first; ++k) {
        if (!entries.contains(k)) {
            throw BakeError(file, "hitShapes",
                            "no frame event \"" + std::to_string(k) + "\" (events number 1 to N)");
        }
    }
    const int head = armature.boneIndex(headBone);
    if (head < 0) {
        throw BakeError(file, "hitShapes.headBone", "no bone \"" + headBone + "\"");
    }
    // The head is the head bone and everything hanging from it (jaw, hair, hat).
    std::vector<bool> inHead(armature.bones.size(), false);
    // One pass suffices only while parents stand before their children in the bone list, since a
    // parent's flag is read as it is at that moment.
    for (size_t i = 0; i < armature.bones.size(); ++i) {
        const int parent = armature.bones[i].parent;
        inHead[i] = static_cast<int>(i) == head || (parent >= 0 && inHead[static_cast<size_t>(parent)]);
    }
    Tracer tracer(pictures);
    TracedShapes shapes;
    for (const auto& [k, at] : entries) {
        const auto parts = tracer.pose(armature, at.first, at.second);
        glm::vec2 low, high;
        const Image body = tracer.draw(parts, low, high);
        // Must come before the head is drawn, because that overwrites `low` and `high`.
        shapes.body.push_back(outline(body, low, high));

        std::vector<PosedPart> headParts;
        for (const auto& part : parts) {
            if (inHead[part.bone]) {
                headParts.push_back(part);
            }
        }
        if (headParts.empty()) {
            shapes.head.push_back({}); // no head to hit in this pose (knocked off, hidden): no headshot
            continue;
        }
        const Image headMask = tracer.draw(headParts, low, high);
        bool any = false;
        const glm::vec2 centre = centroid(headMask, any);
        size_t solid = 0;
        // Starts at the first alpha byte and steps from pixel to pixel.
        for (size_t i = 3; i < headMask.pixels.size(); i += 4) {
            solid += headMask.pixels[i] >= kSolid;
        }
        // A circle of the head's area: neither the jaw's corners nor the hair's wisps.
        shapes.head.push_back({glm::vec2(std::round(low.x + centre.x), std::round(high.y - centre.y)),
                               std::round(std::sqrt(solid / std::numbers::pi))});
    }
    return shapes;
}

} // namespace dl::bake

/*
 * Reads a particle property list into a ParticleConfig, throwing on the first value it cannot
 * accept. parseParticleConfig() loads the XML, and Dict indexes the top dict by key, then converts
 * each value only when it is asked for. Keys that are never asked for therefore pass without
 * complaint, and absent ones keep their defaults. The order of reads matters where one default is
 * worked out from an earlier value, as with the rate and the end colour.
 */
#include "engine/particle/ParticleConfig.h"

#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace dl {

namespace {

/// The top dict of a property list, its values read as numbers, texts or lists of numbers on demand.
class Dict {
public:
    // Pairs each key element with the sibling after it. The stored nodes are handles into the
    // document and file_ is a reference, so both must outlive the Dict. A key given twice keeps
    // its last value.
    Dict(pugi::xml_node dict, const std::string& file) : file_(file) {
        for (pugi::xml_node n = dict.first_child(); n; n = n.next_sibling()) {
            if (std::strcmp(n.name(), "key") != 0)
                continue;
            pugi::xml_node value = n.next_sibling();
            if (!value)
                fail(n.text().as_string(), "has no value");
            values_[n.text().as_string()] = value;
            // Steps onto the value, so that the loop's own advance lands on the next key.
            n = value;
        }
    }

    [[noreturn]] void fail(std::string_view key, std::string_view what) const {
        throw std::runtime_error(fmt::format("{}: key '{}': {}", file_, key, what));
    }

    float number(const char* key, float fallback) const {
        auto it = values_.find(key);
        return it == values_.end() ? fallback : toNumber(key, it->second);
    }
    // Reads "speed" together with "speedSpread", for example; each half falls back on its own, so
    // a file may give a spread and keep the default value.
    Varied varied(const char* key, Varied fallback) const {
        std::string spread = std::string(key) + "Spread";
        return {number(key, fallback.value), number(spread.c_str(), fallback.variance)};
    }
    std::string text(const char* key, std::string fallback) const {
        auto it = values_.find(key);
        if (it == values_.end())
            return fallback;
        if (std::strcmp(it->second.name(), "string") != 0)
            fail(key, "is not a string");
        return it->second.text().as_string();
    }
    /// A colour: an array of four numbers 0-255.
    void color(const char* key, float (&out)[4]) const {
        auto it = values_.find(key);
        if (it == values_.end())
            return;
        if (std::strcmp(it->second.name(), "array") != 0)
            fail(key, "is not an array of r, g, b, a");
        std::vector<float> parts;
        for (pugi::xml_node n : it->second.children())
            parts.push_back(toNumber(key, n));
        if (parts.size() != 4)
            fail(key, "must hold four numbers: r, g, b, a");
        for (int i = 0; i < 4; ++i) {
            if (parts[i] < 0 || parts[i] > 255)
                fail(key, "has a component outside 0-255");
            out[i] = parts[i];
        }
    }
    template <typename E>
    E choice(const char* key, E fallback, std::initializer_list<std::pair<const char*, E>> options) const {
        // Tested first so that only a key that is present can fail; a present but empty text is an
        // error rather than the fallback.
        if (!values_.contains(key))
            return fallback;
        std::string got = text(key, "");
        for (auto [name, value] : options)
            if (got == name)
                return value;
        fail(key, fmt::format("'{}' is not one of the choices", got));
    }

private:
    float toNumber(std::string_view key, pugi::xml_node n) const {
        std::string_view kind = n.name();
        if (kind != "real" && kind != "integer")
            fail(key, "is not a number");
        std::string text = n.text().as_string();
        char* end = nullptr;
        double v = std::strtod(text.c_str(), &end);
        // Rejects trailing characters, as in "12px", and the "inf" and "nan" that strtod accepts.
        // Empty text needs its own test, because there the end pointer already stands on the
        // terminator.
        if (text.empty() || *end != '\0' || !std::isfinite(v))
            fail(key, fmt::format("'{}' is not a number", text));
        return static_cast<float>(v);
    }

    const std::string& file_;
    std::map<std::string, pugi::xml_node, std::less<>> values_;
};

} // namespace

ParticleConfig parseParticleConfig(std::string_view text, const std::string& file) {
    pugi::xml_document doc;
    // load_buffer() parses a copy, so the text need not outlive the call; the document must live
    // until the last read from the Dict.
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed)
        throw std::runtime_error(fmt::format("{}: is not a readable property list: {} at byte {}", file,
                                             parsed.description(), parsed.offset));
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict)
        throw std::runtime_error(fmt::format("{}: holds no <plist><dict>", file));
    Dict d(dict, file);
    ParticleConfig c;
    c.picture = d.text("picture", "");
    // An empty picture name is treated like an absent one.
    if (c.picture.empty())
        d.fail("picture", "is missing: every emitter names its picture");
    c.mode = d.choice("mode", c.mode,
                      {{"gravity", ParticleConfig::Mode::Gravity}, {"radial", ParticleConfig::Mode::Radial}});
    c.positions = d.choice(
        "positions", c.positions,
        {{"free", ParticleConfig::Positions::Free}, {"relative", ParticleConfig::Positions::Relative}});
    c.additive = d.choice("blend", false, {{"normal", false}, {"additive", true}});
    const float limit = d.number("limit", 100);
    if (limit < 1 || limit > 10000)
        d.fail("limit", "must be 1 to 10000");
    // Drops any fraction, so 50.7 becomes 50; the check above keeps the result at 1 or more.
    c.limit = static_cast<int>(limit);
    c.duration = d.number("duration", -1);
    c.life = d.varied("life", c.life);
    // Checked before the rate, whose default divides by it. Only the middle value is tested, so a
    // wide spread can still draw a life below zero, which the emitter raises to a small minimum.
    if (c.life.value <= 0)
        d.fail("life", "must be above 0");
    // The default rate just keeps the pool full: a limit of 200 and a life of 4 seconds give 50
    // particles a second.
    c.rate = d.number("rate", c.limit / c.life.value);
    if (c.rate < 0)
        d.fail("rate", "must not be negative");
    c.area = {d.number("areaX", 0), d.number("areaY", 0)};
    c.direction = d.varied("direction", c.direction);
    c.size = d.varied("size", c.size);
    c.endSize = d.varied("endSize", c.endSize);
    c.spin = d.varied("spin", c.spin);
    c.endSpin = d.varied("endSpin", c.endSpin);
    d.color("color", c.color.value);
    d.color("colorSpread", c.color.variance);
    // The end colour starts as a copy of the start colour, so a file without "endColor" does not
    // fade; this must stay between the two reads. The spread is not copied, so "colorSpread" alone
    // makes particles drift back to the plain colour.
    std::copy(std::begin(c.color.value), std::end(c.color.value), c.endColor.value);
    d.color("endColor", c.endColor.value);
    d.color("endColorSpread", c.endColor.variance);
    c.gravity = {d.number("gravityX", 0), d.number("gravityY", 0)};
    c.speed = d.varied("speed", c.speed);
    c.radialPull = d.varied("radialPull", c.radialPull);
    c.sidePull = d.varied("sidePull", c.sidePull);
    c.radius = d.varied("radius", c.radius);
    c.endRadius = d.varied("endRadius", c.endRadius);
    c.orbit = d.varied("orbit", c.orbit);
    return c;
}

} // namespace dl

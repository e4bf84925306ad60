/*
 * Turns a font file's character map into one flag per code point, and converts between UTF-8 and
 * code points. The FontFace constructor does all the reading at once: it settles on a face, finds
 * its `cmap` table, ranks the subtables there and walks the best one, fetching numbers through a
 * bounds-checked big-endian reader. Afterwards only the flags remain, so a lookup never goes back
 * to the file.
 */
#include "bake/FontFace.h"

#include "bake/BakeError.h"
#include "bake/Files.h"

#include <cstdint>

namespace dl::bake {

namespace {

// Offsets are absolute in the file, and a read past the end throws. It keeps references, so the
// path and the bytes must outlive it.
class Reader {
public:
    Reader(const std::filesystem::path& file, const std::string& bytes) : file_(file), bytes_(bytes) {}

    std::uint32_t u16(size_t at) const { return (byte(at) << 8) | byte(at + 1); }
    std::uint32_t u32(size_t at) const { return (u16(at) << 16) | u16(at + 2); }

private:
    std::uint32_t byte(size_t at) const {
        if (at >= bytes_.size()) {
            throw BakeError(file_, "", "truncated font file");
        }
        return static_cast<unsigned char>(bytes_[at]);
    }

    const std::filesystem::path& file_;
    const std::string& bytes_;
};

} // namespace

FontFace::FontFace(const std::filesystem::path& file) : covered_(0x110000, false) {
    const std::string bytes = readFile(file);
    const Reader read(file, bytes);
    size_t font = 0;
    // A collection lists the offsets of its faces from byte 12 on, and the first is taken. A plain
    // font starts at 0.
    if (bytes.compare(0, 4, "ttcf") == 0) {
        font = read.u32(12);
    }
    size_t cmap = 0;
    for (size_t i = 0, n = read.u16(font + 4); i < n; ++i) {
        const size_t record = font + 12 + i * 16;
        if (bytes.compare(record, 4, "cmap") == 0) {
            // Table offsets count from the start of the file, even inside a collection, so `font`
            // is not added.
            cmap = read.u32(record + 8);
        }
    }
    if (cmap == 0) {
        throw BakeError(file, "", "font has no character map");
    }
    size_t best = 0;
    int bestRank = 0;
    for (size_t i = 0, n = read.u16(cmap + 2); i < n; ++i) {
        const size_t record = cmap + 4 + i * 8;
        const std::uint32_t platform = read.u16(record);
        const std::uint32_t encoding = read.u16(record + 2);
        const size_t table = cmap + read.u32(record + 4);
        const std::uint32_t format = read.u16(table);
        const int rank =
            format == 12 ? 2 : (format == 4 && (platform == 0 || (platform == 3 && encoding == 1)));
        // Format 12 beats format 4 because it reaches past U+FFFF. Rank 0 is unusable, and among
        // equals the first stays.
        if (rank > bestRank) {
            best = table;
            bestRank = rank;
        }
    }
    if (bestRank == 0) {
        throw BakeError(file, "cmap", "no Unicode character map");
    }
    if (read.u16(best) == 12) {
        for (size_t g = 0, n = read.u32(best + 12); g < n; ++g) {
            const size_t group = best + 16 + g * 12;
            // Both ends are inclusive. The size test also ends a group that runs to 0xFFFFFFFF,
            // where `c` would wrap round.
            for (std::uint32_t c = read.u32(group); c <= read.u32(group + 4) && c < covered_.size(); ++c) {
                covered_[c] = true;
            }
        }
        return;
    }
    // Format 4 stores twice the segment count, and two spare bytes follow the ends. With 3
    // segments the ends lie at 14, starts at 22, deltas at 28 and range offsets at 34.
    const size_t segments = read.u16(best + 6) / 2;
    const size_t ends = best + 14;
    const size_t starts = ends + segments * 2 + 2;
    const size_t deltas = starts + segments * 2;
    const size_t rangeOffsets = deltas + segments * 2;
    for (size_t s = 0; s < segments; ++s) {
        const std::uint32_t start = read.u16(starts + s * 2);
        const std::uint32_t end = read.u16(ends + s * 2);
        const std::uint32_t delta = read.u16(deltas + s * 2);
        const std::uint32_t rangeOffset = read.u16(rangeOffsets + s * 2);
        for (std::uint32_t c = start; c <= end && c != 0xFFFF; ++c) {
            std::uint32_t glyph = 0;
            if (rangeOffset == 0) {
                // The sum wraps at 16 bits, so a delta can act as negative: 0x20 with 0xFFE3 gives
                // glyph 3.
                glyph = (c + delta) & 0xFFFF;
            } else {
                // The offset counts from its own slot in the array. Glyph 0 means missing, so the
                // delta must not be added to it.
                glyph = read.u16(rangeOffsets + s * 2 + rangeOffset + (c - start) * 2);
                glyph = glyph == 0 ? 0 : (glyph + delta) & 0xFFFF;
            }
            covered_[c] = glyph != 0;
        }
    }
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        // A bad lead byte or a sequence cut off by the end skips one byte only, so decoding
        // resumes at the very next one.
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: E4 B8 AD starts as 4, becomes 0x138 and ends as
        // 0x4E2D.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        }
        out.push_back(c);
        i += static_cast<size_t>(length);
    }
    return out;
}

// The shortest form is chosen by range: 0xE9 becomes C3 A9.
std::string encodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace dl::bake

#pragma once
// The baked content is checked once at start against the lists the baker leaves beside it, so that a missing
// file stops the game with one clear message naming it, instead of a blank picture or a silent button later.
// A content folder without those lists (one put together by hand, as tests do) is taken as it is.
#include <filesystem>
#include <stdexcept>

namespace dl {

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws ContentError naming the missing files of `assets`.
void checkContent(const std::filesystem::path& assets);

} // namespace dl

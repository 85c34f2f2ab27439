#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/engine/core/Image.h"

namespace services {

/// Blocky capital letters, 5 x 7 cells each, drawn straight into an image: the splash card
/// and toasts need no font file and look the same everywhere. Lower case is drawn as
/// capitals; a character without a glyph is drawn as "?".
class BlockFont {
  public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    static constexpr int kAdvance = 6;  // cells from one character to the next

    /// Width of `text` in cells (no gap after the last character); 0 for empty text.
    static int measure(std::string_view text);
    /// True when cell (`column`, `row`) of the glyph for `c` is filled; row 0 is the top.
    static bool filled(char c, int column, int row);
    /// Draws `text` into `image` with its top-left corner at pixel (`x`, `y`) (rows counted
    /// from the top), each cell `scale` pixels square, in straight RGBA; clipped to the image.
    static void draw(engine::Image& image, std::string_view text, int x, int y, int scale,
                     std::array<std::uint8_t, 4> rgba);
};

}  // namespace services

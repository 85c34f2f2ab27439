#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Image.h"
#include "platform/engine/core/Overlays.h"

namespace engine {

/// A TrueType font rasterised on demand into one glyph atlas picture (white, coverage in
/// alpha). Glyphs are cached per pixel size, so text drawn at the canvas scale stays sharp.
class Font {
  public:
    struct Glyph {
        glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // atlas uv of the bitmap's top-left and bottom-right
        glm::vec2 offset{
            0.0f};  // bitmap's top-left relative to the pen on the baseline, pixels, +y up
        glm::vec2 size{0.0f};  // bitmap size in pixels (0 for blanks)
        float advance = 0.0f;  // pen advance in pixels
    };
    struct Metrics {
        float ascent = 0.0f;   // pixels above the baseline
        float descent = 0.0f;  // pixels below the baseline (negative)
        float lineGap = 0.0f;
        float lineHeight() const { return ascent - descent + lineGap; }
    };

    /// The regular or bold UI font (DejaVu Sans), loaded once; nullptr when the file is missing
    /// (logged once).
    static std::shared_ptr<Font> ui(bool bold);
    /// Loads a TrueType file; nullptr (logged) when it cannot be read or parsed.
    static std::shared_ptr<Font> load(const std::string& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The glyph of `codepoint` at `pixelSize` (em height in pixels), rasterised on first use.
    Glyph glyph(std::uint32_t codepoint, int pixelSize);
    /// Pen advance of `codepoint` in pixels, without rasterising it.
    float advance(std::uint32_t codepoint, int pixelSize) const;
    float kerning(std::uint32_t left, std::uint32_t right, int pixelSize) const;
    Metrics metrics(int pixelSize) const;

    /// Width in pixels of one line of UTF-8 text at `pixelSize`.
    float measureLine(std::string_view utf8, int pixelSize) const;
    /// Appends one batch drawing a line of UTF-8 text in screen pixels (+y up), the pen
    /// starting at `pen` on the baseline: how overlays that are not UI objects write text.
    void drawLine(DrawList2D& out, std::string_view utf8, glm::vec2 pen, int pixelSize,
                  const glm::vec4& color);
    /// As drawLine, but paints the line straight into `target` (rows top to bottom, pen in
    /// its pixels with +y up like a screen's), blending `color` by the glyphs' coverage: for
    /// pictures made before any renderer runs. Glyphs land on whole pixels.
    void paintLine(Image& target, std::string_view utf8, glm::vec2 pen, int pixelSize,
                   const glm::vec4& color);

    /// Code points of UTF-8 text; a broken sequence reads as U+FFFD and decoding goes on.
    static std::vector<std::uint32_t> decodeUtf8(std::string_view text);
    /// The atlas; its pixels change (and its version goes up) as glyphs are added.
    std::shared_ptr<const Image> atlas() const { return atlas_; }
    /// Goes up whenever the atlas was cleared to make room; glyph uvs from before are stale.
    std::uint64_t generation() const { return generation_; }

    static constexpr int kAtlasSize = 1024;

  private:
    Font() = default;
    void clearAtlas();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<unsigned char> data_;
    std::shared_ptr<Image> atlas_;
    std::map<std::pair<std::uint32_t, int>, Glyph> glyphs_;
    int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
    std::uint64_t generation_ = 1;
};

}  // namespace engine

/*
 * Lays out a string in a rectangle and emits a textured quad for each glyph that has a size. The
 * text is decoded to code points, broken into lines and measured at a whole pixel size, then
 * placed and scaled back to canvas units. The preferred size queries share the breaking and
 * measuring but place no glyphs. populateMesh keeps its last quads and rebuilds them only when the
 * layout key or the text differs.
 */
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {

namespace {

using Line = std::vector<std::uint32_t>;

// Kerning counts between neighbours only. populateMesh moves its pen by the same sums, so centred
// and right-aligned lines end where this width says.
float measure(const Font& font, const Line& line, int px) {
    float w = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        w += font.advance(line[i], px);
        if (i + 1 < line.size()) w += font.kerning(line[i], line[i + 1], px);
    }
    return w;
}

// Breaks at '\n' and, when wrapping, greedily between words; a word longer than the line
// keeps a line of its own.
std::vector<Line> breakLines(const Font& font, const std::vector<std::uint32_t>& text, int px,
                             bool wrap, float maxWidth) {
    std::vector<Line> lines;
    Line paragraph;
    auto flushParagraph = [&] {
        if (!wrap) {
            lines.push_back(paragraph);
            paragraph.clear();
            return;
        }
        // Repeated spaces give empty words here; joining the words with one space each restores
        // the original spacing within a line.
        std::vector<Line> words(1);
        for (auto cp : paragraph) {
            if (cp == ' ')
                words.emplace_back();
            else
                words.back().push_back(cp);
        }
        Line current;
        bool started = false;
        for (auto& word : words) {
            Line candidate = current;
            if (started) candidate.push_back(' ');
            candidate.insert(candidate.end(), word.begin(), word.end());
            // The whole candidate is measured, so kerning across the space counts. The first word
            // is taken whatever its width, and the small slack keeps a line that just fits from
            // breaking on float error.
            if (!started || measure(font, candidate, px) <= maxWidth + 0.01f) {
                current = std::move(candidate);
            } else {
                lines.push_back(current);
                current = word;
            }
            started = true;
        }
        lines.push_back(current);
        paragraph.clear();
    };
    for (auto cp : text) {
        if (cp == '\n')
            flushParagraph();
        else if (cp != '\r')
            paragraph.push_back(cp);
    }
    // The last paragraph has no line break after it. This call also means that an empty text gives
    // one empty line.
    flushParagraph();
    return lines;
}

struct Shaped {
    std::vector<Line> lines;
    std::vector<float> widths;  // pixels at the layout size
    float widest = 0.0f;
    bool fits = true;
};

Shaped shape(const Font& font, const std::vector<std::uint32_t>& cps, int px, float unitsPerPixel,
             bool wrap, glm::vec2 box, float lineSpacing) {
    Shaped s;
    // Breaking works in pixels: a box 200 units wide at 0.5 units per pixel allows 400 pixels.
    s.lines = breakLines(font, cps, px, wrap, box.x / unitsPerPixel);
    for (auto& l : s.lines) {
        s.widths.push_back(measure(font, l, px));
        s.widest = std::max(s.widest, s.widths.back());
    }
    auto m = font.metrics(px);
    // Steps count between baselines, plus one ascent-to-descent span: 3 lines with a step of 20
    // and a span of 18 need 2 * 20 + 18 = 58.
    float height = (static_cast<float>(s.lines.size()) - 1.0f) * m.lineHeight() * lineSpacing +
                   (m.ascent - m.descent);
    // Width is tested only when wrapping, where a single long word can still stick out.
    s.fits = height * unitsPerPixel <= box.y + 0.01f &&
             (!wrap || s.widest * unitsPerPixel <= box.x + 0.01f);
    return s;
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2));
}
std::uint64_t bits(float f) {
    std::uint32_t u;
    static_assert(sizeof u == sizeof f);
    std::memcpy(&u, &f, sizeof u);
    return u;
}

}  // namespace

float Text::preferredWidth() const {
    auto font = Font::ui(bold);
    if (!font || fontSize <= 0) return 0.0f;
    auto cps = Font::decodeUtf8(text);
    // At one unit per pixel the measured pixels are canvas units already.
    Shaped s = shape(*font, cps, fontSize, 1.0f, false, glm::vec2(1e9f), lineSpacing);
    return s.widest;
}

float Text::preferredHeight(float wrapWidth) const {
    auto font = Font::ui(bold);
    if (!font || fontSize <= 0) return 0.0f;
    auto cps = Font::decodeUtf8(text);
    bool wrap = wrapWidth > 0.0f;
    Shaped s = shape(*font, cps, fontSize, 1.0f, wrap, glm::vec2(wrap ? wrapWidth : 1e9f, 1e9f),
                     lineSpacing);
    auto m = font->metrics(fontSize);
    return (static_cast<float>(s.lines.size()) - 1.0f) * m.lineHeight() * lineSpacing +
           (m.ascent - m.descent);
}

void Text::populateMesh(UiMesh& mesh, const MeshContext& context) const {
    auto font = Font::ui(bold);
    if (!font || text.empty()) return;
    UiRect r = rectTransform().rect();
    bool wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    float ppu = context.pixelsPerUnit > 0.0f ? context.pixelsPerUnit : 1.0f;
    auto pixelsFor = [&](int size) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * ppu)));
    };

    // The colour is not part of the key, as it is applied when the cached quads go into the mesh.
    // The font generation is, since cached texture coordinates hold only for the atlas they came
    // from.
    auto layoutKey = [&] {
        std::uint64_t k = std::hash<std::string>{}(text);
        for (std::uint64_t v :
             {static_cast<std::uint64_t>(fontSize), bits(ppu), bits(r.x), bits(r.y), bits(r.width),
              bits(r.height), static_cast<std::uint64_t>(alignment),
              static_cast<std::uint64_t>(wrap), static_cast<std::uint64_t>(verticalOverflow),
              static_cast<std::uint64_t>(bold), bits(lineSpacing),
              static_cast<std::uint64_t>(bestFit), static_cast<std::uint64_t>(bestFitMinSize),
              static_cast<std::uint64_t>(bestFitMaxSize), font->generation()})
            k = mix(k, v);
        return k;
    };
    std::uint64_t key = layoutKey();
    // The text is compared as well, because two strings can share a hash.
    if (key != cacheKey_ || cacheText_ != text) {
        auto cps = Font::decodeUtf8(text);
        int size = std::max(fontSize, 1);
        if (bestFit) {
            // Largest size that fits, found by bisection on the measured layout.
            int lo = std::max(1, std::min(bestFitMinSize, bestFitMaxSize)),
                hi = std::max(bestFitMinSize, bestFitMaxSize);
            // If nothing fits, the smallest size stays. With 10..40 and 22 as the largest fit, the
            // tries are 25, 17, 21, 23 and 22.
            size = lo;
            while (lo <= hi) {
                int mid = (lo + hi) / 2;
                int px = pixelsFor(mid);
                if (shape(*font, cps, px, static_cast<float>(mid) / static_cast<float>(px), wrap,
                          r.size(), lineSpacing)
                        .fits) {
                    size = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Read before glyphs are requested, as rasterising one can clear the atlas and spoil
            // coordinates already stored. A changed generation leads to a second pass, which is
            // the last.
            std::uint64_t generation = font->generation();
            int px = pixelsFor(size);
            // Takes up the rounding to whole pixels: size 14 at 1.2 pixels per unit is laid out at
            // 17 pixels, and u = 14 / 17 brings it back to 14 units.
            float u =
                static_cast<float>(size) / static_cast<float>(px);  // canvas units per glyph pixel
            Shaped s = shape(*font, cps, px, u, wrap, r.size(), lineSpacing);
            auto m = font->metrics(px);
            float lineHeight = m.lineHeight() * lineSpacing;
            std::size_t count = s.lines.size();
            // Lines at zero or negative spacing overlap the first, so they all fit.
            if (verticalOverflow == VerticalOverflow::Truncate && count > 1 && lineHeight > 0.0f) {
                // What is left below the first line, which is kept even if it is too tall itself.
                // With 100 pixels, a span of 20 and a step of 20, room is 80 and allows 4 more
                // lines, 5 in all.
                float room = r.height / u - (m.ascent - m.descent);
                std::size_t more =
                    room > 0.0f ? static_cast<std::size_t>(std::floor(room / lineHeight + 1e-4f))
                                : 0;
                count = std::min(count, more + 1);
            }
            float block = (static_cast<float>(count) - 1.0f) * lineHeight + (m.ascent - m.descent);
            int a = static_cast<int>(alignment);
            // Relies on the order of Alignment, three rows of three columns: MiddleRight is 5, so
            // column 2 and row 1.
            int column = a % 3, row = a / 3;
            // Here y grows upwards, so a block resting on the bottom edge has its top one block
            // height above r.y.
            float top = r.y / u + r.height / u;  // in glyph pixels
            if (row == 1) top = (r.y + r.height * 0.5f) / u + block * 0.5f;
            if (row == 2) top = r.y / u + block;

            cacheQuads_.clear();
            for (std::size_t i = 0; i < count; ++i) {
                // Each baseline is rounded from the exact top, not from the line before, so
                // rounding errors do not add up down the block.
                float baseline = std::round(top - m.ascent - static_cast<float>(i) * lineHeight);
                float x = r.x / u;
                if (column == 1) x += (r.width / u - s.widths[i]) * 0.5f;
                if (column == 2) x += r.width / u - s.widths[i];
                float pen = std::round(x);
                const Line& line = s.lines[i];
                for (std::size_t k = 0; k < line.size(); ++k) {
                    Font::Glyph g = font->glyph(line[k], px);
                    // A glyph without width, such as a space, draws nothing but still moves the
                    // pen.
                    if (g.size.x > 0.0f) {
                        glm::vec2 lo(pen + g.offset.x, baseline + g.offset.y - g.size.y);
                        glm::vec2 hi(pen + g.offset.x + g.size.x, baseline + g.offset.y);
                        cacheQuads_.push_back(
                            {lo * u, hi * u, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}});
                    }
                    pen += g.advance;
                    if (k + 1 < line.size()) pen += font->kerning(line[k], line[k + 1], px);
                }
            }
            resolvedSize_ = size;
            if (font->generation() == generation)
                break;  // else the atlas was cleared under us: redo
        }
        // Taken after layout: rasterising may have moved the atlas generation on.
        key = layoutKey();
        cacheKey_ = key;
        cacheText_ = text;
    }
    auto atlas = font->atlas();
    for (auto& q : cacheQuads_) mesh.addQuad(atlas, q.lo, q.hi, q.uvLo, q.uvHi, color);
}

}  // namespace engine

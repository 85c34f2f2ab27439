/*
 * Turns UTF-8 text into glyph quads or painted pixels by way of one shared atlas. Both drawing
 * paths decode the text, ask glyph() for each code point and move the pen by advance plus kerning,
 * while measuring takes the same steps without touching the atlas. glyph() packs new bitmaps in
 * rows and wipes the whole atlas when no room is left, which raises generation_. Atlas coordinates
 * obtained earlier are then stale, so a caller has to compare generations or use a glyph before it
 * asks for the next one.
 */
#include "platform/engine/ui/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/engine/core/Log.h"

// The stb_truetype implementation comes from the system's libstb, which the engine links.

namespace engine {

// Defined here so that the header needs no stb types.
struct Font::Impl {
    stbtt_fontinfo info{};
};

// Has to stand after Impl is complete, because destroying the unique_ptr needs its full type.
Font::~Font() = default;

std::shared_ptr<Font> Font::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::error("Font: cannot open '" + path + "'");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Font> f(new Font());
    // stb_truetype keeps a pointer into these bytes instead of copying them, so data_ must stay
    // unchanged for as long as impl_ is used.
    f->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    f->impl_ = std::make_unique<Impl>();
    // An empty file takes the failure path here, before stb reads any header bytes.
    int offset = f->data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(f->data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&f->impl_->info, f->data_.data(), offset)) {
        Log::error("Font: '" + path + "' is not a TrueType font");
        return nullptr;
    }
    f->atlas_ = Image::make(kAtlasSize, kAtlasSize, "ui-glyphs " + path);
    f->clearAtlas();
    // clearAtlas() has just raised the counter, so it is set back to make a new font start at 1.
    f->generation_ = 1;
    return f;
}

std::shared_ptr<Font> Font::ui(bool bold) {
    struct Slot {
        std::shared_ptr<Font> font;
        bool tried = false;
    };
    // The slots keep a reference for the rest of the run, so the UI fonts are never reloaded.
    // After a failed load each later call returns nullptr.
    static Slot slots[2];
    Slot& s = slots[bold ? 1 : 0];
    if (!s.tried) {
        s.tried = true;  // one attempt (and one log line) per run
        s.font = load(bold ? PRIMAL_FONT_BOLD_PATH : PRIMAL_FONT_PATH);
        if (!s.font) Log::error("Font: UI texts will not be drawn");
    }
    return s.font;
}

void Font::clearAtlas() {
    auto& px = atlas_->pixels;
    // Colour is white even where nothing is drawn, so filtering at a glyph's edge changes coverage
    // only and brings in no dark fringe.
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = px[i + 1] = px[i + 2] = 255;
        px[i + 3] = 0;
    }
    ++atlas_->version;
    // Cached glyphs point at pixels that were just erased, so they have to go together with them.
    glyphs_.clear();
    shelfX_ = shelfY_ = 1;
    shelfHeight_ = 0;
    ++generation_;
}

Font::Glyph Font::glyph(std::uint32_t codepoint, int pixelSize) {
    // Sizes below 1 share the entry of size 1, and the scale stays positive.
    pixelSize = std::max(pixelSize, 1);
    auto key = std::make_pair(codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    const stbtt_fontinfo& info = impl_->info;
    float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info, index, &adv, &lsb);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
    int w = x1 - x0, h = y1 - y0;

    Glyph g;
    g.advance = static_cast<float>(adv) * scale;
    // Blank glyphs such as a space, and those too big for the atlas, skip the bitmap but keep
    // their advance. The limit ensures a fit in an empty atlas: the widest allowed, 1021, needs 1
    // + 1021 + 1 = 1023 of 1024 pixels.
    if (w > 0 && h > 0 && w < kAtlasSize - 2 && h < kAtlasSize - 2) {
        // Opens a new row below the tallest glyph of the current one. With shelfX_ at 1000 and w
        // at 30, 1031 exceeds 1024, so the glyph goes to x = 1 of the next row. The extra pixel
        // keeps neighbours from bleeding into each other.
        if (shelfX_ + w + 1 > kAtlasSize) {
            shelfX_ = 1;
            shelfY_ += shelfHeight_ + 1;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h + 1 > kAtlasSize) {
            // Full: start over. Texts rebuild their glyphs when the generation changes.
            clearAtlas();
        }
        // Read only after the wrap and the clear, since both move the shelf position.
        int ax = shelfX_, ay = shelfY_;
        shelfX_ += w + 1;
        shelfHeight_ = std::max(shelfHeight_, h);

        std::vector<unsigned char> bitmap(static_cast<std::size_t>(w) *
                                          static_cast<std::size_t>(h));
        stbtt_MakeGlyphBitmap(&info, bitmap.data(), w, h, w, scale, scale, index);
        // Only the alpha byte of each RGBA pixel is written. Rows run top to bottom in the bitmap
        // and in the atlas alike.
        auto& px = atlas_->pixels;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[(static_cast<std::size_t>(ay + y) * kAtlasSize +
                    static_cast<std::size_t>(ax + x)) *
                       4 +
                   3] = bitmap[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                               static_cast<std::size_t>(x)];
        ++atlas_->version;

        float s = static_cast<float>(kAtlasSize);
        g.uvMin = {static_cast<float>(ax) / s, static_cast<float>(ay) / s};
        g.uvMax = {static_cast<float>(ax + w) / s, static_cast<float>(ay + h) / s};
        // stb measures y downwards from the baseline, so the sign is flipped: a box top of -12
        // becomes an offset of 12 above the baseline.
        g.offset = {static_cast<float>(x0), static_cast<float>(-y0)};
        g.size = {static_cast<float>(w), static_cast<float>(h)};
    }
    // Stored last, because a clearAtlas() above would have thrown an earlier entry away.
    glyphs_[key] = g;
    return g;
}

float Font::advance(std::uint32_t codepoint, int pixelSize) const {
    const stbtt_fontinfo& info = impl_->info;
    // Same scale and clamp as glyph(), so measured widths agree with the pen steps of drawn text.
    float scale =
        stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(std::max(pixelSize, 1)));
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&info, static_cast<int>(codepoint), &adv, &lsb);
    return static_cast<float>(adv) * scale;
}

float Font::kerning(std::uint32_t left, std::uint32_t right, int pixelSize) const {
    const stbtt_fontinfo& info = impl_->info;
    float scale =
        stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(std::max(pixelSize, 1)));
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&info, static_cast<int>(left),
                                                            static_cast<int>(right))) *
           scale;
}

Font::Metrics Font::metrics(int pixelSize) const {
    const stbtt_fontinfo& info = impl_->info;
    float scale =
        stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(std::max(pixelSize, 1)));
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&info, &a, &d, &g);
    // The descent keeps its negative sign, which lineHeight() relies on: 15 - (-4) + 0 gives 19.
    return {static_cast<float>(a) * scale, static_cast<float>(d) * scale,
            static_cast<float>(g) * scale};
}

std::vector<std::uint32_t> Font::decodeUtf8(std::string_view s) {
    std::vector<std::uint32_t> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits of the first byte tell how many continuation bytes follow. A stray
        // continuation byte or an invalid lead gives -1.
        int extra = c < 0x80           ? 0
                    : (c >> 5) == 0x6  ? 1
                    : (c >> 4) == 0xE  ? 2
                    : (c >> 3) == 0x1E ? 3
                                       : -1;
        // For a multi-byte form this asks whether the last byte would lie past the end, so a
        // two-byte lead in the final position counts as broken. Single bytes always pass.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);  // broken sequence: show a replacement and move on
            ++i;
            continue;
        }
        // Strips the length bits from the lead byte, then each continuation byte adds six bits. E2
        // 82 AC gives 0x2, then 0x82, then 0x20AC.
        std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters: without
        // this they would reach the font as other letters or as nothing it can map.
        static constexpr std::uint32_t kShortest[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < kShortest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) ok = false;
        out.push_back(ok ? cp : 0xFFFD);
        // After a bad sequence only the lead byte is skipped, so a valid character right behind it
        // survives. The overlong pair C0 AF therefore yields two replacements.
        i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

float Font::measureLine(std::string_view utf8, int pixelSize) const {
    auto cps = decodeUtf8(utf8);
    float w = 0.0f;
    // Sums pen advances, not ink extents. Kerning applies between neighbours only, so the last
    // character adds none, and empty text measures 0.
    for (std::size_t i = 0; i < cps.size(); ++i) {
        w += advance(cps[i], pixelSize);
        if (i + 1 < cps.size()) w += kerning(cps[i], cps[i + 1], pixelSize);
    }
    return w;
}

void Font::drawLine(DrawList2D& out, std::string_view utf8, glm::vec2 pen, int pixelSize,
                    const glm::vec4& color) {
    auto cps = decodeUtf8(utf8);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Quads are collected in a local batch and handed over only if no clear happened
        // meanwhile. The second attempt starts with the atlas the first one refilled; if that is
        // cleared as well, nothing is appended.
        std::uint64_t before = generation_;
        DrawBatch2D batch;
        float x = std::round(pen.x), baseline = std::round(pen.y);
        for (std::size_t i = 0; i < cps.size(); ++i) {
            Glyph g = glyph(cps[i], pixelSize);
            if (g.size.x > 0.0f) {
                // The offset names the top edge, so the height is subtracted to reach the bottom
                // one. With baseline 100, offset 12 and height 15 the quad spans y 97 to 112.
                glm::vec2 lo(x + g.offset.x, baseline + g.offset.y - g.size.y);
                glm::vec2 hi = lo + g.size;
                // Screen y goes up while atlas v goes down, so the bottom corners take uvMax.y.
                Vertex2D bl{lo, {g.uvMin.x, g.uvMax.y}, color};
                Vertex2D br{{hi.x, lo.y}, g.uvMax, color};
                Vertex2D tr{hi, {g.uvMax.x, g.uvMin.y}, color};
                Vertex2D tl{{lo.x, hi.y}, g.uvMin, color};
                batch.triangles.insert(batch.triangles.end(), {bl, br, tr, bl, tr, tl});
            }
            x += g.advance;
            if (i + 1 < cps.size()) x += kerning(cps[i], cps[i + 1], pixelSize);
        }
        if (generation_ != before) continue;  // the atlas was cleared under us: lay out again
        batch.image = atlas_;
        out.batches.push_back(std::move(batch));
        return;
    }
}

void Font::paintLine(Image& target, std::string_view utf8, glm::vec2 pen, int pixelSize,
                     const glm::vec4& color) {
    // A buffer that does not match its stated size is left alone, as the indexing below depends on
    // width * height * 4 bytes.
    if (target.pixels.size() != static_cast<std::size_t>(target.width) * target.height * 4) return;
    auto cps = decodeUtf8(utf8);
    float x = std::round(pen.x);
    const int baseline = static_cast<int>(std::round(pen.y));
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const float rgb[3] = {std::clamp(color.r, 0.0f, 1.0f) * 255.0f,
                          std::clamp(color.g, 0.0f, 1.0f) * 255.0f,
                          std::clamp(color.b, 0.0f, 1.0f) * 255.0f};
    for (std::size_t i = 0; i < cps.size(); ++i) {
        Glyph g = glyph(cps[i], pixelSize);
        if (g.size.x > 0.0f) {
            // The glyph's bitmap is in the atlas now; copy its coverage out at once, before
            // another glyph can clear the atlas.
            const int ax = static_cast<int>(std::lround(g.uvMin.x * kAtlasSize));
            // Multiplying by the atlas size undoes the division in glyph() and gives back the
            // whole pixel position.
            const int ay = static_cast<int>(std::lround(g.uvMin.y * kAtlasSize));
            const int w = static_cast<int>(g.size.x), h = static_cast<int>(g.size.y);
            const int left = static_cast<int>(std::round(x)) + static_cast<int>(g.offset.x);
            // Converts from +y up to rows counted from the top: height 64, baseline 20 and offset
            // 12 start at row 32.
            const int top = target.height - (baseline + static_cast<int>(g.offset.y));
            for (int y = 0; y < h; ++y) {
                const int ty = top + y;
                // Clipped per pixel, so text may hang over any edge of the picture.
                if (ty < 0 || ty >= target.height) continue;
                for (int gx = 0; gx < w; ++gx) {
                    const int tx = left + gx;
                    if (tx < 0 || tx >= target.width) continue;
                    const float cover =
                        atlas_->pixels[(static_cast<std::size_t>(ay + y) * kAtlasSize +
                                        static_cast<std::size_t>(ax + gx)) *
                                           4 +
                                       3] /
                        255.0f * alpha;
                    if (cover <= 0.0f) continue;
                    std::uint8_t* px = &target.pixels[(static_cast<std::size_t>(ty) * target.width +
                                                       static_cast<std::size_t>(tx)) *
                                                      4];
                    // Moves each colour channel towards the text colour by the coverage: 100
                    // towards 200 at 0.5 gives 150. The target's own alpha byte is not changed.
                    for (int c = 0; c < 3; ++c)
                        px[c] = static_cast<std::uint8_t>(
                            std::lround(px[c] + (rgb[c] - static_cast<float>(px[c])) * cover));
                }
            }
        }
        x += g.advance;
        if (i + 1 < cps.size()) x += kerning(cps[i], cps[i + 1], pixelSize);
    }
    ++target.version;
}

}  // namespace engine

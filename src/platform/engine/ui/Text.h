#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/ui/Graphic.h"

namespace engine {

/// A text drawn in the object's rectangle with the UI font. Font size is in canvas units (the
/// em height); glyphs are rasterised at the size they appear on the screen.
class Text : public Graphic {
    PRIMAL_COMPONENT(Text)
  public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    std::string text;  // UTF-8; '\n' breaks lines
    int fontSize = 14;
    bool bold = false;
    Alignment alignment = Alignment::UpperLeft;
    float lineSpacing = 1.0f;  // multiplier of the font's line height
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;  // the first line always shows
    bool bestFit = false;  // pick the largest size in minSize..maxSize that fits the rectangle
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;

    /// Width of the widest line without wrapping, canvas units (0 without the font).
    float preferredWidth() const;
    /// Height of all lines, canvas units: unwrapped, or wrapped at `wrapWidth` canvas units
    /// when it is above 0 (what a text of that width needs to show everything).
    float preferredHeight(float wrapWidth = 0.0f) const;
    /// The font size used for the last drawing (differs from fontSize under best fit).
    int resolvedFontSize() const { return resolvedSize_; }

    void populateMesh(UiMesh& mesh, const MeshContext& context) const override;

  private:
    struct GlyphQuad {
        glm::vec2 lo, hi, uvLo, uvHi;
    };
    // Last layout, reused while nothing that shapes it changes.
    mutable std::string cacheText_;
    mutable std::uint64_t cacheKey_ = 0;
    mutable std::vector<GlyphQuad> cacheQuads_;
    mutable int resolvedSize_ = 0;
};

}  // namespace engine

#pragma once
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/core/Image.h"

namespace engine {

/// How a surface is drawn: colour, texture and named shader properties. Materials are shared
/// through shared_ptr, so changing one changes every renderer that uses it.
///
/// The standard shader reads "_Color" (base colour, multiplied with the texture and the vertex
/// colours), "_EmissionColor" (added after lighting), "_RimColor" and "_RimPower" (a glow at
/// grazing angles, for x-ray looks). The sky reads "_Tint", "_TopColor", "_HorizonColor" and
/// "_GroundColor". Any other name is kept for game code to read back.
class Material {
  public:
    /// Draw order buckets: opaque geometry first, then transparent back to front.
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    explicit Material(std::string name = "Material");
    static std::shared_ptr<Material> make(std::string name = "Material") {
        return std::make_shared<Material>(std::move(name));
    }
    /// An independent copy (the per-renderer instance of the common engine's `material`).
    std::shared_ptr<Material> clone() const;

    std::string name;
    /// Base texture (nullptr: plain colour); uv v = 0 at the image's top row.
    std::shared_ptr<const Image> mainTexture;
    /// Ignores the sun and the ambient light: colour × texture as is (fog still applies).
    bool unlit = false;
    /// Draws both faces of each triangle.
    bool doubleSided = false;

    /// "_Color" (straight RGBA 0..1).
    glm::vec4 color() const { return getColor("_Color"); }
    void setColor(const glm::vec4& c) { setColor("_Color", c); }

    void setColor(std::string_view property, const glm::vec4& c);
    /// The colour property, or white (with no log) when it does not exist.
    glm::vec4 getColor(std::string_view property) const;
    void setFloat(std::string_view property, float value);
    /// The float property, or 0 when it does not exist.
    float getFloat(std::string_view property) const;
    void setVector(std::string_view property, const glm::vec4& v);
    glm::vec4 getVector(std::string_view property) const;
    bool hasProperty(std::string_view property) const;

    /// Transparent materials blend with what is behind them and draw after opaque ones.
    bool transparent() const { return renderQueue >= kTransparentQueue; }
    void setTransparent(bool on) { renderQueue = on ? kTransparentQueue : kGeometryQueue; }
    int renderQueue = kGeometryQueue;

    /// Bumped by every property change; lets callers notice edits cheaply.
    std::uint64_t version() const { return version_; }

  private:
    struct Property {
        enum class Kind { Color, Float, Vector } kind = Kind::Color;
        glm::vec4 value{0.0f};
    };
    std::map<std::string, Property, std::less<>> properties_;
    std::uint64_t version_ = 1;
};

}  // namespace engine

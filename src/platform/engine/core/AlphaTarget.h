#pragma once

namespace engine {

/// A component whose opacity a tween can fade (UI graphics implement it).
class AlphaTarget {
  public:
    virtual ~AlphaTarget() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

}  // namespace engine

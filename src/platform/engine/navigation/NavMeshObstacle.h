#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/core/Component.h"

namespace engine {

/// A shape that navigation agents steer around while it is enabled. It does not cut the mesh:
/// agents route as if it were absent and avoid it locally, so keep obstacles that close a
/// passage for good in the baked geometry instead.
class NavMeshObstacle : public Behaviour {
    PRIMAL_COMPONENT(NavMeshObstacle)

  public:
    enum class Shape { Box, Cylinder };

    NavMeshObstacle() = default;
    NavMeshObstacle(const NavMeshObstacle&) = default;  // tuning values only
    ~NavMeshObstacle() override;

    Shape shape = Shape::Box;
    glm::vec3 center{0.0f};  ///< local offset of the shape from the object, metres
    glm::vec3 size{1.0f};    ///< box size along the object's local axes, metres
    float radius = 0.5f;     ///< cylinder radius, metres
    float height = 2.0f;     ///< cylinder height, metres

  protected:
    void onActiveChanged(bool active) override;

  private:
    friend class NavigationSystem;

    struct State {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }

        bool registered = false;
        std::vector<int> crowdIndices;  // the circles standing in for the shape
        glm::vec3 placedCenter{0.0f};
        glm::vec3 placedExtents{0.0f};
        float placedYaw = 0.0f;
    };
    State state_;
};

}  // namespace engine

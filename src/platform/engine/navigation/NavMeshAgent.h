#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/engine/core/Component.h"

namespace engine {

/// Moves its object over the active navigation mesh toward a destination, steering around other
/// agents and obstacles. The navigation system writes the object's world position each frame
/// (mesh height + baseOffset) and, with updateRotation, turns it toward its motion.
/// Disabling the component or deactivating the object takes it off the mesh where it stands;
/// on re-enabling it joins again at the object's position (snapped to the mesh) and carries on
/// toward its destination. Moving the object's transform from other code relocates the agent.
class NavMeshAgent : public Behaviour {
    PRIMAL_COMPONENT(NavMeshAgent)

  public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent&) = default;  // tuning values only: the runtime state resets
    ~NavMeshAgent() override;

    float speed = 3.5f;             ///< top speed, metres per second
    float acceleration = 8.0f;      ///< metres per second squared
    float angularSpeed = 120.0f;    ///< turn rate, degrees per second
    float stoppingDistance = 0.0f;  ///< metres short of the destination where it stops
    float radius = 0.5f;            ///< metres, for avoidance between agents
    float height = 2.0f;            ///< metres
    float baseOffset = 0.0f;        ///< the object rides this many metres above the mesh (flyers)
    bool obstacleAvoidance = true;  ///< steer around other agents and obstacles
    bool autoBraking = true;        ///< slow down to stop at the destination
    bool updateRotation = true;     ///< turn the object toward its motion at angularSpeed
    /// Which of the mesh's agent classes it walks as: 0 the class the mesh is baked for, n the
    /// n-th of NavMeshBuildSettings::widerAgents. It joins, routes and steers only where that
    /// class fits; set it before the agent joins (a change applies to its next destination).
    int agentType = 0;

    /// Plans a path to the mesh point nearest `target` (world metres; searched 5 m across and
    /// 50 m up or down) and heads there; the current destination again keeps the path. False,
    /// keeping any current path, when the agent is not on the mesh or no mesh point is near
    /// `target`. An enabled agent waiting for a mesh remembers the target and heads there once
    /// it joins.
    bool setDestination(const glm::vec3& target);
    /// The destination on the mesh; the agent's own position when it has none.
    glm::vec3 destination() const;
    bool isStopped() const { return state_.stopped; }
    /// A stopped agent stands still and keeps its path; un-stopping carries on along it.
    void setStopped(bool stopped);
    /// Metres left along the path to the destination (path end when unreachable); 0 once
    /// arrived or without a path.
    float remainingDistance() const;
    bool hasPath() const;
    /// Paths are planned at once in setDestination, so none is ever pending.
    bool pathPending() const { return false; }
    /// World velocity in metres per second.
    glm::vec3 velocity() const;
    /// Moves the agent to the mesh point nearest `position` and clears its path; false (logged)
    /// when no mesh point is near.
    bool warp(const glm::vec3& position);
    bool isOnNavMesh() const;
    /// Forgets the destination; the agent comes to a halt.
    void resetPath();

  protected:
    void onActiveChanged(bool active) override;

  private:
    friend class NavigationSystem;

    /// Runtime state; copies of an agent start from a clean one.
    struct State {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }

        bool registered = false;
        int crowdIndex = -1;
        bool hasDestination = false;
        glm::vec3 requested{0.0f};    // as asked, re-planned when the agent re-joins
        glm::vec3 destination{0.0f};  // snapped onto the mesh
        bool stopped = false;
        bool arrived = false;
        float arrivedRemaining = 0.0f;
        bool truncated = false;       // path longer than the steering corridor; extended on the way
        float beyondCorridor = 0.0f;  // metres from the corridor's end on to the destination
        bool warnedOffMesh = false;
        glm::vec3 written{0.0f};  // last world position the system wrote
        std::int64_t remainingFrame = -1;
        float remainingCache = 0.0f;
        std::int64_t cornersFrame = -1;  // frame whose crowd step found the corners ahead
    };
    State state_;
};

}  // namespace engine

#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SystemOrder.h"
#include "platform/engine/navigation/NavMesh.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;

/// Holds the active navigation mesh and moves every enabled NavMeshAgent over it, once a frame
/// after the behaviours' update, in scaled time (nothing moves while the time scale is 0).
/// Agents of every size share one crowd, so they steer around each other; each keeps to the
/// ground its agentType fits (see NavMeshBuildSettings::widerAgents).
/// Reach it with Engine::current().system<NavigationSystem>().
class NavigationSystem : public EngineSystem {
  public:
    /// Steering slots shared by agents and the circles that stand in for obstacles.
    static constexpr int kMaxCrowd = 512;

    NavigationSystem();
    ~NavigationSystem() override;

    /// Makes `mesh` the active mesh (shared with the caller); agents re-join on it where they
    /// stand and re-plan their destinations. nullptr clears it. Scenes set their own mesh when
    /// built; an old scene's mesh stays active until replaced or cleared.
    void setNavMesh(std::shared_ptr<NavMesh> mesh);
    const std::shared_ptr<NavMesh>& navMesh() const;
    /// Drops the active mesh; agents stay registered and wait, motionless, for the next one.
    void clear() { setNavMesh(nullptr); }

    /// NavMesh::samplePosition on the active mesh; nullopt without one. Pass an agent's
    /// `agentType` to find only points where that agent fits.
    std::optional<glm::vec3> samplePosition(const glm::vec3& point, float maxDistance,
                                            int areaMask = NavMesh::kAllAreas,
                                            int agentType = NavMesh::kBaseAgent) const;
    /// NavMesh::findPath on the active mesh; empty without one.
    std::vector<glm::vec3> findPath(const glm::vec3& from, const glm::vec3& to,
                                    int areaMask = NavMesh::kAllAreas,
                                    int agentType = NavMesh::kBaseAgent) const;

    /// Enabled agents, on the mesh or waiting for it.
    int agentCount() const;

    int order() const override { return SystemOrder::Navigation; }

    void update(float deltaTime) override;

  private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    struct Impl;

    // For the components.
    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);
    bool setDestination(NavMeshAgent& agent, const glm::vec3& target);
    void setStopped(NavMeshAgent& agent, bool stopped);
    float remainingDistance(const NavMeshAgent& agent);
    bool hasPath(const NavMeshAgent& agent) const;
    glm::vec3 velocity(const NavMeshAgent& agent) const;
    bool warp(NavMeshAgent& agent, const glm::vec3& position);
    void resetPath(NavMeshAgent& agent);
    bool isOnNavMesh(const NavMeshAgent& agent) const;
    void addObstacle(NavMeshObstacle& obstacle);
    void removeObstacle(NavMeshObstacle& obstacle);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

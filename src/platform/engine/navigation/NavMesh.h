#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/navigation/NavMeshBuildInput.h"
#include "platform/engine/navigation/NavMeshBuildSettings.h"

namespace engine {

/// A tiled navigation mesh baked from world geometry, with the queries game code needs.
/// Queries share one search state: use a mesh from the main thread only.
class NavMesh {
  public:
    /// Area masks: bit n admits polygons of area n.
    static constexpr int kAllAreas = -1;
    static constexpr int kWalkableMask = 1 << NavMeshBuildInput::kWalkableArea;
    /// Agent types: 0 is the class the mesh is baked for (agentRadius, agentHeight), n the
    /// n-th of NavMeshBuildSettings::widerAgents. Queries for a type keep to the ground wide and
    /// high enough for it; a type the mesh was not baked for reads as the widest it has.
    static constexpr int kBaseAgent = 0;
    static constexpr int kMaxAgentType = NavMeshBuildSettings::kMaxWiderAgents;

    struct Report {
        bool ok = false;
        bool fromCache = false;
        std::string message;  ///< one log line with counts and timings
        explicit operator bool() const { return ok; }
    };

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// The hash a mesh built from this input with these settings carries (threads excluded).
    static std::uint64_t contentHash(const NavMeshBuildInput& input,
                                     const NavMeshBuildSettings& settings);

    /// Bakes the mesh, replacing any current one; tiles are built on worker threads. The report
    /// line also goes to the engine log. On failure the mesh is left empty.
    Report build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings);
    /// Loads from `cachePath` when that file holds this input's mesh; otherwise builds and
    /// writes the cache (a failed write is logged and ignored).
    Report buildCached(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings,
                       const std::string& cachePath);
    /// Writes the mesh to a cache file; false (logged) when empty or the file cannot be written.
    bool saveCache(const std::string& path) const;
    /// Replaces the mesh with the one in `path` if its hash is `expectedHash`; false otherwise
    /// (the current mesh is kept).
    bool loadCache(const std::string& path, std::uint64_t expectedHash);

    bool valid() const;
    std::uint64_t hash() const { return hash_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    int tileCount() const;
    int polygonCount() const;
    /// Bumped whenever the mesh is replaced; holders of internal pointers re-bind on a change.
    int revision() const { return revision_; }

    /// The nearest point on the mesh within `maxDistance` metres of `point` on an area in
    /// `areaMask` where an agent of `agentType` fits, or nullopt when there is none.
    std::optional<glm::vec3> samplePosition(const glm::vec3& point, float maxDistance,
                                            int areaMask = kAllAreas,
                                            int agentType = kBaseAgent) const;
    /// Corners of the shortest walk from `from` to `to` (each snapped to the nearest mesh point
    /// within 5 m across and 50 m up or down) for an agent of `agentType`, first and last
    /// included. When `to` cannot be reached the walk ends at the reachable point nearest to
    /// it; empty when either end is off the mesh.
    std::vector<glm::vec3> findPath(const glm::vec3& from, const glm::vec3& to,
                                    int areaMask = kAllAreas, int agentType = kBaseAgent) const;
    /// Walks the surface straight from `from` toward `to`; returns where a mesh edge (or ground
    /// too narrow for `agentType`) blocks the way, or nullopt when the way is clear. A start off
    /// the mesh blocks at once.
    std::optional<glm::vec3> raycast(const glm::vec3& from, const glm::vec3& to,
                                     int areaMask = kAllAreas, int agentType = kBaseAgent) const;
    /// Metres of clearance an agent of `agentType` keeps from walls and ledges on this mesh.
    float agentRadius(int agentType) const;

    struct Impl;
    /// Library state, for the navigation system only.
    Impl& impl() const { return *impl_; }

  private:
    void reset();

    std::unique_ptr<Impl> impl_;
    NavMeshBuildSettings settings_;
    std::uint64_t hash_ = 0;
    int revision_ = 0;
};

}  // namespace engine

#pragma once
#include <array>

namespace engine {

/// How a navigation mesh is voxelised and which agent it is baked for. Lengths in metres,
/// angles in degrees. Every field except `threads` is part of the mesh's content hash.
struct NavMeshBuildSettings {
    /// How the walkable voxels are cut into regions before they become polygons.
    enum class Partition { Watershed, Monotone, Layers };

    float cellSize = 0.5f;              ///< horizontal voxel size; a third to a half of agentRadius
    float cellHeight = 0.2f;            ///< vertical voxel size
    float agentRadius = 1.0f;           ///< the mesh keeps this far from walls and ledges
    float agentHeight = 2.0f;           ///< minimum headroom
    float agentMaxSlope = 45.0f;        ///< steepest walkable slope, degrees
    float agentMaxClimb = 0.9f;         ///< tallest step an agent walks up
    float regionMinSize = 8.0f;         ///< islands smaller than this square of cells are dropped
    float regionMergeSize = 20.0f;      ///< regions smaller than this square of cells merge
    float edgeMaxLength = 12.0f;        ///< longest polygon edge along a border
    float edgeMaxError = 1.3f;          ///< border simplification tolerance, in cells
    float detailSampleDistance = 6.0f;  ///< height detail sample spacing, in cells (0: none)
    float detailSampleMaxError = 1.0f;  ///< height detail tolerance, in cell heights
    int tileSize = 64;                  ///< tile side in cells
    Partition partition = Partition::Watershed;
    int threads = 0;  ///< worker threads for the tiles; 0: one per hardware thread

    /// A bigger body the same mesh also serves: metres of clearance to walls and ledges, and
    /// of headroom.
    struct AgentClass {
        float radius = 0.0f;
        float height = 0.0f;
    };
    static constexpr int kMaxWiderAgents = 3;
    /// Agent classes beyond the one above (agentRadius, agentHeight), the first
    /// `widerAgentCount` in use, each at least as wide and as tall as the one before. The mesh
    /// marks the ground too narrow or too low for each, and agents of that class
    /// (NavMeshAgent::agentType n for widerAgents[n - 1]) route and steer around it, so one
    /// mesh and one crowd carry bodies of every size. All classes share agentMaxClimb.
    std::array<AgentClass, kMaxWiderAgents> widerAgents{};
    int widerAgentCount = 0;
};

}  // namespace engine

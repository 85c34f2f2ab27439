#pragma once
// Detour state behind NavMesh; included only by the navigation sources, never by game code.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/engine/navigation/NavMesh.h"

namespace engine {

struct NavMesh::Impl {
    /// How far from a point a nearby polygon is looked for when snapping agents, destinations
    /// and path ends: generous upwards, as destinations are often given at eye or flying height.
    static constexpr float kSnapHalfExtents[3] = {5.0f, 50.0f, 5.0f};
    static constexpr int kQueryNodes = 16384;

    Impl() = default;
    ~Impl() { reset(); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void reset() {
        if (query) dtFreeNavMeshQuery(query);
        if (mesh) dtFreeNavMesh(mesh);  // before `blob`, which tiles of a cache load point into
        query = nullptr;
        mesh = nullptr;
        blob.clear();
        blob.shrink_to_fit();
    }

    /// Polygon flags: bit n (n <= kMaxArea) is the polygon's area; the bits above mark ground
    /// too narrow or too low for the wider agent classes, one bit per class.
    static constexpr int kAreaBits = (1 << (NavMeshBuildInput::kMaxArea + 1)) - 1;
    static constexpr unsigned short narrowFlag(int agentType) {
        return static_cast<unsigned short>(1u << (NavMeshBuildInput::kMaxArea + agentType));
    }

    /// What a query for `agentType` on areas in `areaMask` may cross; a type beyond the wider
    /// classes this mesh was baked for walks as the widest of them.
    dtQueryFilter filterFor(int areaMask, int agentType = NavMesh::kBaseAgent) const {
        dtQueryFilter f;
        f.setIncludeFlags(static_cast<unsigned short>(areaMask & kAreaBits));
        const int type = std::min(agentType, widerAgents);
        f.setExcludeFlags(type > NavMesh::kBaseAgent ? narrowFlag(type) : 0);
        return f;
    }

    /// The polygon nearest to `p` within `halfExtents`; 0 when none.
    dtPolyRef nearest(const glm::vec3& p, const float* halfExtents, const dtQueryFilter& filter,
                      glm::vec3& onMesh) const {
        if (!query) return 0;
        dtPolyRef ref = 0;
        float out[3];
        if (dtStatusFailed(query->findNearestPoly(&p.x, halfExtents, &filter, &ref, out))) return 0;
        if (ref) onMesh = glm::vec3(out[0], out[1], out[2]);
        return ref;
    }

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    int widerAgents = 0;  // wider agent classes the mesh marks narrow ground for
    std::vector<unsigned char> blob;
};

}  // namespace engine

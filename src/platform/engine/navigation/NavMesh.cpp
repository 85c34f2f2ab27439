/*
 * Bakes triangle geometry into a tiled Detour navigation mesh with Recast, keeps it in a cache
 * file and answers position, path and ray queries on it. A build checks its input, prepares one
 * shared job, lets worker threads bake the tiles independently, then links the results on the
 * calling thread. Clearance for wider agents travels through the bake inside the area codes and
 * ends up in polygon flags, which the query filters work with. A content hash of geometry and
 * settings decides whether a cache may stand in for a build. A build drops the old mesh at once,
 * while loading a cache replaces it only on success.
 */
#include "platform/engine/navigation/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <thread>

#include "platform/engine/core/Log.h"
#include "platform/engine/navigation/NavMeshImpl.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Bumped whenever the baking pipeline or the cache layout changes, so old caches go stale.
constexpr std::uint32_t kFormatVersion = 2;
// Eight characters with no closing zero, so it is compared by length with memcmp, not as a string.
constexpr char kCacheMagic[8] = {'P', 'S', 'N', 'A', 'V', 'M', 'S', 'H'};

struct Hasher {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        // Each byte is mixed in before the multiplication, so the order of the data counts as well
        // as its content.
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    // Hashes the raw bytes of the object. Pass plain numbers only: padding inside a struct would
    // make equal values hash differently.
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
};

// ---- Recast objects, freed by their own functions ----

struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

/// Everything the tile workers share, read-only.
struct BakeJob {
    rcConfig cfg{};  // per-tile values (bounds) are filled by each worker
    NavMeshBuildSettings settings;
    float bmin[3] = {}, bmax[3] = {};
    int tilesX = 0, tilesZ = 0;
    // Follows from the tile count, since both share the bits of a polygon reference; buildTile
    // fails a tile that goes over it.
    int maxPolysPerTile = 0;
    // This and `tris` point into the build input's own arrays, which must stay unchanged until the
    // workers are done.
    const float* verts = nullptr;
    int vertCount = 0;
    const int* tris = nullptr;
    std::vector<std::uint8_t> recastAreas;   // per triangle: RC_NULL_AREA or navigation area + 1
    std::vector<std::vector<int>> tileTris;  // triangle indices overlapping each tile (with border)
    // Per tile, indices into cutHulls and cutRanges, which run in parallel.
    std::vector<std::vector<int>> tileCuts;
    // Ground cleared before erosion: per cut a footprint hull in x/z and the range of span
    // floors it clears (the inside of each box, then each unwalkable volume).
    std::vector<std::vector<float>> cutHulls;
    std::vector<std::pair<float, float>> cutRanges;
};

// What one worker hands back. No data and no error means an empty tile, which is no failure. The
// data comes from Detour's allocator and belongs to the result until the mesh takes it.
struct TileResult {
    unsigned char* data = nullptr;
    int size = 0;
    int polys = 0;
    std::string error;
};

// Projects the eight turned corners of a box onto the ground and returns their convex hull as x,
// 0, z triples, the form Recast takes. A tilted box can give up to six hull points. ymin and ymax
// receive its height range.
std::vector<float> footprintHull(const NavMeshBuildInput::Box& b, float& ymin, float& ymax) {
    std::vector<glm::vec2> pts;
    ymin = 1e30f;
    ymax = -1e30f;
    // Three bits of i pick the sign on each axis: i = 5, binary 101, is +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        glm::vec3 local((i & 1) ? b.halfExtents.x : -b.halfExtents.x,
                        (i & 2) ? b.halfExtents.y : -b.halfExtents.y,
                        (i & 4) ? b.halfExtents.z : -b.halfExtents.z);
        glm::vec3 w = b.center + b.rotation * local;
        pts.emplace_back(w.x, w.z);
        ymin = std::min(ymin, w.y);
        ymax = std::max(ymax, w.y);
    }
    // Monotone chain convex hull.
    std::sort(pts.begin(), pts.end(), [](const glm::vec2& a, const glm::vec2& c) {
        return a.x < c.x || (a.x == c.x && a.y < c.y);
    });
    // Above 0 for a left turn. The chains below drop a point at 0 too, which removes points on a
    // line and the doubled corners that an upright box projects to the same spot.
    auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& c) {
        return (a.x - o.x) * (c.y - o.y) - (a.y - o.y) * (c.x - o.x);
    };
    // The two chains push at most 8 + 7 points, so 16 slots are enough.
    std::vector<glm::vec2> hull(16);
    int k = 0;
    for (int i = 0; i < 8; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    // Starts at 6 because point 7 already ends the lower chain; `lower` keeps this pass from
    // removing points of that chain.
    for (int i = 6, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
        hull[k++] = pts[i];
    }
    std::vector<float> out;
    // The last point repeats the first and is left out.
    for (int i = 0; i + 1 < k; ++i) out.insert(out.end(), {hull[i].x, 0.0f, hull[i].y});
    return out;
}

// Recast area codes while baking: 0 is solid, 1 + area + kAreaCount * n is ground of `area` that
// fits the first n wider agent classes.
constexpr int kAreaCount = NavMeshBuildInput::kMaxArea + 1;
// The largest code is 1 + kMaxArea + kAreaCount * kMaxWiderAgents, which is exactly the product
// tested here.
static_assert(kAreaCount * (NavMeshBuildSettings::kMaxWiderAgents + 1) <= RC_WALKABLE_AREA,
              "area codes must fit Recast's six bits");

/// Re-codes every walkable span with the number of wider agent classes that fit there: far
/// enough from walls and ledges (the two-three chamfer distance Recast erodes with) and with
/// headroom enough. Runs before erosion, so distances count from the true edges.
void markNarrowGround(const BakeJob& job, rcCompactHeightfield& chf) {
    const int w = chf.width, h = chf.height;
    // Distance to the nearest edge, 2 per straight cell and 3 per diagonal one. It starts at 255,
    // the most a byte holds, and the two sweeps below lower it.
    std::vector<unsigned char> dist(static_cast<std::size_t>(chf.spanCount), 0xff);
    // Index of the span joined to `s` on side `dir`. Valid only for a connected side, so callers
    // test rcGetCon first.
    auto neighbour = [&](int x, int y, const rcCompactSpan& s, int dir) {
        const int nx = x + rcGetDirOffsetX(dir), ny = y + rcGetDirOffsetY(dir);
        return static_cast<int>(chf.cells[nx + ny * w].index) + rcGetCon(s, dir);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const rcCompactCell& c = chf.cells[x + y * w];
            for (int i = static_cast<int>(c.index), n = i + static_cast<int>(c.count); i < n; ++i) {
                if (chf.areas[i] == RC_NULL_AREA) {
                    dist[static_cast<std::size_t>(i)] = 0;
                    continue;
                }
                // Ground with fewer than four walkable neighbours is an edge, and distances count
                // from there.
                int open = 0;
                for (int dir = 0; dir < 4; ++dir)
                    if (rcGetCon(chf.spans[i], dir) != RC_NOT_CONNECTED &&
                        chf.areas[neighbour(x, y, chf.spans[i], dir)] != RC_NULL_AREA)
                        ++open;
                if (open != 4) dist[static_cast<std::size_t>(i)] = 0;
            }
        }
    auto relax = [&](int i, int j, int step) {
        // Capped so that the sum still fits the byte.
        const int d = std::min(255, dist[static_cast<std::size_t>(j)] + step);
        if (d < dist[static_cast<std::size_t>(i)])
            dist[static_cast<std::size_t>(i)] = static_cast<unsigned char>(d);
    };
    // Forward pass from (-1, 0), (-1, -1), (0, -1), (1, -1); backward from the other four.
    auto pass = [&](int x, int y, int i, int first, int second) {
        const rcCompactSpan& s = chf.spans[i];
        if (rcGetCon(s, first) == RC_NOT_CONNECTED) return;
        const int a = neighbour(x, y, s, first);
        // The straight neighbour costs 2. The diagonal one is reached through it, by a turn to
        // `second`, and costs 3.
        relax(i, a, 2);
        const rcCompactSpan& as = chf.spans[a];
        const int ax = x + rcGetDirOffsetX(first), ay = y + rcGetDirOffsetY(first);
        if (rcGetCon(as, second) != RC_NOT_CONNECTED) relax(i, neighbour(ax, ay, as, second), 3);
    };
    // Going up in x and y, the neighbours this sweep reads already have their values from it. The
    // second sweep runs the other way for the same reason, and both are needed for distances from
    // all sides.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const rcCompactCell& c = chf.cells[x + y * w];
            for (int i = static_cast<int>(c.index), n = i + static_cast<int>(c.count); i < n; ++i) {
                pass(x, y, i, 0, 3);
                pass(x, y, i, 3, 2);
            }
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            const rcCompactCell& c = chf.cells[x + y * w];
            for (int i = static_cast<int>(c.index), n = i + static_cast<int>(c.count); i < n; ++i) {
                pass(x, y, i, 2, 1);
                pass(x, y, i, 1, 0);
            }
        }

    const NavMeshBuildSettings& s = job.settings;
    int needDist[NavMeshBuildSettings::kMaxWiderAgents] = {};
    int needHeight[NavMeshBuildSettings::kMaxWiderAgents] = {};
    for (int k = 0; k < s.widerAgentCount; ++k) {
        const auto& cls = s.widerAgents[static_cast<std::size_t>(k)];
        // Doubled because a straight cell counts 2: a radius of 0.75 with cells of 0.2 takes 4
        // cells, so a distance of 8. The cap matches that of the distances, which could not reach
        // a larger need.
        needDist[k] = std::min(255, 2 * static_cast<int>(std::ceil(cls.radius / s.cellSize)));
        needHeight[k] = static_cast<int>(std::ceil(cls.height / s.cellHeight));
    }
    for (int i = 0; i < chf.spanCount; ++i) {
        if (chf.areas[i] == RC_NULL_AREA) continue;
        int fits = 0;
        // Stops at the first class that does not fit. That is enough because build() insists that
        // the classes never get smaller from one to the next.
        while (fits < s.widerAgentCount && dist[static_cast<std::size_t>(i)] >= needDist[fits] &&
               static_cast<int>(chf.spans[i].h) >= needHeight[fits])
            ++fits;
        // Ground of area 3 arrives here as 4 and leaves as 4 + 2 * kAreaCount if two classes fit;
        // buildTile takes the code apart again. Recast keeps different codes in separate polygons,
        // so each polygon has one clearance.
        chf.areas[i] = static_cast<unsigned char>(chf.areas[i] + kAreaCount * fits);
    }
}

// Bakes one tile from triangles to Detour data, on whichever thread picked it. It reads the shared
// job and writes only its own result. The order of the steps is fixed: filters, cuts, clearance
// marks, erosion, regions, contours, polygons.
TileResult buildTile(const BakeJob& job, int tx, int tz) {
    TileResult result;
    const int tileIndex = tz * job.tilesX + tx;
    const auto& triList = job.tileTris[tileIndex];
    if (triList.empty()) return result;

    // A copy, because the bounds differ per tile and the job is shared between threads.
    rcConfig cfg = job.cfg;
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The box is the tile plus its border on each side. With 64 cells of 0.25 a tile is 16 wide;
    // with a border of 5 cells, 1.25, tile 1 covers 14.75 to 33.25 from the mesh's corner.
    cfg.bmin[0] = job.bmin[0] + static_cast<float>(tx) * tileWorld - border;
    cfg.bmin[1] = job.bmin[1];
    cfg.bmin[2] = job.bmin[2] + static_cast<float>(tz) * tileWorld - border;
    cfg.bmax[0] = job.bmin[0] + static_cast<float>(tx + 1) * tileWorld + border;
    cfg.bmax[1] = job.bmax[1];
    cfg.bmax[2] = job.bmin[2] + static_cast<float>(tz + 1) * tileWorld + border;

    // false turns off Recast's own logging and timers; failures are told through the result
    // instead.
    rcContext ctx(false);
    auto fail = [&](const char* step) {
        result.error =
            "tile " + std::to_string(tx) + "," + std::to_string(tz) + ": " + step + " failed";
        return result;
    };

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                       cfg.cs, cfg.ch))
        return fail("heightfield");
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    tris.reserve(triList.size() * 3);
    areas.reserve(triList.size());
    // Gathers only this tile's triangles. Their indices still point into the full vertex array, so
    // that one is passed whole.
    for (int t : triList) {
        tris.insert(tris.end(), job.tris + t * 3, job.tris + t * 3 + 3);
        areas.push_back(job.recastAreas[static_cast<std::size_t>(t)]);
    }
    if (!rcRasterizeTriangles(&ctx, job.verts, job.vertCount, tris.data(), areas.data(),
                              static_cast<int>(triList.size()), *solid, cfg.walkableClimb))
        return fail("rasterise");
    // Low obstacles within climbing height first become walkable, so kerbs and stairs connect; the
    // next two filters then take away ledges and ground with too little headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf ||
        !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return fail("compact heightfield");
    // No longer needed; freed now because several workers hold such grids at once.
    solid.reset();

    // Recast fills no volumes: ground under a tall box would stay walkable as a sealed island
    // that sampling could snap to. Clear everything inside each box below its top, and the
    // ground of each unwalkable volume.
    for (int c : job.tileCuts[tileIndex]) {
        const auto& hull = job.cutHulls[static_cast<std::size_t>(c)];
        const auto [low, high] = job.cutRanges[static_cast<std::size_t>(c)];
        rcMarkConvexPolyArea(&ctx, hull.data(), static_cast<int>(hull.size() / 3), low, high,
                             RC_NULL_AREA, *chf);
    }
    // After the cuts, so that clearance also counts from the edges they made.
    if (job.settings.widerAgentCount > 0) markNarrowGround(job, *chf);
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("erode");

    // The three ways trade region shape against time. Only watershed needs the distance field, and
    // layers takes no merge size.
    switch (job.settings.partition) {
        case NavMeshBuildSettings::Partition::Watershed:
            if (!rcBuildDistanceField(&ctx, *chf)) return fail("distance field");
            if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
                return fail("regions");
            break;
        case NavMeshBuildSettings::Partition::Monotone:
            if (!rcBuildRegionsMonotone(&ctx, *chf, cfg.borderSize, cfg.minRegionArea,
                                        cfg.mergeRegionArea))
                return fail("regions");
            break;
        case NavMeshBuildSettings::Partition::Layers:
            if (!rcBuildLayerRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea))
                return fail("regions");
            break;
    }

    RecastPtr<rcContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return fail("contours");
    // Nothing walkable was left after cuts and erosion: an empty tile, not an error.
    if (cset->nconts == 0) return result;
    RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
        return fail("polygons");
    RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist,
                                         cfg.detailSampleMaxError, *dmesh))
        return fail("detail mesh");
    // The detail mesh above takes its heights from the compact field, so it cannot go any earlier.
    chf.reset();
    cset.reset();
    if (pmesh->npolys == 0) return result;
    if (pmesh->npolys > job.maxPolysPerTile)
        return fail("polygon budget (raise cellSize or lower tileSize)");

    for (int i = 0; i < pmesh->npolys; ++i) {
        // Detour keeps the plain area id; the classes the polygon is too narrow for go into
        // its flags.
        const int code = std::max(0, static_cast<int>(pmesh->areas[i]) - 1);
        // Undoes the code from markNarrowGround. If there were 8 area ids, code 1 + 3 + 8 * 2 = 20
        // less 1 gives 19: area 3, with two wider classes fitting.
        const int area = code % kAreaCount;
        const int fits = code / kAreaCount;
        unsigned flags = 1u << area;
        // Marks each class that does not fit: with three wider classes and fits = 1, types 2 and 3
        // get their flag.
        for (int type = fits + 1; type <= job.settings.widerAgentCount; ++type)
            flags |= NavMesh::Impl::narrowFlag(type);
        pmesh->areas[i] = static_cast<unsigned char>(area);
        pmesh->flags[i] = static_cast<unsigned short>(flags);
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = job.settings.agentHeight;
    params.walkableRadius = job.settings.agentRadius;
    params.walkableClimb = job.settings.agentMaxClimb;
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    // The polygon mesh's own bounds, from which Recast has already taken the border; those in cfg
    // still include it and would misplace the tile.
    std::memcpy(params.bmin, pmesh->bmin, sizeof params.bmin);
    std::memcpy(params.bmax, pmesh->bmax, sizeof params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    // Detour allocates the buffer, so it has to be freed with dtFree or given to the mesh.
    if (!dtCreateNavMeshData(&params, &result.data, &result.size)) return fail("tile data");
    result.polys = pmesh->npolys;
    return result;
}

// The logarithm to base 2, rounded down: 20 gives 4, and 0 gives 0.
int ilog2(unsigned v) {
    int r = 0;
    while ((1u << (r + 1)) <= v) ++r;
    return r;
}
// The smallest power of two not below v: 20 gives 32, while 0 and 1 give 1.
unsigned nextPow2(unsigned v) {
    unsigned p = 1;
    while (p < v) p <<= 1;
    return p;
}

}  // namespace

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

// Changes the revision even if there was no mesh. A successful build raises it once, a failed one
// twice, on entry and on failure.
void NavMesh::reset() {
    impl_->reset();
    hash_ = 0;
    ++revision_;
}

bool NavMesh::valid() const {
    return impl_->mesh != nullptr;
}

int NavMesh::tileCount() const {
    const dtNavMesh* m = impl_->mesh;
    if (!m) return 0;
    int n = 0;
    // Detour keeps a fixed array of tile slots; one without a header is empty.
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header) ++n;
    return n;
}

int NavMesh::polygonCount() const {
    const dtNavMesh* m = impl_->mesh;
    if (!m) return 0;
    int n = 0;
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header) n += t->header->polyCount;
    return n;
}

// Covers what shapes the baked result. The thread count is left out, since it changes only the
// time taken. A new setting that affects the mesh must be added here, or caches baked with another
// value of it would still be accepted.
std::uint64_t NavMesh::contentHash(const NavMeshBuildInput& input, const NavMeshBuildSettings& s) {
    Hasher h;
    h.value(kFormatVersion);
    // Fed in field by field rather than as a whole struct, so padding bytes do not enter the hash.
    for (float f : {s.cellSize, s.cellHeight, s.agentRadius, s.agentHeight, s.agentMaxSlope,
                    s.agentMaxClimb, s.regionMinSize, s.regionMergeSize, s.edgeMaxLength,
                    s.edgeMaxError, s.detailSampleDistance, s.detailSampleMaxError})
        h.value(f);
    h.value(s.tileSize);
    h.value(static_cast<int>(s.partition));
    h.value(s.widerAgentCount);
    for (int i = 0; i < s.widerAgentCount && i < NavMeshBuildSettings::kMaxWiderAgents; ++i) {
        h.value(s.widerAgents[static_cast<std::size_t>(i)].radius);
        h.value(s.widerAgents[static_cast<std::size_t>(i)].height);
    }
    // The length goes in before the contents, so numbers moving from one list to the next cannot
    // give the same byte stream.
    h.value(input.vertices().size());
    h.bytes(input.vertices().data(), input.vertices().size() * sizeof(float));
    h.value(input.indices().size());
    h.bytes(input.indices().data(), input.indices().size() * sizeof(int));
    h.bytes(input.areas().data(), input.areas().size());
    for (const auto& b : input.boxes()) {
        for (float f : {b.center.x, b.center.y, b.center.z, b.halfExtents.x, b.halfExtents.y,
                        b.halfExtents.z, b.rotation.w, b.rotation.x, b.rotation.y, b.rotation.z})
            h.value(f);
    }
    for (const auto& v : input.unwalkableVolumes()) {
        h.value(v.hull.size());
        for (const glm::vec2& p : v.hull) {
            h.value(p.x);
            h.value(p.y);
        }
        h.value(v.yMin);
        h.value(v.yMax);
    }
    return h.h;
}

// Replaces the current mesh. The old one goes first, so after a failure there is none, and the
// report carries the reason. Geometry pointers are kept only while this call runs.
NavMesh::Report NavMesh::build(const NavMeshBuildInput& input,
                               const NavMeshBuildSettings& settings) {
    const auto started = Clock::now();
    Report report;
    reset();
    // The common way out on failure: logs the reason and drops whatever has been put into impl_ so
    // far. Tile buffers not yet given to the mesh must be freed before calling it.
    auto failed = [&](const std::string& why) {
        report.message = "NavMesh::build: " + why;
        Log::error(report.message);
        reset();
        return report;
    };
    const NavMeshBuildSettings& s = settings;
    if (input.empty()) return failed("no geometry");
    // Written as the negation of what must hold, so that a NaN fails as well.
    if (!(s.cellSize > 0 && s.cellHeight > 0 && s.agentHeight > 0 && s.agentRadius >= 0 &&
          s.agentMaxClimb >= 0 && s.tileSize >= 16))
        return failed("cell sizes and agent size must be above 0 and tiles at least 16 cells");
    if (s.widerAgentCount < 0 || s.widerAgentCount > NavMeshBuildSettings::kMaxWiderAgents)
        return failed("at most " + std::to_string(NavMeshBuildSettings::kMaxWiderAgents) +
                      " wider agent classes");
    // Compares each class with the one before it, and the first with the base agent. The clearance
    // count in markNarrowGround depends on this order.
    for (int i = 0; i < s.widerAgentCount; ++i) {
        const auto& c = s.widerAgents[static_cast<std::size_t>(i)];
        const float r =
            i == 0 ? s.agentRadius : s.widerAgents[static_cast<std::size_t>(i - 1)].radius;
        const float hgt =
            i == 0 ? s.agentHeight : s.widerAgents[static_cast<std::size_t>(i - 1)].height;
        if (!(c.radius >= r && c.height >= hgt))
            return failed(
                "each wider agent class must be at least as wide and as tall as the "
                "one before");
    }

    BakeJob job;
    job.settings = s;
    job.verts = input.vertices().data();
    job.vertCount = static_cast<int>(input.vertices().size() / 3);
    job.tris = input.indices().data();
    const int triCount = input.triangleCount();
    rcCalcBounds(job.verts, job.vertCount, job.bmin, job.bmax);

    rcConfig& cfg = job.cfg;
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounded against the agent: height and radius up, climb down. With cellHeight 0.2, a height
    // of 1.9 needs 10 cells and a climb of 0.5 allows 2; with cellSize 0.3, a radius of 0.5 takes
    // 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
    cfg.maxSimplificationError = s.edgeMaxError;
    // Region sizes are given as the side of a square in cells, while Recast wants the area: 8
    // becomes 64.
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    // The border must see as far as the widest class's clearance, so that it is measured the
    // same on both sides of a tile edge.
    int widestCells = cfg.walkableRadius;
    for (int i = 0; i < s.widerAgentCount; ++i)
        widestCells = std::max(
            widestCells, static_cast<int>(std::ceil(
                             s.widerAgents[static_cast<std::size_t>(i)].radius / s.cellSize)));
    // With 64-cell tiles and a widest radius of 2 cells the border is 5, and the grid of one tile
    // is 74 cells wide.
    cfg.borderSize = widestCells + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    // A distance of 0 switches off the extra height samples; settings below 0.9 cells count as
    // off.
    cfg.detailSampleDist =
        s.detailSampleDistance < 0.9f ? 0.0f : s.cellSize * s.detailSampleDistance;
    cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;

    int gridW = 0, gridH = 0;
    rcCalcGridSize(job.bmin, job.bmax, cfg.cs, &gridW, &gridH);
    // Rounded up so a partly filled tile counts: 130 cells in tiles of 64 make 3.
    job.tilesX = (gridW + s.tileSize - 1) / s.tileSize;
    job.tilesZ = (gridH + s.tileSize - 1) / s.tileSize;
    const int tileCount = job.tilesX * job.tilesZ;
    if (tileCount <= 0) return failed("the geometry has no extent");
    // 32-bit polygon references: tile, polygon and salt bits share 32, and salt needs 10.
    const int tileBits = ilog2(nextPow2(static_cast<unsigned>(tileCount)));
    // 22 is what 32 bits leave after the salt. 100 tiles round up to 128 and take 7 bits, which
    // leaves 15, or 32768 polygons per tile.
    const int polyBits = std::min(16, 22 - tileBits);
    // Reached from 16385 tiles on: they need 15 bits and leave only 7 for polygons.
    if (polyBits < 8)
        return failed(std::to_string(tileCount) +
                      " tiles are too many for 32-bit polygon references; raise tileSize");
    job.maxPolysPerTile = 1 << polyBits;

    // Slope test once for the whole soup; workers only gather.
    job.recastAreas.resize(static_cast<std::size_t>(triCount));
    // The upward part of a unit normal is the cosine of the slope, so a steeper triangle has a
    // smaller value; for 45 degrees the limit is about 0.707.
    const float walkableY = std::cos(glm::radians(s.agentMaxSlope));
    for (int t = 0; t < triCount; ++t) {
        const float* v0 = job.verts + job.tris[t * 3] * 3;
        const float* v1 = job.verts + job.tris[t * 3 + 1] * 3;
        const float* v2 = job.verts + job.tris[t * 3 + 2] * 3;
        glm::vec3 e0(v1[0] - v0[0], v1[1] - v0[1], v1[2] - v0[2]);
        glm::vec3 e1(v2[0] - v0[0], v2[1] - v0[1], v2[2] - v0[2]);
        // The direction depends on the order of the corners: a triangle wound the other way points
        // down and does not count as ground.
        glm::vec3 n = glm::cross(e0, e1);
        const float len = glm::length(n);
        // A triangle without area has no normal; testing the length first avoids dividing by zero.
        const bool walkable = len > 0 && n.y / len > walkableY;
        // Shifted by 1 because 0 means solid to Recast, so area 0 must not be stored as 0.
        job.recastAreas[static_cast<std::size_t>(t)] =
            walkable ? static_cast<std::uint8_t>(input.areas()[static_cast<std::size_t>(t)] + 1)
                     : RC_NULL_AREA;
    }

    // Bin triangles and boxes into the tiles they touch, border included.
    const auto binStarted = Clock::now();
    job.tileTris.resize(static_cast<std::size_t>(tileCount));
    job.tileCuts.resize(static_cast<std::size_t>(tileCount));
    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    const float border = static_cast<float>(cfg.borderSize) * s.cellSize;
    // Calls f with the index of each tile whose bordered box meets the given rectangle, clamped to
    // the grid. With tiles 16 wide, a border of 1.25 and the corner at 0, x from 15 to 15.5
    // reaches floor(13.75 / 16) = 0 to floor(16.75 / 16) = 1, so tiles 0 and 1.
    auto forTiles = [&](float minX, float minZ, float maxX, float maxZ, auto&& f) {
        const int x0 =
            std::max(0, static_cast<int>(std::floor((minX - border - job.bmin[0]) / tileWorld)));
        const int z0 =
            std::max(0, static_cast<int>(std::floor((minZ - border - job.bmin[2]) / tileWorld)));
        const int x1 =
            std::min(job.tilesX - 1,
                     static_cast<int>(std::floor((maxX + border - job.bmin[0]) / tileWorld)));
        const int z1 =
            std::min(job.tilesZ - 1,
                     static_cast<int>(std::floor((maxZ + border - job.bmin[2]) / tileWorld)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) f(z * job.tilesX + x);
    };
    // Binned by bounding rectangle, so a slanted triangle may be listed for a tile it misses;
    // Recast clips it away there.
    for (int t = 0; t < triCount; ++t) {
        float minX = 1e30f, minZ = 1e30f, maxX = -1e30f, maxZ = -1e30f;
        for (int k = 0; k < 3; ++k) {
            const float* v = job.verts + job.tris[t * 3 + k] * 3;
            minX = std::min(minX, v[0]);
            maxX = std::max(maxX, v[0]);
            minZ = std::min(minZ, v[2]);
            maxZ = std::max(maxZ, v[2]);
        }
        forTiles(minX, minZ, maxX, maxZ,
                 [&](int tile) { job.tileTris[static_cast<std::size_t>(tile)].push_back(t); });
    }
    for (const auto& box : input.boxes()) {
        float ymin = 0, ymax = 0;
        job.cutHulls.push_back(footprintHull(box, ymin, ymax));
        // Starts one cell below the box, to catch the ground it stands on, and ends two cells
        // below its top, so that the top itself can stay walkable. A box from 0 to 2 with cells of
        // 0.2 clears floors from -0.2 to 1.6.
        job.cutRanges.emplace_back(ymin - cfg.ch, ymax - 2.0f * cfg.ch);
    }
    for (const auto& volume : input.unwalkableVolumes()) {
        std::vector<float> hull;
        // The second coordinate of a hull point is world z, so it goes into the third place.
        for (const glm::vec2& p : volume.hull) hull.insert(hull.end(), {p.x, 0.0f, p.y});
        job.cutHulls.push_back(std::move(hull));
        job.cutRanges.emplace_back(volume.yMin, volume.yMax);
    }
    // Boxes and volumes are alike from here on; the index c selects both hull and range in
    // buildTile.
    for (std::size_t c = 0; c < job.cutHulls.size(); ++c) {
        const auto& hull = job.cutHulls[c];
        float minX = 1e30f, minZ = 1e30f, maxX = -1e30f, maxZ = -1e30f;
        for (std::size_t i = 0; i < hull.size(); i += 3) {
            minX = std::min(minX, hull[i]);
            maxX = std::max(maxX, hull[i]);
            minZ = std::min(minZ, hull[i + 2]);
            maxZ = std::max(maxZ, hull[i + 2]);
        }
        forTiles(minX, minZ, maxX, maxZ, [&](int tile) {
            job.tileCuts[static_cast<std::size_t>(tile)].push_back(static_cast<int>(c));
        });
    }
    const double binMs = msSince(binStarted);

    // Tiles are independent: workers take the next one until none are left.
    const auto tilesStarted = Clock::now();
    std::vector<TileResult> results(static_cast<std::size_t>(tileCount));
    // hardware_concurrency() may return 0 when it cannot tell; the clamp below turns that into one
    // thread, and also avoids having more threads than tiles.
    int threads = s.threads > 0 ? s.threads : static_cast<int>(std::thread::hardware_concurrency());
    threads = std::clamp(threads, 1, tileCount);
    std::atomic<int> next{0};
    auto worker = [&] {
        // The atomic counter gives each index to one worker, and each worker writes only to the
        // slots of its own indices, so the results need no lock. The vector must not be resized
        // meanwhile.
        for (int i = next++; i < tileCount; i = next++)
            results[static_cast<std::size_t>(i)] = buildTile(job, i % job.tilesX, i / job.tilesX);
    };
    {
        // The block is there for its end, where the jthreads are joined; the results may be read
        // only after that. The calling thread works too, hence one thread fewer in the pool.
        std::vector<std::jthread> pool;
        for (int i = 1; i < threads; ++i) pool.emplace_back(worker);
        worker();
    }
    const double tilesMs = msSince(tilesStarted);

    const auto linkStarted = Clock::now();
    std::string error;
    // Takes the first error in tile order, so the message does not depend on which thread was
    // faster.
    for (auto& r : results)
        if (!r.error.empty() && error.empty()) error = r.error;
    // Frees the tiles the mesh has not taken over. Their pointers are cleared, so a second call
    // does nothing.
    auto freeResults = [&] {
        for (auto& r : results)
            if (r.data) dtFree(r.data), r.data = nullptr;
    };
    if (!error.empty()) {
        freeResults();
        return failed(error);
    }

    dtNavMeshParams params{};
    // The same corner and tile width as in buildTile; Detour finds a tile from a position by these
    // values.
    params.orig[0] = job.bmin[0];
    params.orig[1] = job.bmin[1];
    params.orig[2] = job.bmin[2];
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = tileCount;
    params.maxPolys = job.maxPolysPerTile;
    impl_->mesh = dtAllocNavMesh();
    if (!impl_->mesh || dtStatusFailed(impl_->mesh->init(&params))) {
        freeResults();
        return failed("navigation mesh init");
    }
    int polys = 0, tiles = 0;
    for (auto& r : results) {
        if (!r.data) continue;
        // DT_TILE_FREE_DATA makes the mesh free the buffer later, but only once the tile was
        // added. On failure it is still ours, so it is freed here with those not yet added.
        if (dtStatusFailed(impl_->mesh->addTile(r.data, r.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(r.data);
            r.data = nullptr;
            freeResults();
            return failed("adding a tile");
        }
        r.data = nullptr;  // owned by the mesh now
        polys += r.polys;
        ++tiles;
    }
    impl_->query = dtAllocNavMeshQuery();
    if (!impl_->query || dtStatusFailed(impl_->query->init(impl_->mesh, Impl::kQueryNodes)))
        return failed("query init");

    // Set only after the last step that can fail, so settings and hash describe the mesh that is
    // in place.
    impl_->widerAgents = s.widerAgentCount;
    settings_ = s;
    hash_ = contentHash(input, s);
    const double linkMs = msSince(linkStarted);
    char line[320];
    std::snprintf(line, sizeof line,
                  "NavMesh: baked %d tiles, %d polygons from %d triangles and %zu boxes in %.0f ms "
                  "(binning %.0f ms, tiles %.0f ms on %d threads, linking %.0f ms)",
                  tiles, polys, triCount, input.boxes().size(), msSince(started), binMs, tilesMs,
                  threads, linkMs);
    report.ok = true;
    report.message = line;
    Log::info(report.message);
    return report;
}

// Uses the cache if it was baked from the same geometry and settings, otherwise builds and writes
// a new one.
NavMesh::Report NavMesh::buildCached(const NavMeshBuildInput& input,
                                     const NavMeshBuildSettings& settings,
                                     const std::string& cachePath) {
    const auto started = Clock::now();
    const std::uint64_t expected = contentHash(input, settings);
    if (loadCache(cachePath, expected)) {
        Report r;
        r.ok = true;
        r.fromCache = true;
        char line[256];
        std::snprintf(line, sizeof line,
                      "NavMesh: loaded %d tiles, %d polygons from cache in %.1f ms", tileCount(),
                      polygonCount(), msSince(started));
        r.message = line;
        Log::info(r.message);
        return r;
    }
    Report r = build(input, settings);
    // A cache that cannot be written is logged by saveCache and does not spoil the report: the
    // mesh in memory is ready for use.
    if (r.ok) saveCache(cachePath);
    return r;
}

// ---- cache file ----
// Layout: magic, version, hash, settings, mesh params, tile count, then per tile its size and
// Detour data padded to 8 bytes. Native byte order: a cache never leaves the machine.

namespace {
// Written and read as raw bytes. A change to NavMeshBuildSettings moves the fields behind it, so
// it calls for a new kFormatVersion, and its members must stay plain values.
struct CacheHeader {
    char magic[8];
    std::uint32_t version;
    std::uint32_t tileCount;
    std::uint64_t hash;
    NavMeshBuildSettings settings;
    dtNavMeshParams params;
};
// Rounds up to a multiple of 8: 13 gives 16, and 16 stays.
constexpr std::size_t pad8(std::size_t n) {
    return (n + 7) & ~std::size_t(7);
}
}  // namespace

bool NavMesh::saveCache(const std::string& path) const {
    const dtNavMesh* m = impl_->mesh;
    if (!m) {
        Log::error("NavMesh::saveCache: no mesh to write to '" + path + "'");
        return false;
    }
    CacheHeader header{};
    std::memcpy(header.magic, kCacheMagic, sizeof header.magic);
    header.version = kFormatVersion;
    header.hash = hash_;
    header.settings = settings_;
    header.params = *m->getParams();
    // Uses the same test as the writing loop below; if the two differed, loadCache would find the
    // tile table damaged.
    for (int i = 0; i < m->getMaxTiles(); ++i)
        if (const dtMeshTile* t = m->getTile(i); t && t->header && t->dataSize > 0)
            ++header.tileCount;

    // A temporary name of this process's own: two games (or test programs) baking the same
    // theme at once must not write into one file.
    const std::string temp = path + "." + std::to_string(::getpid()) + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        Log::error("NavMesh::saveCache: cannot write '" + temp + "'");
        return false;
    }
    bool ok = std::fwrite(&header, sizeof header, 1, f) == 1;
    static const char zeros[8] = {};
    for (int i = 0; ok && i < m->getMaxTiles(); ++i) {
        const dtMeshTile* t = m->getTile(i);
        if (!t || !t->header || t->dataSize <= 0) continue;
        const std::uint64_t size = static_cast<std::uint64_t>(t->dataSize);
        // The chain stops at the first short write. The padding keeps the next tile on an 8-byte
        // boundary, which matters because loadCache uses the tiles where they lie in the file
        // image.
        ok = std::fwrite(&size, sizeof size, 1, f) == 1 &&
             std::fwrite(t->data, 1, static_cast<std::size_t>(size), f) == size &&
             std::fwrite(zeros, 1, pad8(size) - size, f) == pad8(size) - size;
    }
    // The file is closed even after a failed write. fclose comes first because it writes out what
    // is still buffered, so it can be the one to report a full disk.
    ok = (std::fclose(f) == 0) && ok;
    // Write then rename, so a crash mid-write never leaves a truncated cache behind.
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        Log::error("NavMesh::saveCache: writing '" + path + "' failed");
        return false;
    }
    return true;
}

// Reads the whole file, checks it step by step and swaps the mesh in at the very end. With a false
// return the current mesh, settings and revision are as before.
bool NavMesh::loadCache(const std::string& path, std::uint64_t expectedHash) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;  // no cache yet: the usual first run
    std::vector<unsigned char> blob;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long size = std::ftell(f);
        if (size > 0) {
            blob.resize(static_cast<std::size_t>(size));
            std::rewind(f);
            // After a short read the data is dropped, so the size check below rejects the file.
            if (std::fread(blob.data(), 1, blob.size(), f) != blob.size()) blob.clear();
        }
    }
    std::fclose(f);

    CacheHeader header{};
    if (blob.size() < sizeof header) {
        Log::warning("NavMesh::loadCache: '" + path + "' is truncated; ignored");
        return false;
    }
    std::memcpy(&header, blob.data(), sizeof header);
    if (std::memcmp(header.magic, kCacheMagic, sizeof header.magic) != 0 ||
        header.version != kFormatVersion) {
        Log::warning("NavMesh::loadCache: '" + path + "' is not a cache of this version; ignored");
        return false;
    }
    // The file is well formed but was baked from other geometry or settings; buildCached then
    // builds anew and overwrites it.
    if (header.hash != expectedHash) {
        Log::info("NavMesh::loadCache: '" + path + "' holds another mesh (stale); ignored");
        return false;
    }
    // Check the tile table before touching the current mesh.
    std::vector<std::pair<std::size_t, int>> tiles;
    std::size_t at = pad8(sizeof header);
    for (std::uint32_t i = 0; i < header.tileCount; ++i) {
        std::uint64_t size = 0;
        if (at + sizeof size > blob.size()) break;
        std::memcpy(&size, blob.data() + at, sizeof size);
        at += sizeof size;
        // Compared by subtraction because adding a damaged, huge size to `at` could wrap around.
        // The check above has made sure that `at` is not past the end.
        if (size == 0 || size > blob.size() - at) break;
        tiles.emplace_back(at, static_cast<int>(size));
        at += pad8(static_cast<std::size_t>(size));
    }
    // An early break above leaves fewer entries than the header promises, and one bad tile
    // discards the whole file.
    if (tiles.size() != header.tileCount) {
        Log::warning("NavMesh::loadCache: '" + path + "' has a damaged tile table; ignored");
        return false;
    }

    // Assembled apart from impl_, so a refusal by Detour only throws this object away.
    auto fresh = std::make_unique<Impl>();
    // Moved in before the tiles are added, since they point into this buffer. It must not be
    // resized or released while the mesh is in use.
    fresh->blob = std::move(blob);
    fresh->mesh = dtAllocNavMesh();
    bool ok = fresh->mesh && dtStatusSucceed(fresh->mesh->init(&header.params));
    // Tiles stay in the blob (no copy); the mesh links them in place and does not free them.
    for (std::size_t i = 0; ok && i < tiles.size(); ++i)
        ok = dtStatusSucceed(fresh->mesh->addTile(fresh->blob.data() + tiles[i].first,
                                                  tiles[i].second, 0, 0, nullptr));
    fresh->query = ok ? dtAllocNavMeshQuery() : nullptr;
    ok = ok && fresh->query && dtStatusSucceed(fresh->query->init(fresh->mesh, Impl::kQueryNodes));
    if (!ok) {
        Log::warning("NavMesh::loadCache: '" + path + "' holds tiles Detour refuses; ignored");
        return false;
    }
    fresh->widerAgents =
        std::clamp(header.settings.widerAgentCount, 0, NavMeshBuildSettings::kMaxWiderAgents);
    impl_ = std::move(fresh);
    settings_ = header.settings;
    hash_ = header.hash;
    ++revision_;
    return true;
}

// ---- queries ----

float NavMesh::agentRadius(int agentType) const {
    // Type 0 is the base agent and type n is widerAgents[n - 1]. Numbers outside the range go to
    // the nearest end: with two wider classes, 9 is read as 2.
    const int type = std::clamp(agentType, 0, settings_.widerAgentCount);
    return type == kBaseAgent ? settings_.agentRadius
                              : settings_.widerAgents[static_cast<std::size_t>(type - 1)].radius;
}

std::optional<glm::vec3> NavMesh::samplePosition(const glm::vec3& point, float maxDistance,
                                                 int areaMask, int agentType) const {
    // The negated comparison turns away NaN along with negative distances.
    if (!impl_->query || !(maxDistance >= 0)) return std::nullopt;
    const dtQueryFilter filter = impl_->filterFor(areaMask, agentType);
    // A distance of 0 still needs a search box with some size.
    const float r = std::max(maxDistance, 1e-3f);
    const float extents[3] = {r, r, r};
    glm::vec3 onMesh;
    if (!impl_->nearest(point, extents, filter, onMesh)) return std::nullopt;
    // The search box is a cube, so its corners lie beyond the distance asked for: with 1 a point
    // up to about 1.73 away could be found. The small allowance absorbs rounding, which matters
    // most at distance 0.
    if (glm::distance(point, onMesh) > maxDistance + 1e-4f) return std::nullopt;
    return onMesh;
}

// Snaps both ends to the mesh, finds the chain of polygons between them and returns the corner
// points of the shortest line through it. The result is empty without a mesh, when an end has no
// ground near it, or when the search fails.
std::vector<glm::vec3> NavMesh::findPath(const glm::vec3& from, const glm::vec3& to, int areaMask,
                                         int agentType) const {
    std::vector<glm::vec3> out;
    dtNavMeshQuery* q = impl_->query;
    if (!q) return out;
    const dtQueryFilter filter = impl_->filterFor(areaMask, agentType);
    glm::vec3 start, end;
    const dtPolyRef startRef = impl_->nearest(from, Impl::kSnapHalfExtents, filter, start);
    const dtPolyRef endRef = impl_->nearest(to, Impl::kSnapHalfExtents, filter, end);
    if (!startRef || !endRef) return out;
    constexpr int kMaxPolys = 4096;
    std::vector<dtPolyRef> polys(kMaxPolys);
    int count = 0;
    if (dtStatusFailed(q->findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(),
                                   &count, kMaxPolys)) ||
        count == 0)
        return out;
    // Detour answers with a partial path to the nearest polygon it reached if the target cannot
    // be. The end is then moved onto that polygon, so callers who need to arrive must compare the
    // last point with their target.
    if (polys[static_cast<std::size_t>(count - 1)] != endRef) {
        float closest[3];
        if (dtStatusSucceed(q->closestPointOnPoly(polys[static_cast<std::size_t>(count - 1)],
                                                  &end.x, closest, nullptr)))
            end = glm::vec3(closest[0], closest[1], closest[2]);
    }
    std::vector<float> corners(static_cast<std::size_t>(kMaxPolys) * 3);
    int cornerCount = 0;
    // Pulls the route tight inside the chain of polygons; the corners include both the start and
    // the end.
    q->findStraightPath(&start.x, &end.x, polys.data(), count, corners.data(), nullptr, nullptr,
                        &cornerCount, kMaxPolys);
    out.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        out.emplace_back(corners[static_cast<std::size_t>(i) * 3],
                         corners[static_cast<std::size_t>(i) * 3 + 1],
                         corners[static_cast<std::size_t>(i) * 3 + 2]);
    return out;
}

std::optional<glm::vec3> NavMesh::raycast(const glm::vec3& from, const glm::vec3& to, int areaMask,
                                          int agentType) const {
    dtNavMeshQuery* q = impl_->query;
    // Without a mesh, or with no ground near the start, the line counts as blocked at once and
    // `from` comes back unchanged. An empty result means a clear line.
    if (!q) return from;
    const dtQueryFilter filter = impl_->filterFor(areaMask, agentType);
    // Narrow sideways and tall, so the start is not moved far along the ground but may be well
    // above or below it.
    const float extents[3] = {0.5f, 2.0f, 0.5f};
    glm::vec3 start;
    const dtPolyRef startRef = impl_->nearest(from, extents, filter, start);
    if (!startRef) return from;
    float t = 0, normal[3];
    dtPolyRef visited[256];
    int visitedCount = 0;
    if (dtStatusFailed(q->raycast(startRef, &start.x, &to.x, &filter, &t, normal, visited,
                                  &visitedCount, 256)))
        return start;
    if (t > 1.0f) return std::nullopt;  // Detour reports FLT_MAX for a clear line
    // t is the fraction of the way at which the line met an edge: from x 2 to 10, t = 0.25 gives
    // 4.
    glm::vec3 hit = start + (to - start) * t;
    // The ray is walked in the ground plane, so the height mixed from both ends may be off the
    // surface; the last polygon visited supplies the real one. If that fails, the mixed height
    // stays.
    if (visitedCount > 0) {
        float h = 0;
        if (dtStatusSucceed(q->getPolyHeight(visited[visitedCount - 1], &hit.x, &h))) hit.y = h;
    }
    return hit;
}

}  // namespace engine

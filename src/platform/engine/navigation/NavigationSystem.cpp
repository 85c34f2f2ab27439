#include "platform/engine/navigation/NavigationSystem.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourPathQueue.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/navigation/NavMeshAgent.h"
#include "platform/engine/navigation/NavMeshImpl.h"
#include "platform/engine/navigation/NavMeshObstacle.h"

// Steering is DetourCrowd's; path planning is not. The crowd plans asynchronously through its
// path queue, a few hundred search steps a frame, which would leave remainingDistance unknown
// for frames after each setDestination. Instead every destination is planned at once with the
// mesh's own query and written into the crowd agent's corridor in the state the crowd itself
// leaves after a finished plan (target valid, no pending request). The crowd still replans on
// its own when the mesh under a corridor changes.

namespace engine {

namespace {

constexpr int kCorridorPolys = 250;       // the crowd's corridors hold 256 polygons
constexpr int kExtendBelowPolys = 32;     // a long path is re-planned when this few are left
constexpr int kLongPathPolys = 4096;      // for measuring paths longer than a corridor
constexpr float kArriveDistance = 0.05f;  // metres: closer than this counts as there
constexpr float kMovedTolerance = 1e-3f;  // metres: a transform moved further was moved by others
constexpr unsigned char kAvoidanceType = 0;
constexpr float kUp[3] = {0.0f, 1.0f, 0.0f};

glm::vec3 toVec(const float* p) {
    return glm::vec3(p[0], p[1], p[2]);
}

/// Length of what is left of the crowd's look-ahead corners when they reach the path's end;
/// FLT_MAX when the end lies beyond them.
float cornersToEnd(const dtCrowdAgent& ag) {
    if (ag.ncorners == 0) return 0.0f;
    if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return FLT_MAX;
    float d = dtVdist(ag.npos, ag.cornerVerts);
    for (int i = 1; i < ag.ncorners; ++i)
        d += dtVdist(&ag.cornerVerts[(i - 1) * 3], &ag.cornerVerts[i * 3]);
    return d;
}

float yawOf(const glm::vec3& direction) {
    return std::atan2(-direction.x, -direction.z);
}

}  // namespace

struct NavigationSystem::Impl {
    std::shared_ptr<NavMesh> mesh;
    const NavMesh* boundMesh = nullptr;
    int boundRevision = -1;
    dtCrowd* crowd = nullptr;
    // What agents of each type may cross on the bound mesh (index: agent type).
    dtQueryFilter filters[NavMesh::kMaxAgentType + 1];
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshObstacle*> obstacles;
    float largestObstacle = 0.0f;
    bool warnedFull = false;
    std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kLongPathPolys);
    std::vector<float> corners = std::vector<float>(static_cast<std::size_t>(kLongPathPolys) * 3);

    ~Impl() { dropCrowd(); }

    NavMesh::Impl* nav() const { return mesh && mesh->valid() ? &mesh->impl() : nullptr; }

    static int typeOf(const NavMeshAgent& a) {
        return std::clamp(a.agentType, 0, NavMesh::kMaxAgentType);
    }
    const dtQueryFilter& filterOf(const NavMeshAgent& a) const { return filters[typeOf(a)]; }

    void dropCrowd() {
        for (NavMeshAgent* a : agents) a->state_.crowdIndex = -1;
        for (NavMeshObstacle* o : obstacles) o->state_.crowdIndices.clear();
        if (crowd) dtFreeCrowd(crowd);
        crowd = nullptr;
    }

    /// Re-binds the crowd when the active mesh was swapped or rebuilt; the old crowd points
    /// into the old mesh and is never touched again.
    void sync() {
        const NavMesh* m = nav() ? mesh.get() : nullptr;
        const int revision = m ? m->revision() : -1;
        if (m == boundMesh && revision == boundRevision) return;
        dropCrowd();
        boundMesh = m;
        boundRevision = revision;
        if (!m) return;
        crowd = dtAllocCrowd();
        float widest = m->settings().agentRadius;
        for (int t = 0; t <= NavMesh::kMaxAgentType; ++t)
            widest = std::max(widest, m->agentRadius(t));
        const float maxRadius = std::max(2.0f, widest * 2.0f);
        if (!crowd || !crowd->init(kMaxCrowd, maxRadius, nav()->mesh)) {
            Log::error(
                "NavigationSystem: the agent crowd could not be set up on the navigation mesh");
            if (crowd) dtFreeCrowd(crowd);
            crowd = nullptr;
            return;
        }
        dtObstacleAvoidanceParams avoid = *crowd->getObstacleAvoidanceParams(0);
        avoid.velBias = 0.5f;
        avoid.adaptiveDivs = 5;
        avoid.adaptiveRings = 2;
        avoid.adaptiveDepth = 2;
        crowd->setObstacleAvoidanceParams(kAvoidanceType, &avoid);
        for (int t = 0; t <= NavMesh::kMaxAgentType; ++t) {
            filters[t] = nav()->filterFor(NavMesh::kAllAreas, t);
            *crowd->getEditableFilter(t) = filters[t];
        }
        warnedFull = false;
        for (NavMeshObstacle* o : obstacles) place(*o);
        for (NavMeshAgent* a : agents) join(*a);
    }

    dtCrowdAgent* crowdAgent(const NavMeshAgent& a) const {
        return crowd && a.state_.crowdIndex >= 0 ? crowd->getEditableAgent(a.state_.crowdIndex)
                                                 : nullptr;
    }

    static bool moving(const NavMeshAgent& a) {
        const auto& st = a.state_;
        return st.hasDestination && !st.stopped && !st.arrived && a.speed > 0.0f;
    }

    /// The speed to hand the crowd this frame. dtCrowd slows every agent linearly within two
    /// radii of its path's end; that is undone here so arrival follows autoBraking instead
    /// (a braking curve from `acceleration`, or none).
    float steeringSpeed(const NavMeshAgent& a, const dtCrowdAgent* ag) const {
        float speed = a.speed;
        if (!ag || a.state_.truncated) return speed;
        const float left = cornersToEnd(*ag);
        if (left == FLT_MAX) return speed;
        if (a.autoBraking)
            speed = std::min(speed, std::sqrt(2.0f * std::max(a.acceleration, 0.1f) *
                                              std::max(0.0f, left - a.stoppingDistance)) +
                                        0.05f);
        const float slowRadius = 2.0f * ag->params.radius;
        const float toEnd =
            ag->ncorners ? dtVdist2D(ag->npos, &ag->cornerVerts[(ag->ncorners - 1) * 3]) : 0.0f;
        if (toEnd < slowRadius) speed *= slowRadius / std::max(toEnd, slowRadius / 8.0f);
        return speed;
    }

    dtCrowdAgentParams paramsFor(const NavMeshAgent& a, const dtCrowdAgent* ag) const {
        dtCrowdAgentParams p{};
        p.radius = std::max(0.05f, a.radius);
        p.height = std::max(0.1f, a.height);
        p.maxAcceleration = std::max(0.0f, a.acceleration);
        const bool go = moving(a);
        p.maxSpeed = go ? steeringSpeed(a, ag) : 0.0f;
        // A standing agent looks for no neighbours, so nobody shoves it; movers steer around it.
        const bool avoid = go && a.obstacleAvoidance;
        p.collisionQueryRange = avoid ? p.radius * 12.0f + largestObstacle : 0.0f;
        p.pathOptimizationRange = p.radius * 30.0f;
        p.separationWeight = 0.0f;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                        (avoid ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
        p.obstacleAvoidanceType = kAvoidanceType;
        p.queryFilterType = static_cast<unsigned char>(typeOf(a));
        p.userData = const_cast<NavMeshAgent*>(&a);
        return p;
    }

    void writePosition(NavMeshAgent& a, const glm::vec3& onMesh) {
        Transform& t = a.transform();
        t.setPosition(onMesh + glm::vec3(0.0f, a.baseOffset, 0.0f));
        a.state_.written = t.position();
    }

    /// Puts an agent into the crowd at its object's position, snapped onto the mesh, and
    /// re-plans its destination. False while no mesh point is near.
    bool join(NavMeshAgent& a) {
        auto& st = a.state_;
        if (st.crowdIndex >= 0) return true;
        NavMesh::Impl* n = nav();
        if (!crowd || !n) return false;
        const glm::vec3 base = a.transform().position() - glm::vec3(0.0f, a.baseOffset, 0.0f);
        glm::vec3 onMesh;
        if (!n->nearest(base, NavMesh::Impl::kSnapHalfExtents, filterOf(a), onMesh)) {
            if (!st.warnedOffMesh)
                Log::warning("NavMeshAgent on '" + a.name() + "': no navigation mesh near (" +
                             std::to_string(base.x) + ", " + std::to_string(base.y) + ", " +
                             std::to_string(base.z) + "); it waits off the mesh");
            st.warnedOffMesh = true;
            return false;
        }
        const dtCrowdAgentParams p = paramsFor(a, nullptr);
        const int index = crowd->addAgent(&onMesh.x, &p);
        if (index < 0) {
            if (!warnedFull)
                Log::error("NavigationSystem: all " + std::to_string(kMaxCrowd) +
                           " steering slots are taken; '" + a.name() + "' waits off the mesh");
            warnedFull = true;
            return false;
        }
        st.crowdIndex = index;
        st.warnedOffMesh = false;
        st.arrived = false;
        st.remainingFrame = st.cornersFrame = -1;
        writePosition(a, onMesh);
        if (st.hasDestination && !plan(a, st.requested)) st.hasDestination = false;
        return true;
    }

    void leave(NavMeshAgent& a) {
        auto& st = a.state_;
        if (crowd && st.crowdIndex >= 0) crowd->removeAgent(st.crowdIndex);
        st.crowdIndex = -1;
        st.arrived = false;
        st.remainingFrame = st.cornersFrame = -1;
    }

    /// Plans a path to the mesh point nearest `target` and hands it to the crowd agent.
    bool plan(NavMeshAgent& a, const glm::vec3& target) {
        auto& st = a.state_;
        dtCrowdAgent* ag = crowdAgent(a);
        NavMesh::Impl* n = nav();
        if (!ag || !n || ag->state != DT_CROWDAGENT_STATE_WALKING) return false;
        glm::vec3 goal;
        const dtQueryFilter& filter = filterOf(a);
        const dtPolyRef goalRef = n->nearest(target, NavMesh::Impl::kSnapHalfExtents, filter, goal);
        if (!goalRef) return false;
        int count = 0;
        const dtStatus status =
            n->query->findPath(ag->corridor.getFirstPoly(), goalRef, ag->npos, &goal.x, &filter,
                               polys.data(), &count, kCorridorPolys);
        if (dtStatusFailed(status) || count == 0) return false;
        const dtPolyRef last = polys[static_cast<std::size_t>(count - 1)];
        glm::vec3 corridorEnd = goal;
        if (last != goalRef) {
            float closest[3];
            if (dtStatusFailed(n->query->closestPointOnPoly(last, &goal.x, closest, nullptr)))
                return false;
            corridorEnd = toVec(closest);
        }
        ag->corridor.setCorridor(&corridorEnd.x, polys.data(), count);
        ag->boundary.reset();
        // The crowd is told the corridor's end is the target, so it never starts its own
        // re-plans toward an unreachable goal; long paths are extended here instead.
        ag->partial = false;
        ag->targetRef = last;
        dtVcopy(ag->targetPos, &corridorEnd.x);
        ag->targetPathqRef = DT_PATHQ_INVALID;
        ag->targetReplan = false;
        ag->targetReplanTime = 0.0f;
        ag->targetState = DT_CROWDAGENT_TARGET_VALID;
        st.requested = target;
        st.destination = goal;
        st.hasDestination = true;
        st.arrived = false;
        st.truncated = dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
        st.remainingFrame = st.cornersFrame = -1;
        // Measured once here, so remainingDistance stays cheap on a long walk.
        st.beyondCorridor =
            st.truncated ? walkBeyond(filter, last, corridorEnd, goalRef, goal) : 0.0f;
        return true;
    }

    /// Length of the walk from `from` (in polygon `fromRef`) on to the goal.
    float walkBeyond(const dtQueryFilter& filter, dtPolyRef fromRef, const glm::vec3& from,
                     dtPolyRef goalRef, glm::vec3 goal) {
        NavMesh::Impl* n = nav();
        int count = 0;
        if (dtStatusFailed(n->query->findPath(fromRef, goalRef, &from.x, &goal.x, &filter,
                                              polys.data(), &count, kLongPathPolys)) ||
            count == 0)
            return glm::distance(from, goal);
        const dtPolyRef last = polys[static_cast<std::size_t>(count - 1)];
        if (last != goalRef) {
            float closest[3];
            if (dtStatusSucceed(n->query->closestPointOnPoly(last, &goal.x, closest, nullptr)))
                goal = toVec(closest);
        }
        return walkLength(&from.x, polys.data(), count, &goal.x);
    }

    /// Length of the straight walk from `start` along `path` to `end`.
    float walkLength(const float* start, const dtPolyRef* path, int count, const float* end) {
        int n = 0;
        nav()->query->findStraightPath(start, end, path, count, corners.data(), nullptr, nullptr,
                                       &n, kLongPathPolys);
        float d = 0.0f;
        const float* from = start;
        for (int i = 0; i < n; ++i) {
            d += dtVdist(from, &corners[static_cast<std::size_t>(i) * 3]);
            from = &corners[static_cast<std::size_t>(i) * 3];
        }
        return d + dtVdist(from, end);
    }

    float remaining(const NavMeshAgent& a) {
        const auto& st = a.state_;
        if (!st.hasDestination) return 0.0f;
        if (st.arrived) return st.arrivedRemaining;
        const dtCrowdAgent* ag = crowdAgent(a);
        if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) {
            // Off the mesh there is no path to measure; the straight line is the honest guess.
            return glm::distance(a.transform().position() - glm::vec3(0.0f, a.baseOffset, 0.0f),
                                 st.destination);
        }
        // The corridor ends where the walk ends (even while the crowd mends it after a change of
        // the mesh), except on a long walk, whose rest was measured when it was planned.
        // When the corners the crowd found in this frame's step reach the corridor's end (most
        // walks over open ground), the walk is measured along them instead of pulling the
        // string through the whole corridor again. They were found just before the step's
        // move, so for the frame the agent rounds a corner the figure runs a step long at most.
        float walk = ag->ncorners > 0 && st.cornersFrame == Engine::current().frameCount()
                         ? cornersToEnd(*ag)
                         : FLT_MAX;
        if (walk == FLT_MAX)
            walk = walkLength(ag->npos, ag->corridor.getPath(), ag->corridor.getPathCount(),
                              ag->corridor.getTarget());
        return walk + (st.truncated ? st.beyondCorridor : 0.0f);
    }

    void arrive(NavMeshAgent& a, float left) {
        auto& st = a.state_;
        st.arrived = true;
        st.arrivedRemaining = left <= kArriveDistance ? 0.0f : left;
        if (dtCrowdAgent* ag = crowdAgent(a)) {
            dtVset(ag->vel, 0, 0, 0);
            dtVset(ag->nvel, 0, 0, 0);
            dtVset(ag->dvel, 0, 0, 0);
            crowd->resetMoveTarget(st.crowdIndex);
        }
    }

    /// After a crowd step: extend long paths, detect arrival, write the object's pose.
    void afterStep(NavMeshAgent& a, float dt) {
        auto& st = a.state_;
        dtCrowdAgent* ag = crowdAgent(a);
        if (!ag || ag->state != DT_CROWDAGENT_STATE_WALKING) return;
        st.remainingFrame = -1;
        // The step found the corners ahead of a valid target; a plan below throws them out.
        st.cornersFrame =
            ag->targetState == DT_CROWDAGENT_TARGET_VALID ? Engine::current().frameCount() : -1;
        if (st.hasDestination && !st.arrived && ag->targetState == DT_CROWDAGENT_TARGET_VALID) {
            if (st.truncated) {
                if (ag->corridor.getPathCount() < kExtendBelowPolys) plan(a, st.requested);
            } else {
                const float left = cornersToEnd(*ag);
                const float stepLength = dtVlen(ag->vel) * dt;
                if (left <= std::max(a.stoppingDistance, kArriveDistance) ||
                    (!a.autoBraking && left <= stepLength))
                    arrive(a, left);
            }
        }
        writePosition(a, toVec(ag->npos));
        if (a.updateRotation && a.angularSpeed > 0.0f) {
            const glm::vec3 v(ag->vel[0], 0.0f, ag->vel[2]);
            if (glm::length(v) > 0.05f) {
                Transform& t = a.transform();
                const glm::quat q = t.rotation();
                const glm::vec3 f = q * glm::vec3(0.0f, 0.0f, -1.0f);
                const float target = yawOf(v);
                const float current = (f.x * f.x + f.z * f.z) > 1e-6f ? yawOf(f) : target;
                float delta = std::remainder(target - current, 2.0f * glm::pi<float>());
                const float maxStep = glm::radians(a.angularSpeed) * dt;
                delta = std::clamp(delta, -maxStep, maxStep);
                t.setRotation(glm::angleAxis(delta, toVec(kUp)) * q);
            }
        }
    }

    // ---- obstacles ----

    void unplace(NavMeshObstacle& o) {
        for (int index : o.state_.crowdIndices)
            if (crowd) crowd->removeAgent(index);
        o.state_.crowdIndices.clear();
    }

    /// Stands circles in for the obstacle's footprint: one for a cylinder, a row along a box's
    /// long side. Re-placed only when the obstacle moved, turned or changed size.
    void place(NavMeshObstacle& o) {
        NavMesh::Impl* n = nav();
        if (!crowd || !n) return;
        const Transform& t = o.transform();
        const glm::vec3 scale = glm::abs(t.lossyScale());
        const glm::vec3 centre = t.transformPoint(o.center);
        glm::vec3 forward = t.forward();
        forward.y = 0.0f;
        const float yaw = glm::length(forward) > 1e-4f ? yawOf(forward) : 0.0f;
        glm::vec3 half;
        if (o.shape == NavMeshObstacle::Shape::Box)
            half = 0.5f * o.size * scale;
        else
            half = glm::vec3(o.radius * std::max(scale.x, scale.z), 0.5f * o.height * scale.y,
                             o.radius * std::max(scale.x, scale.z));
        auto& st = o.state_;
        if (!st.crowdIndices.empty() && glm::distance(centre, st.placedCenter) < 0.05f &&
            std::abs(std::remainder(yaw - st.placedYaw, 2.0f * glm::pi<float>())) <
                glm::radians(1.0f) &&
            glm::distance(half, st.placedExtents) < 1e-3f)
            return;
        unplace(o);
        st.placedCenter = centre;
        st.placedYaw = yaw;
        st.placedExtents = half;

        int count = 1;
        float circle = half.x;
        glm::vec3 axis(0.0f);
        float length = 0.0f;
        if (o.shape == NavMeshObstacle::Shape::Box) {
            const bool alongX = half.x >= half.z;
            length = 2.0f * std::max(half.x, half.z);
            const float width = std::max(2.0f * std::min(half.x, half.z), 0.05f);
            // Few circles: an agent weighs only its six nearest neighbours.
            count = std::clamp(static_cast<int>(std::ceil(length / width)), 1, 4);
            circle = 0.5f * std::sqrt((length / count) * (length / count) + width * width);
            const glm::quat turn = glm::angleAxis(yaw, toVec(kUp));
            axis = turn * (alongX ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1));
        }
        largestObstacle = std::max(largestObstacle, circle);
        for (int i = 0; i < count; ++i) {
            const glm::vec3 at =
                centre + axis * ((static_cast<float>(i) + 0.5f) * length / count - 0.5f * length);
            glm::vec3 onMesh;
            if (!n->nearest(at, NavMesh::Impl::kSnapHalfExtents, filters[0], onMesh)) continue;
            dtCrowdAgentParams p{};
            p.radius = circle;
            p.height = std::max(0.1f, 2.0f * half.y);
            p.pathOptimizationRange = 1.0f;
            p.userData = &o;
            const int index = crowd->addAgent(&onMesh.x, &p);
            if (index >= 0) st.crowdIndices.push_back(index);
        }
    }
};

NavigationSystem::NavigationSystem() : impl_(std::make_unique<Impl>()) {}

NavigationSystem::~NavigationSystem() {
    for (NavMeshAgent* a : impl_->agents) a->state_.registered = false;
    for (NavMeshObstacle* o : impl_->obstacles) o->state_.registered = false;
}

void NavigationSystem::setNavMesh(std::shared_ptr<NavMesh> mesh) {
    if (mesh && !mesh->valid()) {
        Log::error(
            "NavigationSystem::setNavMesh: the mesh is empty (not built or loaded); navigation is "
            "cleared");
        mesh = nullptr;
    }
    impl_->mesh = std::move(mesh);
    impl_->sync();
}

const std::shared_ptr<NavMesh>& NavigationSystem::navMesh() const {
    return impl_->mesh;
}

std::optional<glm::vec3> NavigationSystem::samplePosition(const glm::vec3& point, float maxDistance,
                                                          int areaMask, int agentType) const {
    if (!impl_->nav()) return std::nullopt;
    return impl_->mesh->samplePosition(point, maxDistance, areaMask, agentType);
}

std::vector<glm::vec3> NavigationSystem::findPath(const glm::vec3& from, const glm::vec3& to,
                                                  int areaMask, int agentType) const {
    if (!impl_->nav()) return {};
    return impl_->mesh->findPath(from, to, areaMask, agentType);
}

int NavigationSystem::agentCount() const {
    return static_cast<int>(impl_->agents.size());
}

void NavigationSystem::update(float deltaTime) {
    Impl& m = *impl_;
    m.sync();
    if (!m.crowd) return;
    for (NavMeshAgent* a : m.agents) {
        if (a->state_.crowdIndex < 0) {
            m.join(*a);
        } else if (glm::distance(a->transform().position(), a->state_.written) > kMovedTolerance) {
            // Moved by other code: carry on from the new place.
            m.leave(*a);
            m.join(*a);
        }
    }
    for (NavMeshObstacle* o : m.obstacles) m.place(*o);
    if (deltaTime <= 0.0f) return;

    for (NavMeshAgent* a : m.agents)
        if (const dtCrowdAgent* ag = m.crowdAgent(*a)) {
            const dtCrowdAgentParams p = m.paramsFor(*a, ag);
            m.crowd->updateAgentParameters(a->state_.crowdIndex, &p);
        }
    m.crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* a : m.agents) m.afterStep(*a, deltaTime);
}

// ---- for the components ----

void NavigationSystem::addAgent(NavMeshAgent& agent) {
    if (agent.state_.registered) return;
    agent.state_.registered = true;
    impl_->agents.push_back(&agent);
    impl_->sync();
    impl_->join(agent);
}

void NavigationSystem::removeAgent(NavMeshAgent& agent) {
    if (!agent.state_.registered) return;
    impl_->leave(agent);
    agent.state_.registered = false;
    std::erase(impl_->agents, &agent);
}

bool NavigationSystem::setDestination(NavMeshAgent& agent, const glm::vec3& target) {
    auto& st = agent.state_;
    if (!st.registered) {
        Log::warning("NavMeshAgent::setDestination on '" + agent.name() +
                     "': the agent is disabled");
        return false;
    }
    impl_->sync();
    if (st.crowdIndex < 0 && !impl_->join(agent)) {
        // Not on a mesh yet: head there once it joins.
        st.requested = target;
        st.destination = target;
        st.hasDestination = true;
        st.arrived = false;
        return false;
    }
    // Chasers set the same point every frame; keep the path (and an arrival) instead of
    // re-planning.
    if (st.hasDestination && glm::distance(target, st.requested) < 1e-3f) return true;
    return impl_->plan(agent, target);
}

void NavigationSystem::setStopped(NavMeshAgent& agent, bool stopped) {
    agent.state_.stopped = stopped;
    impl_->sync();
    if (dtCrowdAgent* ag = impl_->crowdAgent(agent); ag && stopped) {
        dtVset(ag->vel, 0, 0, 0);
        dtVset(ag->nvel, 0, 0, 0);
        dtVset(ag->dvel, 0, 0, 0);
    }
}

float NavigationSystem::remainingDistance(const NavMeshAgent& agent) {
    impl_->sync();
    auto& st = const_cast<NavMeshAgent&>(agent).state_;
    const std::int64_t frame = Engine::current().frameCount();
    if (st.remainingFrame == frame) return st.remainingCache;
    const float d = impl_->remaining(agent);
    st.remainingCache = d <= kArriveDistance ? 0.0f : d;
    st.remainingFrame = frame;
    return st.remainingCache;
}

bool NavigationSystem::hasPath(const NavMeshAgent& agent) const {
    impl_->sync();
    return agent.state_.hasDestination && impl_->crowdAgent(agent) != nullptr;
}

glm::vec3 NavigationSystem::velocity(const NavMeshAgent& agent) const {
    impl_->sync();
    const dtCrowdAgent* ag = impl_->crowdAgent(agent);
    return ag ? toVec(ag->vel) : glm::vec3(0.0f);
}

bool NavigationSystem::warp(NavMeshAgent& agent, const glm::vec3& position) {
    auto& st = agent.state_;
    impl_->sync();
    NavMesh::Impl* n = impl_->nav();
    glm::vec3 onMesh;
    if (!st.registered || !impl_->crowd || !n ||
        !n->nearest(position, NavMesh::Impl::kSnapHalfExtents, impl_->filterOf(agent), onMesh)) {
        Log::warning("NavMeshAgent::warp on '" + agent.name() + "': " +
                     (!st.registered ? "the agent is disabled"
                                     : "no navigation mesh near (" + std::to_string(position.x) +
                                           ", " + std::to_string(position.y) + ", " +
                                           std::to_string(position.z) + ")"));
        return false;
    }
    impl_->leave(agent);
    st.hasDestination = false;
    st.truncated = false;
    impl_->writePosition(agent, onMesh);
    return impl_->join(agent);
}

void NavigationSystem::resetPath(NavMeshAgent& agent) {
    auto& st = agent.state_;
    st.hasDestination = false;
    st.arrived = false;
    st.truncated = false;
    st.remainingFrame = st.cornersFrame = -1;
    impl_->sync();
    if (impl_->crowdAgent(agent)) impl_->crowd->resetMoveTarget(st.crowdIndex);
}

bool NavigationSystem::isOnNavMesh(const NavMeshAgent& agent) const {
    impl_->sync();
    const dtCrowdAgent* ag = impl_->crowdAgent(agent);
    return ag && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

void NavigationSystem::addObstacle(NavMeshObstacle& obstacle) {
    if (obstacle.state_.registered) return;
    obstacle.state_.registered = true;
    impl_->obstacles.push_back(&obstacle);
    impl_->sync();
    impl_->place(obstacle);
}

void NavigationSystem::removeObstacle(NavMeshObstacle& obstacle) {
    if (!obstacle.state_.registered) return;
    impl_->unplace(obstacle);
    obstacle.state_.registered = false;
    std::erase(impl_->obstacles, &obstacle);
}

}  // namespace engine

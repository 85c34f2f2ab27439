#pragma once
#include <memory>

namespace engine {
class Mesh;
}

namespace content {

struct GunDef;

/// A low-poly model of `gun` built from primitives, lying along +X (muzzle at +X) and centred
/// on the origin, in metres. Submesh 0 is the body (vertex colours), submesh 1 the scope glass.
std::shared_ptr<engine::Mesh> gunMesh(const GunDef& gun);

}  // namespace content

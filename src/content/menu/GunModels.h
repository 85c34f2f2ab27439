#pragma once
#include <memory>

namespace engine {
class Mesh;
struct Image;
}  // namespace engine

namespace content {

struct GunDef;

/// A low-poly model of `gun` built from primitives, lying along +X (muzzle at +X) and centred
/// on the origin, in metres. Submesh 0 is the body (vertex colours), submesh 1 the scope glass.
std::shared_ptr<engine::Mesh> gunMesh(const GunDef& gun);
/// Whether `gun`'s model stands on a bipod: then the bipod's feet are its lowest points.
bool gunHasBipod(const GunDef& gun);
/// The side outline of `mesh` (a gun model), muzzle to the right, white with soft edges on a
/// clear `width` x `height` picture, centred and as large as fits with `margin` pixels.
std::shared_ptr<engine::Image> gunIcon(const engine::Mesh& mesh, int width, int height,
                                       int margin = 2);

}  // namespace content

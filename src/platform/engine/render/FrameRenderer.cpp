/*
 * Draws a frame with OpenGL: the cameras' sky, meshes and world overlays go into a pass target,
 * that target is copied to the display, and the screen overlays follow at full resolution. Uploads
 * of meshes and pictures are cached by address and checked against an owner and a version. The
 * passes share one overlay vertex buffer and the scratch draw lists, so uploadOverlays must run
 * before anything that draws overlays. Warm-up steps reuse the same passes and buffers, which is
 * why they come before the frame's own upload. Passes put back the GL state the next one relies
 * on.
 */
#include "platform/engine/render/FrameRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <unordered_map>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Overlays.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ColorAdjustEffect.h"
#include "platform/engine/render/DepthOfFieldEffect.h"
#include "platform/engine/render/DepthOfFieldPass.h"
#include "platform/engine/render/Display.h"
#include "platform/engine/render/GlProgram.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/PipelineWarmUp.h"
#include "platform/engine/render/QualitySettings.h"
#include "platform/engine/render/RenderSettings.h"

namespace engine {

namespace {

// ---- shaders ----

const char* kFogGlsl = R"(
uniform int uFogMode;     // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec3 uFogParams;  // start, end, density
float fogFactor(float d) {
    if (uFogMode == 1) {
        float span = max(uFogParams.y - uFogParams.x, 1e-4);
        return clamp((uFogParams.y - d) / span, 0.0, 1.0);
    }
    if (uFogMode == 2) return clamp(exp(-uFogParams.z * d), 0.0, 1.0);
    if (uFogMode == 3) { float x = uFogParams.z * d; return clamp(exp(-x * x), 0.0, 1.0); }
    return 1.0;
}
)";

// Lighting is per vertex: the models are low-poly and flat-faceted, and a software
// rasteriser pays for every fragment instruction.
const char* kStandardVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform int uUnlit;
uniform vec4 uRim;  // rgb, power
uniform int uRimOn;
uniform int uFogPerPixel;
out vec4 vColor;
out vec2 vUv;
out vec3 vLight;
out vec3 vRim;
out float vFog;
out vec3 vToPoint;
void main() {
    vec4 wp = uModel * vec4(aPos, 1.0);
    gl_Position = uViewProj * wp;
    vec3 n = normalize(uNormalMat * aNormal);
    vLight = uUnlit == 1 ? vec3(1.0) : uAmbient + uSunColor * max(dot(n, uToSun), 0.0);
    // Uniform branches cost nothing when not taken: the software rasteriser skips them.
    vRim = vec3(0.0);
    if (uRimOn == 1) {
        vec3 toEye = normalize(uEye - wp.xyz);
        vRim = uRim.rgb * pow(1.0 - clamp(abs(dot(n, toEye)), 0.0, 1.0), max(uRim.a, 0.01));
    }
    vColor = aColor;
    vUv = aUv;
    // The offset interpolates exactly across a triangle; its length would not.
    vToPoint = wp.xyz - uEye;
    vFog = uFogPerPixel == 1 ? 1.0 : fogFactor(length(vToPoint));
}
)";

// Light scales only the base colour; emission and rim are added after it, so they show on unlit
// sides too. Fog then mixes the sum towards uFogColor, where a factor of 1 means no fog. Alpha
// takes no part in the fog, so a transparent surface stays as transparent at a distance.
const char* kStandardFs = R"(
in vec4 vColor;
in vec2 vUv;
in vec3 vLight;
in vec3 vRim;
in float vFog;
in vec3 vToPoint;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uFogColor;
uniform int uFogPerPixel;
uniform sampler2D uTex;
uniform int uHasTex;
out vec4 oColor;
void main() {
    vec4 base = uColor * vColor;
    if (uHasTex == 1) base *= texture(uTex, vUv);
    vec3 c = base.rgb * vLight + uEmission + vRim;
    float f = uFogPerPixel == 1 ? fogFactor(length(vToPoint)) : vFog;
    oColor = vec4(mix(uFogColor, c, f), base.a);
}
)";

// The far-plane point is linear in screen position before the divide, so the vertex stage
// can produce it and the fragment stage only divides and normalises.
const char* kSkyVs = R"(
uniform mat4 uInvViewProj;
out vec4 vFar;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vFar = uInvViewProj * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The vertical part of the view direction picks the colour. Above the horizon the square root
// makes the blend fast at first: e = 0.25 is already half way to the top colour. Below it the
// ground colour is reached in full at e = -0.25, since -e * 4 is then 1.
const char* kSkyFs = R"(
in vec4 vFar;
uniform vec3 uEye;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uGround;
uniform vec4 uTint;
out vec4 oColor;
void main() {
    vec3 dir = normalize(vFar.xyz / vFar.w - uEye);
    float e = dir.y;
    vec3 c = e >= 0.0 ? mix(uHorizon.rgb, uTop.rgb, sqrt(e))
                      : mix(uHorizon.rgb, uGround.rgb, clamp(-e * 4.0, 0.0, 1.0));
    oColor = vec4(c * uTint.rgb, 1.0);
}
)";

// Applies brightness, then contrast around middle grey, then saturation, then tint. With contrast
// 2 and brightness 1, a channel at 0.75 becomes (0.75 - 0.5) * 2 + 0.5 = 1.0. Saturation 0 leaves
// the grey value g and 1 leaves the colour as it is. Values of 1, 1, 1 and a white tint change
// nothing, which the warm-up uses. The source texture has the size of the pass, so gl_FragCoord
// over uTexSize reads the texel under the pixel itself.
const char* kColorAdjustFs = R"(
uniform sampler2D uSrc;
uniform vec2 uTexSize;
uniform vec4 uAdjust;  // saturation, brightness, contrast
uniform vec3 uTint;
out vec4 oColor;
void main() {
    vec3 c = texture(uSrc, gl_FragCoord.xy / uTexSize).rgb;
    c *= uAdjust.y;
    c = (c - 0.5) * uAdjust.z + 0.5;
    float g = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(g), c, uAdjust.x) * uTint;
    oColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Serves both kinds of overlay: uMvp is a pixel projection for screen batches and camera times
// batch matrix for world batches. The vertices have no depth of their own, so a world batch is
// flat in its local z = 0 plane.
const char* kOverlayVs = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPos, 0.0, 1.0);
}
)";

// Samples without a branch for missing pictures; a batch without one gets the 1×1 white texture,
// which leaves the vertex colour unchanged.
const char* kOverlayFs = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * vColor; }
)";

// Pass withFog for a program whose stages call fogFactor; of the programs linked here only the
// standard one does, in both stages.
GLuint link(const char* vs, const char* fs, const char* what, bool withFog) {
    return gl::linkProgram(vs, fs, what, withFog ? kFogGlsl : "");
}

// The mesh program and its uniform locations. The locations hold no usable value until locate()
// has run on a linked id, so read them only after standardReady() returned true.
struct StandardProgram {
    GLuint id = 0;
    GLint model, viewProj, normalMat, eye, toSun, sunColor, ambient, unlit, rim, fogPerPixel,
        fogMode, fogParams, color, emission, fogColor, tex, hasTex, rimOn;
    void locate() {
        // A name the linker dropped as unused gives -1, which glUniform calls ignore without an
        // error.
        auto u = [this](const char* n) { return glGetUniformLocation(id, n); };
        model = u("uModel");
        viewProj = u("uViewProj");
        normalMat = u("uNormalMat");
        eye = u("uEye");
        toSun = u("uToSun");
        sunColor = u("uSunColor");
        ambient = u("uAmbient");
        unlit = u("uUnlit");
        rim = u("uRim");
        fogPerPixel = u("uFogPerPixel");
        fogMode = u("uFogMode");
        fogParams = u("uFogParams");
        color = u("uColor");
        emission = u("uEmission");
        fogColor = u("uFogColor");
        tex = u("uTex");
        hasTex = u("uHasTex");
        rimOn = u("uRimOn");
    }
};

// The interleaved layout that meshFor uploads. Colours are packed into four bytes, which takes 12
// bytes off each vertex compared with four floats.
struct Vertex3D {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t color[4];
};
// 12 bytes of position, 12 of normal, 8 of uv and 4 of colour. The attribute offsets and the
// stride in meshFor come from this struct, so padding would only waste memory, but a change of
// size should be a deliberate one.
static_assert(sizeof(Vertex3D) == 36);
static_assert(sizeof(Vertex2D) == 32, "overlay vertices are uploaded as they are");

// One mesh's upload. The weak owner does not keep the mesh alive; it tells a live mesh from a new
// one that was allocated at the same address, and lets collectGarbage find uploads nobody needs.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    std::uint64_t version = 0;
    std::weak_ptr<Mesh> owner;
    // False also remembers a mesh that failed validation, so it is not checked again each frame
    // until its version changes.
    bool valid = false;
};

// One picture's upload, with the same owner and version scheme as GpuMesh. An id of 0 beside a
// matching version means the pixels were rejected, and the white texture stands in.
struct GpuTexture {
    GLuint id = 0;
    std::uint64_t version = 0;
    bool opaque = false;  // every pixel's alpha is 255: drawn over, nothing shows through
    bool mipmapped = false;
    std::weak_ptr<const Image> owner;
};

// A colour (+ optional depth) target of a given size, optionally multisampled.
struct Target {
    // Either color (a renderbuffer) or texture is set, never both, depending on how ensureTarget
    // built it. The names are zero when nothing is allocated.
    GLuint fbo = 0, color = 0, depth = 0, texture = 0;
    int width = 0, height = 0, samples = 1;
    bool hasDepth = false;
};

// Points p with dot(n, p) + d >= 0 are on the inner side. The normal has unit length after
// frustumPlanes, so the sum is a distance in world units.
struct Plane {
    glm::vec3 n;
    float d;
};

// Clamps first, so out-of-range colours saturate instead of wrapping round; 0.5 gives 127.5 and
// rounds to 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The part of the pass (w×h pixels) a camera's normalised rect covers.
glm::ivec4 scaledRect(const Camera& cam, int w, int h) {
    const glm::vec4& r = cam.rect;
    // The two edges are clamped separately, so a rect that hangs over the border keeps only its
    // inner part. One that lies wholly outside collapses to zero size, and drawCameras skips it.
    float x0 = std::clamp(r.x, 0.0f, 1.0f), y0 = std::clamp(r.y, 0.0f, 1.0f);
    float x1 = std::clamp(r.x + r.z, 0.0f, 1.0f), y1 = std::clamp(r.y + r.w, 0.0f, 1.0f);
    // Edges are rounded, not the width, so cameras side by side share an edge with no gap or
    // overlap. At 1281 pixels two halves meet at 640.5, rounded to 641: the left one is 641 wide
    // and the right one 640.
    int px0 = static_cast<int>(std::lround(x0 * static_cast<float>(w)));
    int py0 = static_cast<int>(std::lround(y0 * static_cast<float>(h)));
    int px1 = static_cast<int>(std::lround(x1 * static_cast<float>(w)));
    int py1 = static_cast<int>(std::lround(y1 * static_cast<float>(h)));
    return {px0, py0, px1 - px0, py1 - py0};
}

// Whether six vertices are two triangles that make one rectangle covering [0, w] x [0, h].
bool coversScreen(const std::vector<Vertex2D>& t, int w, int h) {
    if (t.size() != 6) return false;
    // Starts inverted, so the first vertex sets both corners of the bounding box.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const Vertex2D& v : t) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // The box may be larger than the screen; what hangs over is clipped. Only a gap at a border
    // rules the batch out.
    if (lo.x > 0.0f || lo.y > 0.0f || hi.x < static_cast<float>(w) || hi.y < static_cast<float>(h))
        return false;
    // Each triangle is three corners of the box; together they cover it when the corners they
    // leave out are opposite ones.
    int leftOut[2];
    // A corner gets a number from two bits, 1 for right and 2 for top, and used collects the
    // corners a triangle touches. The triangle (0,0), (w,0), (w,h) touches 0, 1 and 3, so used is
    // binary 1011 and the corner left out is 2.
    for (int k = 0; k < 2; ++k) {
        int used = 0;
        for (int j = 0; j < 3; ++j) {
            const glm::vec2 p = t[static_cast<std::size_t>(k * 3 + j)].position;
            const bool right = p.x == hi.x, top = p.y == hi.y;
            // Exact comparison is intended: the values in lo and hi were copied from these
            // vertices. A vertex that is not on a corner of the box, as in a rotated quad, fails
            // here.
            if ((!right && p.x != lo.x) || (!top && p.y != lo.y)) return false;
            used |= 1 << ((right ? 1 : 0) | (top ? 2 : 0));
        }
        // Fewer than three different corners means a degenerate triangle that covers no area.
        if (std::popcount(static_cast<unsigned>(used)) != 3) return false;
        leftOut[k] = std::countr_zero(static_cast<unsigned>(~used & 0xF));
    }
    // Opposite corners differ in both bits: 0 and 3, or 1 and 2. The triangle above leaves out 2
    // and its partner (0,0), (w,h), (0,h) leaves out 1, and 2 ^ 1 is 3. Two triangles that leave
    // out the same corner or neighbouring ones overlap and leave part of the box bare.
    return (leftOut[0] ^ leftOut[1]) == 3;
}

// Takes the six clip planes straight from the view-projection matrix. A point is inside when -w <=
// x <= w in clip space, and likewise for y and z, so row 3 plus or minus each other row is a plane
// in world space.
void frustumPlanes(const glm::mat4& m, Plane out[6]) {
    // glm stores columns, so a row is gathered across the four of them.
    auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    glm::vec4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        float len = glm::length(glm::vec3(p[i]));
        // Dividing by the normal's length turns the plane equation into a distance that can be
        // compared with a sphere's radius. The small limit avoids a division by zero for a
        // degenerate matrix.
        len = len > 1e-12f ? len : 1.0f;
        out[i] = {glm::vec3(p[i]) / len, p[i].w / len};
    }
}

}  // namespace

// A frame's warm-up steps stop once this much time went into them (a step that compiles
// takes longer on its own).
constexpr std::chrono::milliseconds kWarmUpBudget{4};

// Holds the GL objects and the scratch lists of the renderer. Its methods need the display's
// context to be current, as does the destructor unless abandoned is set.
struct FrameRenderer::Impl {
    StandardProgram standard;
    GLuint skyProgram = 0, adjustProgram = 0, overlayProgram = 0;
    GLint skyInvVp = -1, skyEye = -1, skyTop = -1, skyHorizon = -1, skyGround = -1, skyTint = -1;
    GLint adjSrc = -1, adjTexSize = -1, adjAdjust = -1, adjTint = -1;
    GLint ovMvp = -1, ovTex = -1;
    // emptyVao has no attributes: the core profile requires a bound vertex array even for the
    // full-screen triangles, which take their corners from gl_VertexID.
    GLuint emptyVao = 0, overlayVao = 0, overlayVbo = 0;
    // Sampler objects override a texture's own filter and wrap settings. One uploaded picture can
    // thus repeat on a mesh and clamp as a sprite without being changed in between.
    GLuint whiteTexture = 0, samplerRepeat = 0, samplerClamp = 0;
    Target scene, post;
    DepthOfFieldPass depthOfField;
    // Keyed by bare address, which may be reused after a mesh is gone; meshFor and textureFor
    // check the owner before they trust an entry.
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Image*, GpuTexture> textures;
    // Frames finished so far. It holds the warm-up back until one has been drawn, and sets the
    // rhythm of collectGarbage.
    std::int64_t frame = 0;
    bool ok = false;
    bool abandoned = false;

    // Per-frame scratch.
    struct Item {
        // Null in the warm-up's item, so drawMeshes must not use it.
        const MeshRenderer* renderer;
        glm::mat4 model;
        glm::mat3 normalMat;
        glm::vec3 center;
        float radius;
        // One bit for the object's layer, tested against a camera's cullingMask.
        std::uint32_t layerBit;
    };
    struct Draw {
        // Points into items, or at a local item in warmStep. The lists are only good while that
        // storage stays put, so items must not be refilled between filling the lists and drawing
        // them.
        const Item* item;
        const Material* material;
        // Points into the meshes map. References into an unordered_map survive later insertions,
        // and entries are erased only by collectGarbage, at the end of a frame.
        GpuMesh* mesh;
        Mesh::Submesh range;
        // From the camera to the centre of the bounding sphere, used only for sorting.
        float distance;
    };
    std::vector<Item> items;
    std::vector<Draw> opaque, transparent;
    // Not owned: it points at the caller's list during drawFrame, and for a moment at
    // warmOverlay's own list.
    const DrawList2D* overlays = nullptr;  // this frame's, for the passes
    // For each batch, by the same index, where its vertices start in overlayVbo. It is valid only
    // for the list uploadOverlays last ran on.
    std::vector<GLint> overlayFirst;

    // Only the overlay program is built up front: it draws the first frame (the splash card),
    // and a software rasteriser's shader compiler is slow. The others are built by the
    // warm-up in the frames after that, or at once by the first frame that needs one.
    enum ProgramState { NotBuilt, Built, Failed };
    // Failed is kept, so a program that does not link is tried once and not again in each frame.
    ProgramState standardState = NotBuilt, skyState = NotBuilt, adjustState = NotBuilt;

    // Links the mesh program on first use. When it fails, meshes are left out and the rest of the
    // frame is still drawn.
    bool standardReady() {
        if (standardState == NotBuilt) {
            standard.id = link(kStandardVs, kStandardFs, "standard", true);
            if (standard.id) standard.locate();
            standardState = standard.id ? Built : Failed;
        }
        return standardState == Built;
    }
    // As standardReady, for the sky. drawCamera falls back to the background colour when this
    // returns false.
    bool skyReady() {
        if (skyState == NotBuilt) {
            skyProgram = link(kSkyVs, kSkyFs, "sky", false);
            skyState = skyProgram ? Built : Failed;
            if (skyState == Failed) return false;
            skyInvVp = glGetUniformLocation(skyProgram, "uInvViewProj");
            skyEye = glGetUniformLocation(skyProgram, "uEye");
            skyTop = glGetUniformLocation(skyProgram, "uTop");
            skyHorizon = glGetUniformLocation(skyProgram, "uHorizon");
            skyGround = glGetUniformLocation(skyProgram, "uGround");
            skyTint = glGetUniformLocation(skyProgram, "uTint");
        }
        return skyState == Built;
    }
    // As standardReady, for the colour adjustment. When it returns false the camera's picture
    // stays unadjusted.
    bool adjustReady() {
        if (adjustState == NotBuilt) {
            adjustProgram = link(gl::kFullscreenTriangleVs, kColorAdjustFs, "colour adjust", false);
            adjustState = adjustProgram ? Built : Failed;
            if (adjustState == Failed) return false;
            adjSrc = glGetUniformLocation(adjustProgram, "uSrc");
            adjTexSize = glGetUniformLocation(adjustProgram, "uTexSize");
            adjAdjust = glGetUniformLocation(adjustProgram, "uAdjust");
            adjTint = glGetUniformLocation(adjustProgram, "uTint");
        }
        return adjustState == Built;
    }
    // Each pipeline state is drawn once, invisibly, before a frame needs it. The pass target
    // it warmed for: another kind of target (a quality with or without its own pass, or
    // other multisampling) has states of its own.
    PipelineWarmUp pipelines;
    // The Pass::kind() the warm-up last ran for; -1 matches no kind, so the first step starts the
    // list.
    int warmedPassKind = -1;

    Impl() {
        overlayProgram = link(kOverlayVs, kOverlayFs, "overlay", false);
        ok = overlayProgram != 0;
        // The remaining names stay 0 then, and GL ignores a delete of name 0, so the destructor
        // still works.
        if (!ok) return;
        ovMvp = glGetUniformLocation(overlayProgram, "uMvp");
        ovTex = glGetUniformLocation(overlayProgram, "uTex");

        glGenVertexArrays(1, &emptyVao);
        glGenVertexArrays(1, &overlayVao);
        glGenBuffers(1, &overlayVbo);
        // The attribute pointers are recorded in the vertex array together with the buffer bound
        // at that moment. Later uploads give the same buffer new storage, so this setup is needed
        // only once.
        glBindVertexArray(overlayVao);
        glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                              reinterpret_cast<void*>(offsetof(Vertex2D, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                              reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                              reinterpret_cast<void*>(offsetof(Vertex2D, color)));
        glBindVertexArray(0);

        glGenTextures(1, &whiteTexture);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        const std::uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // With a single level the texture is complete even under samplerRepeat, whose filter asks
        // for mipmaps. Without this limit it would count as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

        glGenSamplers(1, &samplerRepeat);
        glSamplerParameteri(samplerRepeat, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glSamplerParameteri(samplerRepeat, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glSamplerParameteri(samplerRepeat, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glSamplerParameteri(samplerRepeat, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Sprites clamp, or their edges would bleed into the opposite side.
        glGenSamplers(1, &samplerClamp);
        glSamplerParameteri(samplerClamp, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(samplerClamp, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The picture itself, no mip levels: sprites draw near their own size.
        glSamplerParameteri(samplerClamp, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(samplerClamp, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }

    ~Impl() {
        // Leaves the names alone and makes no GL call here.
        if (abandoned) return;
        for (auto& [k, m] : meshes) freeMesh(m);
        for (auto& [k, t] : textures) glDeleteTextures(1, &t.id);
        freeTarget(scene);
        freeTarget(post);
        depthOfField.release();
        GLuint programs[] = {standard.id, skyProgram, adjustProgram, overlayProgram};
        for (GLuint p : programs)
            if (p) glDeleteProgram(p);
        glDeleteVertexArrays(1, &emptyVao);
        glDeleteVertexArrays(1, &overlayVao);
        glDeleteBuffers(1, &overlayVbo);
        glDeleteTextures(1, &whiteTexture);
        glDeleteSamplers(1, &samplerRepeat);
        glDeleteSamplers(1, &samplerClamp);
    }

    static void freeMesh(GpuMesh& m) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vbo) glDeleteBuffers(1, &m.vbo);
        if (m.ebo) glDeleteBuffers(1, &m.ebo);
        m.vao = m.vbo = m.ebo = 0;
    }

    static void freeTarget(Target& t) {
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.color) glDeleteRenderbuffers(1, &t.color);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
        if (t.texture) glDeleteTextures(1, &t.texture);
        t = {};
    }

    // A renderbuffer target (scene pass) or a texture target (post effects' copy).
    void ensureTarget(Target& t, int w, int h, int samples, bool depth, bool texture) {
        // The texture flag is not compared, so a Target must be used with the same value for it
        // throughout: scene with renderbuffers, post with a texture. On this early return the
        // framebuffer binding is unchanged, while a rebuild leaves t.fbo bound, so callers bind
        // what they need afterwards.
        if (t.fbo && t.width == w && t.height == h && t.samples == samples && t.hasDepth == depth)
            return;
        // Resets the struct as well, so nothing of the old size remains if the settings differ in
        // only one point.
        freeTarget(t);
        t.width = w;
        t.height = h;
        t.samples = samples;
        t.hasDepth = depth;
        glGenFramebuffers(1, &t.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        if (texture) {
            glGenTextures(1, &t.texture);
            glBindTexture(GL_TEXTURE_2D, t.texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            // Nearest is enough: colorAdjust reads each texel at the pixel it was copied from.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture,
                                   0);
        } else {
            glGenRenderbuffers(1, &t.color);
            glBindRenderbuffer(GL_RENDERBUFFER, t.color);
            // A count of 0 asks for plain single-sample storage, so the same call serves both
            // cases. The depth buffer below must use the same count, or the framebuffer would be
            // incomplete.
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8,
                                             w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                      t.color);
        }
        if (depth) {
            glGenRenderbuffers(1, &t.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0,
                                             GL_DEPTH24_STENCIL8, w, h);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      t.depth);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::error("Renderer: an internal framebuffer is incomplete");
    }

    // Returns the mesh's upload, made or refreshed if its version changed, or null when the mesh
    // cannot be drawn. Changed vertices reach the GPU only once version() changes.
    GpuMesh* meshFor(const std::shared_ptr<Mesh>& mesh) {
        GpuMesh& g = meshes[mesh.get()];
        // owner.lock() gives null for a mesh that is gone, so an old entry never matches a new
        // mesh at the same address.
        if (g.owner.lock() == mesh && g.version == mesh->version()) return g.valid ? &g : nullptr;
        g.owner = mesh;
        g.version = mesh->version();
        g.valid = mesh->validate() && !mesh->indices.empty();
        if (!g.valid) return nullptr;
        const Mesh& m = *mesh;
        // Positions set the vertex count. Normals, uvs and colours may be empty and then default
        // to straight up, zero and white; when present they are read with the same index, so
        // validate() has to come first.
        std::vector<Vertex3D> verts(m.positions.size());
        for (std::size_t i = 0; i < verts.size(); ++i) {
            Vertex3D& v = verts[i];
            std::memcpy(v.position, &m.positions[i], sizeof v.position);
            glm::vec3 n = m.normals.empty() ? glm::vec3(0, 1, 0) : m.normals[i];
            std::memcpy(v.normal, &n, sizeof v.normal);
            glm::vec2 uv = m.uvs.empty() ? glm::vec2(0.0f) : m.uvs[i];
            std::memcpy(v.uv, &uv, sizeof v.uv);
            glm::vec4 c = m.colors.empty() ? glm::vec4(1.0f) : m.colors[i];
            v.color[0] = toByte(c.r);
            v.color[1] = toByte(c.g);
            v.color[2] = toByte(c.b);
            v.color[3] = toByte(c.a);
        }
        // A changed mesh keeps its GL names and only gets new contents.
        if (!g.vao) {
            glGenVertexArrays(1, &g.vao);
            glGenBuffers(1, &g.vbo);
            glGenBuffers(1, &g.ebo);
        }
        // The vertex array must be bound before the index buffer, because that binding is stored
        // in it. Unbinding at the end keeps later buffer binds from altering this mesh.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex3D)),
                     verts.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                     m.indices.data(), GL_STATIC_DRAW);
        const GLsizei stride = sizeof(Vertex3D);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex3D, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex3D, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex3D, uv)));
        glEnableVertexAttribArray(3);
        // GL_TRUE maps the bytes 0..255 to 0..1 in the shader. The numbers 0 to 3 match the layout
        // locations in kStandardVs.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex3D, color)));
        glBindVertexArray(0);
        return &g;
    }

    // Overlays sample their pictures at about their own size and take no mipmaps: on a
    // software rasteriser making them costs every upload (a glyph atlas is uploaded again as
    // it grows), and a mipmapped texture and a flat one need different fragment code.
    GLuint textureFor(const std::shared_ptr<const Image>& image, bool mipmaps) {
        // White multiplies to the plain colour, so callers need no case for a missing picture.
        if (!image) return whiteTexture;
        GpuTexture& t = textures[image.get()];
        if (t.owner.lock() == image && t.version == image->version) {
            // First drawn as an overlay, now wanted by a material: the pixels are already there,
            // so only the smaller levels are built.
            if (mipmaps && t.id && !t.mipmapped) {
                glBindTexture(GL_TEXTURE_2D, t.id);
                // Opens the level range again, which the flat upload had limited to 0; 1000 is
                // GL's default.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
                glGenerateMipmap(GL_TEXTURE_2D);
                t.mipmapped = true;
            }
            return t.id ? t.id : whiteTexture;
        }
        if (t.owner.lock() != image) t.mipmapped = false;  // another picture at that address
        t.owner = image;
        // Noted before the pixels are checked. A broken picture is therefore logged once per
        // version, and later calls return white from the early exit above.
        t.version = image->version;
        // Four bytes per pixel; a 64×32 picture needs 8192. Negative sizes count as zero, so the
        // conversion to size_t cannot turn them into huge numbers.
        const std::size_t need =
            static_cast<std::size_t>(std::max(0, image->width)) * std::max(0, image->height) * 4;
        if (image->width <= 0 || image->height <= 0 || image->pixels.size() != need) {
            Log::error("Renderer: image '" + image->name + "' has no valid pixels; drawn white");
            if (t.id) glDeleteTextures(1, &t.id);
            t.id = 0;
            return whiteTexture;
        }
        if (!t.id) glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        // Rows are tightly packed.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image->pixels.data());
        // A picture once used by a material keeps its mipmaps through later uploads.
        t.mipmapped = t.mipmapped || mipmaps;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, t.mipmapped ? 1000 : 0);
        if (t.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        // Looks at the alpha bytes 3, 7, 11 and so on, and stops at the first one below 255, so
        // the scan is long only for pictures that are opaque for the most part.
        t.opaque = true;
        for (std::size_t a = 3; a < need && t.opaque; a += 4) t.opaque = image->pixels[a] == 255;
        return t.id;
    }
    /// Whether `image` (uploaded by textureFor this frame) covers what is under it.
    bool opaqueTexture(const std::shared_ptr<const Image>& image) {
        // textureFor uses the white texture for these, and that is opaque.
        if (!image) return true;
        auto it = textures.find(image.get());
        return it != textures.end() && it->second.id && it->second.opaque;
    }

    // Drops uploads whose mesh or image no longer exists.
    void collectGarbage() {
        // erase returns the next entry, so the iterator advances only when nothing was removed.
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.owner.expired()) {
                freeMesh(it->second);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.owner.expired()) {
                if (it->second.id) glDeleteTextures(1, &it->second.id);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Collects what the cameras could draw, with matrices and bounding sphere worked out once for
    // the frame rather than once per camera. Visibility is left to drawCamera.
    void gatherItems(const std::vector<MeshRenderer*>& renderers) {
        items.clear();
        for (const MeshRenderer* r : renderers) {
            if (!r->enabled() || !r->mesh || r->sharedMaterials().empty()) continue;
            const SceneObject& o = r->object();
            if (!o.activeInHierarchy() || o.destroyed()) continue;
            Item it;
            it.renderer = r;
            it.model = o.transform().localToWorld();
            // Keeps normals perpendicular to their surface when the scale differs between axes;
            // the model matrix itself would tilt them.
            it.normalMat = glm::inverseTranspose(glm::mat3(it.model));
            const Bounds& b = r->mesh->bounds();
            it.center = glm::vec3(it.model * glm::vec4(b.center(), 1.0f));
            // The columns' lengths are the scales along the three axes. Taking the largest keeps
            // the sphere big enough under uneven scaling: an extents vector of length 3 with
            // scales 1, 1 and 2 gives radius 6.
            float scale =
                std::max({glm::length(glm::vec3(it.model[0])), glm::length(glm::vec3(it.model[1])),
                          glm::length(glm::vec3(it.model[2]))});
            it.radius = glm::length(b.extents()) * scale;
            // Only the low five bits of the layer count, so the shift stays within 32 bits.
            it.layerBit = 1u << (static_cast<unsigned>(o.layer()) & 31u);
            items.push_back(it);
        }
    }

    // Fills the viewport with the gradient. Call it only after skyReady() returned true.
    void drawSky(const Material& sky, const glm::mat4& viewProj, const glm::vec3& eye) {
        glUseProgram(skyProgram);
        glm::mat4 inv = glm::inverse(viewProj);
        glUniformMatrix4fv(skyInvVp, 1, GL_FALSE, glm::value_ptr(inv));
        glUniform3fv(skyEye, 1, glm::value_ptr(eye));
        // Missing colours fall back in a chain: top to the material's colour, horizon to top,
        // ground to a darker horizon. A material with no sky colours at all thus gives a plain sky
        // that darkens below the horizon.
        glm::vec4 top = sky.hasProperty("_TopColor") ? sky.getColor("_TopColor") : sky.color();
        glm::vec4 horizon = sky.hasProperty("_HorizonColor") ? sky.getColor("_HorizonColor") : top;
        glm::vec4 ground =
            sky.hasProperty("_GroundColor") ? sky.getColor("_GroundColor") : horizon * 0.7f;
        glUniform4fv(skyTop, 1, glm::value_ptr(top));
        glUniform4fv(skyHorizon, 1, glm::value_ptr(horizon));
        glUniform4fv(skyGround, 1, glm::value_ptr(ground));
        glm::vec4 tint = RenderSettings::skyTint();
        glUniform4fv(skyTint, 1, glm::value_ptr(tint));
        // The sky leaves the cleared depth untouched, so whatever is drawn after it passes the
        // depth test. Both settings are put back for the meshes.
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
    }

    // Draws one camera into the bound framebuffer, inside vp: background, opaque meshes,
    // transparent meshes, then world overlays. items must have been gathered and the overlays
    // uploaded.
    void drawCamera(const Camera& cam, const glm::ivec4& vp, const Light* sun,
                    const QualityLevel& q, RenderSystem::FrameStats& stats) {
        // The quality's draw distance shortens the projection too, so the far frustum plane culls
        // objects beyond it.
        const float farClip = std::min(cam.farClip, q.maxDrawDistance);
        const glm::mat4 view = cam.viewMatrix();
        const glm::mat4 proj = cam.projectionMatrix(farClip);
        const glm::mat4 viewProj = proj * view;
        const glm::vec3 eye = cam.transform().position();

        glViewport(vp.x, vp.y, vp.z, vp.w);
        // glClear ignores the viewport but obeys the scissor, so this is what keeps a camera from
        // clearing its neighbours' parts.
        glScissor(vp.x, vp.y, vp.z, vp.w);
        // Clearing depth also obeys the depth mask; with writes off the clear would do nothing.
        glDepthMask(GL_TRUE);
        switch (cam.clearFlags) {
            case Camera::ClearFlags::Skybox:
                if (RenderSettings::skybox && skyReady()) {
                    // No colour clear is needed, since the sky covers each pixel of the viewport.
                    glClear(GL_DEPTH_BUFFER_BIT);
                    drawSky(*RenderSettings::skybox, viewProj, eye);
                    break;
                }
                // With no skybox material, or a sky program that failed, the background colour is
                // used.
                [[fallthrough]];
            case Camera::ClearFlags::SolidColor: {
                const glm::vec4& c = cam.backgroundColor;
                glClearColor(c.r, c.g, c.b, 1.0f);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            }
            case Camera::ClearFlags::DepthOnly:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case Camera::ClearFlags::Nothing:
                break;
        }

        // Visible draws.
        Plane planes[6];
        frustumPlanes(viewProj, planes);
        opaque.clear();
        transparent.clear();
        for (const Item& it : items) {
            if (!(cam.cullingMask & it.layerBit)) continue;
            bool outside = false;
            // An object is dropped only when its sphere lies wholly behind one plane. With radius
            // 2, a centre 1.5 behind the plane is kept and one 2.5 behind is not. Some objects
            // near the corners pass without being visible, which costs time but does not change
            // the picture.
            for (const Plane& p : planes)
                if (glm::dot(p.n, it.center) + p.d < -it.radius) {
                    outside = true;
                    break;
                }
            if (outside) continue;
            float dist = glm::length(it.center - eye);
            // Small objects are left out beyond detailDistance; a distance of 0 or less turns this
            // off.
            if (q.detailDistance > 0.0f && it.radius < q.smallObjectRadius &&
                dist > q.detailDistance)
                continue;
            const Mesh& mesh = *it.renderer->mesh;
            const auto& mats = it.renderer->sharedMaterials();
            GpuMesh* gm = nullptr;
            // Submesh and material go together by index, and those without a partner are not
            // drawn.
            for (std::size_t s = 0; s < mesh.submeshCount() && s < mats.size(); ++s) {
                if (!mats[s]) continue;
                // Uploaded only now, after culling, so a mesh no camera has seen yet costs no GPU
                // memory.
                if (!gm) gm = meshFor(it.renderer->mesh);
                if (!gm) break;
                Draw d{&it, mats[s].get(), gm, mesh.submesh(s), dist};
                if (d.range.indexCount == 0) continue;
                (mats[s]->transparent() ? transparent : opaque).push_back(d);
            }
        }
        // Nearest first within a render queue: fragments hidden behind what is already drawn fail
        // the depth test before they are shaded.
        std::sort(opaque.begin(), opaque.end(), [](const Draw& a, const Draw& b) {
            if (a.material->renderQueue != b.material->renderQueue)
                return a.material->renderQueue < b.material->renderQueue;
            return a.distance < b.distance;
        });
        // Farthest first within a render queue, because blending needs what lies behind to be
        // there already.
        std::sort(transparent.begin(), transparent.end(), [](const Draw& a, const Draw& b) {
            if (a.material->renderQueue != b.material->renderQueue)
                return a.material->renderQueue < b.material->renderQueue;
            return a.distance > b.distance;
        });

        if ((!opaque.empty() || !transparent.empty()) && standardReady())
            drawMeshes(viewProj, eye, sun, q, stats);

        // After the meshes, so the bars blend over the scene and are hidden by the depth of what
        // stands in front of them.
        drawWorldOverlays(cam.cullingMask, viewProj, stats);
    }

    // Draws the opaque and transparent lists as they stand, already sorted, with the standard
    // program. A null sun leaves ambient light only. The warm-up calls it too, with a list of one
    // draw.
    void drawMeshes(const glm::mat4& viewProj, const glm::vec3& eye, const Light* sun,
                    const QualityLevel& q, RenderSystem::FrameStats& stats) {
        // Per-camera uniforms.
        const StandardProgram& sp = standard;
        glUseProgram(sp.id);
        glUniformMatrix4fv(sp.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(sp.eye, 1, glm::value_ptr(eye));
        // With a zero direction and colour the sun's term in the shader is 0.
        glm::vec3 toSun(0.0f), sunColor(0.0f);
        if (sun) {
            // The light's direction points away from it, while the shader wants the way towards
            // it.
            toSun = -glm::normalize(sun->direction());
            sunColor = glm::vec3(sun->color) * sun->intensity;
        }
        glUniform3fv(sp.toSun, 1, glm::value_ptr(toSun));
        glUniform3fv(sp.sunColor, 1, glm::value_ptr(sunColor));
        glm::vec3 ambient(RenderSettings::ambientLight);
        glUniform3fv(sp.ambient, 1, glm::value_ptr(ambient));
        // The numbers are those fogFactor tests in kFogGlsl; keep the two in step. 0 is no fog.
        int fogMode = 0;
        if (RenderSettings::fog) {
            switch (RenderSettings::fogMode) {
                case RenderSettings::FogMode::Linear:
                    fogMode = 1;
                    break;
                case RenderSettings::FogMode::Exponential:
                    fogMode = 2;
                    break;
                case RenderSettings::FogMode::ExponentialSquared:
                    fogMode = 3;
                    break;
            }
        }
        glUniform1i(sp.fogMode, fogMode);
        glUniform3f(sp.fogParams, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                    RenderSettings::fogDensity);
        glm::vec3 fogColor(RenderSettings::fogColor);
        glUniform3fv(sp.fogColor, 1, glm::value_ptr(fogColor));
        glUniform1i(sp.fogPerPixel, q.perPixelFog ? 1 : 0);
        glUniform1i(sp.tex, 0);

        // Sets material, matrices and vertex array only when they differ from the previous draw's.
        // The three markers start at null for each list, so the transparent list sets its state
        // afresh.
        auto drawList = [&](const std::vector<Draw>& list) {
            const Material* lastMat = nullptr;
            const Item* lastItem = nullptr;
            GpuMesh* lastMesh = nullptr;
            for (const Draw& d : list) {
                if (d.material != lastMat) {
                    const Material& m = *d.material;
                    glm::vec4 c = m.color();
                    glUniform4fv(sp.color, 1, glm::value_ptr(c));
                    glm::vec3 e = m.hasProperty("_EmissionColor")
                                      ? glm::vec3(m.getColor("_EmissionColor"))
                                      : glm::vec3(0.0f);
                    glUniform3fv(sp.emission, 1, glm::value_ptr(e));
                    glm::vec4 rim =
                        m.hasProperty("_RimColor") ? m.getColor("_RimColor") : glm::vec4(0.0f);
                    // The alpha slot carries the exponent, 2 when the material names none.
                    rim.a = m.hasProperty("_RimPower") ? m.getFloat("_RimPower") : 2.0f;
                    glUniform4fv(sp.rim, 1, glm::value_ptr(rim));
                    // A black rim adds nothing, so the shader can skip its power function.
                    glUniform1i(sp.rimOn, rim.r + rim.g + rim.b > 0.0f ? 1 : 0);
                    glUniform1i(sp.hasTex, m.mainTexture ? 1 : 0);
                    glUniform1i(sp.unlit, m.unlit ? 1 : 0);
                    // textureFor may upload and bind on the way, but returns white for a missing
                    // picture; binding its result here leaves the right texture in place either
                    // way.
                    glBindTexture(GL_TEXTURE_2D, textureFor(m.mainTexture, true));
                    if (m.doubleSided)
                        glDisable(GL_CULL_FACE);
                    else
                        glEnable(GL_CULL_FACE);
                    lastMat = d.material;
                }
                if (d.item != lastItem) {
                    glUniformMatrix4fv(sp.model, 1, GL_FALSE, glm::value_ptr(d.item->model));
                    glUniformMatrix3fv(sp.normalMat, 1, GL_FALSE,
                                       glm::value_ptr(d.item->normalMat));
                    lastItem = d.item;
                }
                if (d.mesh != lastMesh) {
                    glBindVertexArray(d.mesh->vao);
                    lastMesh = d.mesh;
                }
                // With an index buffer bound, the last argument is a byte offset: a range that
                // starts at index 300 begins at byte 1200.
                glDrawElements(
                    GL_TRIANGLES, static_cast<GLsizei>(d.range.indexCount), GL_UNSIGNED_INT,
                    reinterpret_cast<void*>(
                        static_cast<std::uintptr_t>(d.range.firstIndex * sizeof(std::uint32_t))));
                ++stats.drawCalls;
                stats.triangles += d.range.indexCount / 3;
            }
        };

        glBindSampler(0, samplerRepeat);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        drawList(opaque);
        if (!transparent.empty()) {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that an opaque target stays opaque: a source alpha of
            // 0.5 over 1 gives 0.5 + 1 * 0.5 = 1. With the colour factors it would be 0.25 + 0.5 =
            // 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            // Transparent surfaces are still tested against the depth of opaque ones, but do not
            // hide each other.
            glDepthMask(GL_FALSE);
            drawList(transparent);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        }
        // The last material may have been double sided and left culling off.
        glEnable(GL_CULL_FACE);
        glBindSampler(0, 0);
    }

    void drawWorldOverlays(std::uint32_t cullingMask, const glm::mat4& viewProj,
                           RenderSystem::FrameStats& stats) {
        // World-space overlays (health bars) are seen by the cameras that see their layer.
        bool any = false;
        for (std::size_t i = 0; i < overlays->batches.size(); ++i) {
            const DrawBatch2D& b = overlays->batches[i];
            if (!b.worldSpace || b.triangles.empty()) continue;
            // The same folding of the layer into 32 bits as in gatherItems, so masks mean the same
            // for both.
            if (!(cullingMask & (1u << (static_cast<unsigned>(b.layer) & 31u)))) continue;
            // State is set at the first visible batch only; a camera that sees none pays for no
            // program switch.
            if (!any) {
                glUseProgram(overlayProgram);
                glUniform1i(ovTex, 0);
                glBindVertexArray(overlayVao);
                glBindSampler(0, samplerClamp);
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                // A batch may be seen from behind or be mirrored by its matrix.
                glDisable(GL_CULL_FACE);
                any = true;
            }
            glm::mat4 mvp = viewProj * b.world;
            glUniformMatrix4fv(ovMvp, 1, GL_FALSE, glm::value_ptr(mvp));
            glBindTexture(GL_TEXTURE_2D, textureFor(b.image, false));
            // The start comes from uploadOverlays and counts vertices, not bytes.
            glDrawArrays(GL_TRIANGLES, overlayFirst[i], static_cast<GLsizei>(b.triangles.size()));
            ++stats.overlayBatches;
        }
        if (any) {
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
            glEnable(GL_CULL_FACE);
        }
        glBindSampler(0, 0);
    }

    // Filters one camera's rectangle in passFbo. A draw may not sample the image it writes to, so
    // the rectangle is first copied to the post texture and then drawn back from it.
    void colorAdjust(const glm::vec4& adjust, const glm::vec3& tint, GLuint passFbo,
                     const glm::ivec4& vp, int w, int h) {
        if (!adjustReady()) return;
        ensureTarget(post, w, h, 1, false, true);
        // A scissor would also cut the blit. It is back on before the draw, set to the camera's
        // rectangle.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, passFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, post.fbo);
        // Same rectangle on both sides: a multisampled source resolves only that way.
        glBlitFramebuffer(vp.x, vp.y, vp.x + vp.z, vp.y + vp.w, vp.x, vp.y, vp.x + vp.z,
                          vp.y + vp.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, passFbo);
        glEnable(GL_SCISSOR_TEST);
        glViewport(vp.x, vp.y, vp.z, vp.w);
        glScissor(vp.x, vp.y, vp.z, vp.w);
        glUseProgram(adjustProgram);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, post.texture);
        glUniform1i(adjSrc, 0);
        // The size of the whole texture, not of the rectangle: the copy sits at the same place in
        // post as in the pass.
        glUniform2f(adjTexSize, static_cast<float>(w), static_cast<float>(h));
        glUniform4fv(adjAdjust, 1, glm::value_ptr(adjust));
        glUniform3fv(adjTint, 1, glm::value_ptr(tint));
        // The triangle must reach each pixel whatever depth the scene left there, and leave that
        // depth as it was.
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
    }

    // Packs the vertices of all batches into one buffer in list order and notes where each batch
    // starts. It replaces the earlier contents, so draws of another list must be done by then.
    void uploadOverlays() {
        overlayFirst.assign(overlays->batches.size(), 0);
        std::size_t total = 0;
        for (const auto& b : overlays->batches) total += b.triangles.size();
        if (total == 0) return;
        glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
        // Null data only asks for new storage, so the driver need not wait for draws still reading
        // the old vertices.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(Vertex2D)), nullptr,
                     GL_STREAM_DRAW);
        GLint first = 0;
        for (std::size_t i = 0; i < overlays->batches.size(); ++i) {
            const auto& t = overlays->batches[i].triangles;
            // Set for empty batches too, so the starts stay gapless: batches of 6, 0 and 12
            // vertices start at 0, 6 and 6. drawScreenOverlays relies on this when it joins
            // neighbours.
            overlayFirst[i] = first;
            if (t.empty()) continue;
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first) * sizeof(Vertex2D),
                            static_cast<GLsizeiptr>(t.size() * sizeof(Vertex2D)), t.data());
            first += static_cast<GLint>(t.size());
        }
    }

    // Whether every vertex of batches [first, end) is fully opaque.
    bool opaqueColours(std::size_t first, std::size_t end) const {
        for (std::size_t k = first; k < end; ++k)
            for (const Vertex2D& v : overlays->batches[k].triangles)
                if (v.color.a < 1.0f) return false;
        return true;
    }

    // The last screen batch that is one opaque picture over the whole w×h screen, or the
    // batch count when there is none: nothing drawn before it can show (menus, loading screens
    // and the splash cover their cameras), so the frame starts there.
    std::size_t screenCover(int w, int h) {
        const std::size_t n = overlays->batches.size();
        // Searched from the top down, since the uppermost cover hides the most. The loop condition
        // tests i before lowering it, so index 0 is visited and an empty list ends at once.
        for (std::size_t i = n; i-- > 0;) {
            const DrawBatch2D& b = overlays->batches[i];
            // The geometry test comes first, because it is cheap and spares most pictures the
            // upload here.
            if (b.worldSpace || !coversScreen(b.triangles, w, h)) continue;
            textureFor(b.image, false);  // its opaqueness is known once uploaded
            if (opaqueTexture(b.image) && opaqueColours(i, i + 1)) return i;
        }
        return n;
    }

    // Draws the screen batches from index first on, in list order, into the bound framebuffer.
    // Later batches lie on top, so only direct neighbours may be joined into one draw.
    void drawScreenOverlays(int w, int h, RenderSystem::FrameStats& stats, std::size_t first = 0) {
        // One unit is one pixel, with the origin at the bottom left and y upwards.
        glm::mat4 ortho = glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h));
        // blending mirrors GL's blend switch; it starts true because the setup below turns
        // blending on.
        bool setup = false, blending = true;
        const std::size_t n = overlays->batches.size();
        for (std::size_t i = first; i < n;) {
            const DrawBatch2D& b = overlays->batches[i];
            if (b.worldSpace || b.triangles.empty()) {
                ++i;
                continue;
            }
            if (!setup) {
                glViewport(0, 0, w, h);
                glDisable(GL_DEPTH_TEST);
                glDepthMask(GL_FALSE);
                glDisable(GL_CULL_FACE);
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
                glUseProgram(overlayProgram);
                glUniform1i(ovTex, 0);
                glUniformMatrix4fv(ovMvp, 1, GL_FALSE, glm::value_ptr(ortho));
                glBindVertexArray(overlayVao);
                glBindSampler(0, samplerClamp);
                setup = true;
            }
            // Neighbouring batches with the same picture are contiguous in the buffer: one
            // draw covers them all.
            GLsizei count = static_cast<GLsizei>(b.triangles.size());
            std::size_t j = i + 1;
            // Each join needs the next batch to start where the run ends. Batches of 6 and 12
            // vertices with the same picture, starting at 0 and 6, become one draw of 18. A
            // world-space batch in between ends the run.
            while (j < n && !overlays->batches[j].worldSpace &&
                   overlays->batches[j].image == b.image &&
                   overlayFirst[j] == overlayFirst[i] + count) {
                count += static_cast<GLsizei>(overlays->batches[j].triangles.size());
                ++j;
            }
            glBindTexture(GL_TEXTURE_2D, textureFor(b.image, false));
            // Opaque runs (full-screen backdrops most of all) skip blending: on a software
            // rasteriser reading back what is under every fragment is a good part of its cost.
            const bool opaque = opaqueTexture(b.image) && opaqueColours(i, j);
            // True when the switch is the wrong way round for this run, so GL is called only on a
            // change. opaque is a local flag here, not the draw list of that name.
            if (opaque == blending) {
                blending = !opaque;
                blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            }
            glDrawArrays(GL_TRIANGLES, overlayFirst[i], count);
            ++stats.overlayBatches;
            // Jumps past the joined batches; they must not be drawn twice.
            i = j;
        }
        if (setup) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            glEnable(GL_DEPTH_TEST);
            glEnable(GL_CULL_FACE);
            glBindSampler(0, 0);
        }
    }

    // What the cameras start from: depth tested (and written), back faces culled.
    static void cameraPassState() {
        // Also undoes whatever a warm-up step or the previous frame left behind.
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
        // Equal depth passes, so a surface drawn again at the same place still shows.
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CCW);
        glActiveTexture(GL_TEXTURE0);
    }

    // What the cameras of a frame draw into at the current quality on a w×h display.
    struct Pass {
        int width, height, samples;
        bool own;  // our target rather than the display's framebuffer
        /// Targets of one kind share their rasteriser code; the size does not matter.
        int kind() const { return own ? samples : 0; }
    };
    // blurs says that a camera of this frame uses depth of field. drawCameras and warmStep both go
    // through here, so they agree on when the cameras need a target of their own.
    static Pass passFor(int w, int h, bool blurs) {
        const QualityLevel& q = QualitySettings::current();
        const float scale = std::clamp(q.renderScale, 0.1f, 1.0f);
        Pass p;
        // Multisampling only at full resolution: a multisampled blit cannot scale.
        p.samples = scale < 1.0f ? 1 : std::max(1, q.antiAliasingSamples);
        // At least one pixel, as a target cannot be empty. A 1920×1080 display at scale 0.75 gets
        // a 1440×810 pass, which differs from the display and so has its own target.
        p.width = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * scale)));
        p.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * scale)));
        // Depth of field reads the depth buffer back, which only our own pass target allows
        // in a known format.
        p.own = p.width != w || p.height != h || p.samples > 1 || blurs;
        return p;
    }

    // One overlay batch of three vertices at one point, on the screen or in the scene.
    void warmOverlay(int shape, bool world, bool blended, int w, int h) {
        DrawList2D list;
        DrawBatch2D batch;
        batch.image = pipelines.overlayPicture(shape);
        batch.worldSpace = world;
        // Three equal points make a triangle with no area: the pipeline state is used but no pixel
        // is touched. An alpha of 0.5 makes opaqueColours false, which forces the blended path.
        batch.triangles.assign(
            3, Vertex2D{
                   {0.0f, 0.0f}, {0.0f, 0.0f}, glm::vec4(1.0f, 1.0f, 1.0f, blended ? 0.5f : 1.0f)});
        list.batches.push_back(std::move(batch));
        RenderSystem::FrameStats unused;
        const DrawList2D* frameList = overlays;
        // The drawing functions read the member, so it is swapped for the duration and put back.
        // The vertex buffer and overlayFirst are not put back: a frame has to upload its own
        // overlays after this.
        overlays = &list;
        uploadOverlays();
        if (world)
            drawWorldOverlays(~0u, glm::mat4(1.0f), unused);
        else
            drawScreenOverlays(w, h, unused);
        overlays = frameList;
    }

    /// Draws the next step of the pipeline warm-up; false when none was left. Nothing reaches
    /// the screen: points cover no pixel and passes that fill their viewport get an empty one.
    /// Call before a frame's own drawing, which clears the target and sets its state anew.
    bool warmStep(Display& display) {
        const int w = display.width(), h = display.height();
        const Pass pass = passFor(w, h, false);
        // After a change from the display's own framebuffer (0) to a target with 4 samples (4),
        // for example, the list starts over.
        if (pass.kind() != warmedPassKind) {
            pipelines.restart();
            warmedPassKind = pass.kind();
        }
        const PipelineWarmUp::Step* step = pipelines.next();
        if (!step) return false;
        // Copied, so the switch below does not depend on the step pointer after advance().
        const PipelineWarmUp::Step todo = *step;
        // Moved on before the work, so a step that cannot run, such as one whose program failed,
        // is not met again and the loop in warmUp comes to an end.
        pipelines.advance();

        using P = PipelineWarmUp::Pass;
        const GLuint displayFbo = display.framebuffer();
        GLuint passFbo = displayFbo;
        if (pass.own) {
            ensureTarget(scene, pass.width, pass.height, pass.samples, true, false);
            passFbo = scene.fbo;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, passFbo);
        glViewport(0, 0, pass.width, pass.height);
        cameraPassState();
        glEnable(GL_SCISSOR_TEST);
        // Nothing passes an empty scissor. The sky needs it, because its triangle fills the
        // viewport set above.
        glScissor(0, 0, 0, 0);
        const glm::mat4 identity(1.0f);
        const int white = PipelineWarmUp::kWhite;
        switch (todo.pass) {
            case P::Sky:
                if (skyReady()) drawSky(pipelines.material(white, false), identity, glm::vec3(0));
                break;
            case P::OpaqueMesh:
            case P::TransparentMesh: {
                if (!standardReady()) break;
                const bool see = todo.pass == P::TransparentMesh;
                GpuMesh* mesh = meshFor(pipelines.point());
                if (!mesh) break;
                // Local to this case. The lists hold its address, so they are emptied again before
                // it goes out of scope.
                const Item item{nullptr, identity, glm::mat3(1.0f), glm::vec3(0.0f), 0.0f, 1u};
                opaque.clear();
                transparent.clear();
                (see ? transparent : opaque)
                    .push_back({&item, &pipelines.material(todo.shape, see), mesh,
                                pipelines.point()->submesh(0), 0.0f});
                RenderSystem::FrameStats unused;
                drawMeshes(identity, glm::vec3(0.0f), nullptr, QualitySettings::current(), unused);
                opaque.clear();
                transparent.clear();
                break;
            }
            case P::WorldOverlay:
                warmOverlay(todo.shape, true, true, w, h);
                break;
            case P::ColorAdjust:
                // Neutral values and an empty rectangle: the blit and the draw run but change no
                // pixel.
                colorAdjust(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), glm::vec3(1.0f), passFbo,
                            glm::ivec4(0), pass.width, pass.height);
                break;
            case P::DepthOfField:
                // Only where the pass has a target of ours; elsewhere the bullet camera's
                // frames make one of their own kind.
                if (pass.own) depthOfField.warm(passFbo, pass.width, pass.height);
                break;
            case P::ScreenOverlay:
            case P::ScreenOverlayBlended:
                // Screen overlays go to the display's framebuffer rather than the pass target, as
                // in a real frame.
                glDisable(GL_SCISSOR_TEST);
                glBindFramebuffer(GL_FRAMEBUFFER, displayFbo);
                warmOverlay(todo.shape, false, todo.pass == P::ScreenOverlayBlended, w, h);
                break;
        }
        // Leaves the scissor off and the display's framebuffer bound, because screen overlays do
        // not turn the scissor off themselves.
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
        glBindFramebuffer(GL_FRAMEBUFFER, displayFbo);
        return true;
    }

    /// Warm-up steps until one has taken `budget` or none is left; a step that finds its code
    /// made costs next to nothing. From the second frame on, the first being the one to show.
    void warmUp(Display& display, std::chrono::duration<double> budget) {
        if (frame < 1) return;
        const auto start = std::chrono::steady_clock::now();
        // The clock is read after a step, so at least one runs while any are left, and a slow one
        // may overrun the budget. The work is in the condition.
        while (warmStep(display) && std::chrono::steady_clock::now() - start < budget) {
        }
    }

    // Every camera into the pass target, then the target onto the display.
    void drawCameras(Display& display, const std::vector<Camera*>& cameras,
                     const std::vector<MeshRenderer*>& renderers, const Light* sun,
                     RenderSystem::FrameStats& stats) {
        const int w = display.width(), h = display.height();
        const QualityLevel& q = QualitySettings::current();
        // Must match the test before depthOfField.apply below: an effect that runs without its own
        // pass target would lack the depth buffer it reads. Orthographic cameras are not blurred.
        const bool blurs = std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
            auto* dof = c->object().getComponent<DepthOfFieldEffect>();
            return dof && dof->isActiveAndEnabled() && !c->orthographic;
        });
        const Pass pass = passFor(w, h, blurs);
        const int pw = pass.width, ph = pass.height, samples = pass.samples;
        const bool ownPass = pass.own;
        const GLuint displayFbo = display.framebuffer();
        GLuint passFbo = displayFbo;
        if (ownPass) {
            ensureTarget(scene, pw, ph, samples, true, false);
            passFbo = scene.fbo;
        }

        // Once for all cameras; each then culls the same list for itself.
        gatherItems(renderers);

        glBindFramebuffer(GL_FRAMEBUFFER, passFbo);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, pw, ph);
        // Clears the whole pass to black, so parts outside the cameras' rectangles do not show an
        // older frame.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        cameraPassState();

        // In the order given: a later camera draws over an earlier one where they overlap.
        for (const Camera* cam : cameras) {
            glm::ivec4 vp = scaledRect(*cam, pw, ph);
            if (vp.z <= 0 || vp.w <= 0) continue;
            glEnable(GL_SCISSOR_TEST);
            drawCamera(*cam, vp, sun, q, stats);
            ++stats.cameras;
            // Effects follow their own camera at once, limited to its rectangle, so the next
            // camera's picture is not affected. Depth of field comes first and the colour
            // adjustment then works on the blurred picture. The far distance handed over is the
            // shortened one drawCamera projected with, so depths are read back to scale.
            auto* dof = cam->object().getComponent<DepthOfFieldEffect>();
            if (dof && dof->isActiveAndEnabled() && !cam->orthographic)
                depthOfField.apply(*dof, dof->focusDistanceFrom(cam->transform()), cam->nearClip,
                                   std::min(cam->farClip, q.maxDrawDistance), passFbo, vp, pw, ph);
            auto* fx = cam->object().getComponent<ColorAdjustEffect>();
            if (fx && fx->isActiveAndEnabled())
                colorAdjust({fx->saturation, fx->brightness, fx->contrast, 0.0f},
                            glm::vec3(fx->tint), passFbo, vp, pw, ph);
        }
        // The scissor would also cut the blit below and the screen overlays after it.
        glDisable(GL_SCISSOR_TEST);

        if (ownPass) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, displayFbo);
            // A pass of the display's size is copied pixel by pixel, which a multisampled source
            // requires; a smaller one is stretched smoothly.
            glBlitFramebuffer(0, 0, pw, ph, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                              (pw == w && ph == h) ? GL_NEAREST : GL_LINEAR);
        }
    }

    void drawFrame(Display& display, const std::vector<Camera*>& cameras,
                   const std::vector<MeshRenderer*>& renderers, const Light* sun,
                   const DrawList2D& overlayList, RenderSystem::FrameStats& stats) {
        // Has to come first: the steps overwrite the overlay buffer and may draw into the pass
        // target, both of which the frame fills again below.
        warmUp(display, kWarmUpBudget);
        const int w = display.width(), h = display.height();
        overlays = &overlayList;
        uploadOverlays();
        const GLuint displayFbo = display.framebuffer();
        // After uploadOverlays but before the cameras, so a covered scene costs nothing: no
        // culling, no mesh uploads and no blit.
        const std::size_t cover = screenCover(w, h);
        if (cover == overlays->batches.size()) drawCameras(display, cameras, renderers, sun, stats);
        glBindFramebuffer(GL_FRAMEBUFFER, displayFbo);
        // Starts at the cover when there is one. It fills the whole screen, so the framebuffer
        // needs no clear even though the cameras did not run.
        drawScreenOverlays(w, h, stats, cover < overlays->batches.size() ? cover : 0);
        glBindVertexArray(0);
        glFlush();
        // Tells the display that there is something to present.
        display.frameDrawn();
        // The count rises with the first frame, which lets warm-up begin in the second. Dead
        // uploads are looked for only every 120 frames, as the search walks both caches.
        if (++frame % 120 == 0) collectGarbage();
    }
};

// Compiles the overlay program and creates GL objects, so a context must be current. Check ready()
// afterwards: false means that program did not link, and nothing can be drawn.
FrameRenderer::FrameRenderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because Impl is complete only in this file, which unique_ptr needs to delete it.
FrameRenderer::~FrameRenderer() = default;
bool FrameRenderer::ready() const {
    return impl_->ok;
}
// After this, destroying the renderer no longer deletes the GL names Impl lists in its destructor.
void FrameRenderer::abandon() {
    impl_->abandoned = true;
}

// The budget for all is a billion seconds, in effect no limit, so the steps run until none is
// left. It still does nothing before the first frame has been drawn.
void FrameRenderer::warmUp(Display& display, bool all) {
    impl_->warmUp(display, all ? std::chrono::duration<double>(1e9) : kWarmUpBudget);
}

void FrameRenderer::drawFrame(Display& display, const std::vector<Camera*>& cameras,
                              const std::vector<MeshRenderer*>& renderers, const Light* sun,
                              const DrawList2D& overlays, RenderSystem::FrameStats& stats) {
    impl_->drawFrame(display, cameras, renderers, sun, overlays, stats);
}

}  // namespace engine

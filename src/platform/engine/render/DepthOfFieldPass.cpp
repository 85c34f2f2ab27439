/*
 * Copies a camera's viewport out of the pass framebuffer into its own colour and depth textures,
 * then draws one triangle back over that viewport, blurring each pixel by its depth. The copy is
 * needed because a shader cannot reliably sample the attachments it is drawing into. Both apply
 * and warm end in draw, which builds the program on first use and replaces the copy when the
 * framebuffer size changes. The GL objects live until release, as there is no destructor to delete
 * them.
 */
#include "platform/engine/render/DepthOfFieldPass.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/engine/core/Log.h"
#include "platform/engine/render/DepthOfFieldEffect.h"
#include "platform/engine/render/GlProgram.h"

namespace engine {

namespace {

// A gather over a golden-angle spiral: even coverage of the disc with few taps, which is what
// a software rasteriser can afford. Pixels inside the sharp range cost one lookup.
const char* kDepthOfFieldFs = R"(
uniform sampler2D uColor;
uniform sampler2D uDepth;
uniform vec2 uTexSize;
uniform vec4 uRect;   // viewport x, y, width, height in pixels
uniform vec2 uClip;   // near, far
uniform vec3 uFocus;  // focus distance, half the sharp range, aperture
uniform float uMaxBlur;
out vec4 oColor;
float viewDepth(vec2 px) {
    float z = texture(uDepth, px / uTexSize).r * 2.0 - 1.0;
    float n = uClip.x, f = uClip.y;
    return 2.0 * n * f / (f + n - z * (f - n));
}
float blurOf(float d) {
    float beyond = abs(d - uFocus.x) - uFocus.y;
    return clamp(uFocus.z * beyond / uFocus.x, 0.0, 1.0) * uMaxBlur;
}
const int kTaps = 16;
void main() {
    vec2 p = gl_FragCoord.xy;
    float d0 = viewDepth(p);
    float r0 = blurOf(d0);
    vec3 c0 = texture(uColor, p / uTexSize).rgb;
    if (r0 < 0.5) { oColor = vec4(c0, 1.0); return; }
    vec2 lo = uRect.xy + 0.5, hi = uRect.xy + uRect.zw - 0.5;
    vec3 sum = c0;
    float weight = 1.0;
    for (int i = 0; i < kTaps; ++i) {
        float fi = float(i) + 0.5;
        float a = fi * 2.39996;
        vec2 off = vec2(cos(a), sin(a)) * sqrt(fi / float(kTaps)) * r0;
        vec2 q = clamp(p + off, lo, hi);
        float d = viewDepth(q);
        // Something sharp in front must not smear over the blurred background behind it.
        float w = d >= d0 - uFocus.y ? 1.0 : clamp(blurOf(d) / max(length(off), 1.0), 0.0, 1.0);
        sum += texture(uColor, q / uTexSize).rgb * w;
        weight += w;
    }
    oColor = vec4(sum / weight, 1.0);
}
)";

}  // namespace

// Builds the program on the first call and remembers the outcome, so a failed build is not tried
// again on every frame; release puts the state back to NotBuilt.
bool DepthOfFieldPass::ready() {
    if (state_ == State::NotBuilt) {
        program_ = gl::linkProgram(gl::kFullscreenTriangleVs, kDepthOfFieldFs, "depth of field");
        state_ = program_ ? State::Built : State::Failed;
        if (state_ == State::Failed) return false;
        auto u = [this](const char* n) { return glGetUniformLocation(program_, n); };
        uColor_ = u("uColor");
        uDepth_ = u("uDepth");
        uTexSize_ = u("uTexSize");
        uRect_ = u("uRect");
        uClip_ = u("uClip");
        uFocus_ = u("uFocus");
        uMaxBlur_ = u("uMaxBlur");
        // Stays without attributes, but a core profile context refuses to draw with no vertex
        // array bound.
        glGenVertexArrays(1, &vao_);
    }
    return state_ == State::Built;
}

// Keeps the textures while the size is unchanged; a new size needs new storage and a new
// framebuffer around it.
void DepthOfFieldPass::ensureCopy(int w, int h) {
    if (fbo_ && width_ == w && height_ == h) return;
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteTextures(1, &depth_);
    width_ = w;
    height_ = h;
    auto texture = [w, h](GLenum internal, GLenum format, GLenum type) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), w, h, 0, format, type,
                     nullptr);
        // The default minification filter expects mipmaps, which these textures lack. Nearest also
        // keeps the depths of two surfaces from being averaged at an edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        return t;
    };
    color_ = texture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    // The same format as the pass's depth, or the copy would be refused.
    depth_ = texture(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::error("Renderer: the depth-of-field copy is incomplete");
}

// The caller works out the focus beforehand: focalDistance and focalTransform of fx are not read
// here.
void DepthOfFieldPass::apply(const DepthOfFieldEffect& fx, float focus, float nearClip,
                             float farClip, unsigned passFbo, const glm::ivec4& vp, int w, int h) {
    draw(fx.focalSize, fx.aperture, fx.maxBlur, focus, nearClip, farClip, passFbo, vp, w, h);
}

// The numbers only have to be valid, since an empty viewport shades nothing. The copy is still
// allocated at w x h, so a later apply at that size finds it ready.
void DepthOfFieldPass::warm(unsigned passFbo, int w, int h) {
    draw(1.0f, 1.0f, 1.0f, 10.0f, 0.1f, 100.0f, passFbo, glm::ivec4(0), w, h);
}

void DepthOfFieldPass::draw(float focalSize, float aperture, float maxBlur, float focus,
                            float nearClip, float farClip, unsigned passFbo, const glm::ivec4& vp,
                            int w, int h) {
    if (!ready()) return;
    ensureCopy(w, h);
    // The scissor also clips blits, so a rectangle left from earlier drawing would cut the copy
    // short. It comes back on below to confine the draw to the viewport.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, passFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    // Same rectangle on both sides, so a multisampled pass resolves into the copy.
    glBlitFramebuffer(vp.x, vp.y, vp.x + vp.z, vp.y + vp.w, vp.x, vp.y, vp.x + vp.z, vp.y + vp.w,
                      GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, passFbo);
    glEnable(GL_SCISSOR_TEST);
    glViewport(vp.x, vp.y, vp.z, vp.w);
    glScissor(vp.x, vp.y, vp.z, vp.w);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glUniform1i(uColor_, 0);
    glUniform1i(uDepth_, 1);
    glUniform2f(uTexSize_, static_cast<float>(w), static_cast<float>(h));
    glUniform4f(uRect_, static_cast<float>(vp.x), static_cast<float>(vp.y),
                static_cast<float>(vp.z), static_cast<float>(vp.w));
    // These must be the clip planes the depth was drawn with, because the shader turns depth back
    // into metres with them.
    glUniform2f(uClip_, nearClip, std::max(farClip, nearClip + 0.01f));
    // The shader divides by the focus, hence the floor, and measures the sharp range to either
    // side, hence the half. With focus 10, size 1 and aperture 1, a pixel at 15.5 metres is 5
    // beyond the range and gets 5 / 10, half the full blur.
    glUniform3f(uFocus_, std::max(focus, 0.01f), std::max(focalSize, 0.0f) * 0.5f,
                std::max(aperture, 0.0f));
    // Scales with the framebuffer height, so the look is the same at each resolution: 6 becomes 9
    // pixels at a height of 1080.
    glUniform1f(uMaxBlur_, std::max(maxBlur, 0.0f) * static_cast<float>(h) / 720.0f);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Switches both on instead of restoring what was set before; the pass framebuffer, scissor
    // rectangle and program also stay bound for the caller.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void DepthOfFieldPass::release() {
    if (program_) glDeleteProgram(program_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteTextures(1, &depth_);
    *this = {};
}

}  // namespace engine

/*
 * Opens an OpenGL 3.3 core target, either an SDL window or an EGL context that draws into its own
 * framebuffer, and puts both behind one interface. The open functions give back what they took
 * when a step fails and return nullptr; on success the constructor publishes the size to Screen.
 * Drawing a picture, reading pixels and finishing make the context current first. For a window,
 * frameDrawn and present share a flag that tells readPixels which buffer holds the frame.
 * Offscreen displays share one counted EGL display.
 */
#include "platform/engine/render/Display.h"

#include <SDL.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Screen.h"
#include "platform/engine/render/GlProgram.h"
#include "platform/engine/render/RenderSystem.h"

namespace engine {

namespace {

// One EGL display serves every offscreen context; eglTerminate would destroy them all, so
// it waits for the last one.
struct EglShared {
    EGLDisplay display = EGL_NO_DISPLAY;
    // Goes up once a new context has been made current and down when its Display is destroyed.
    // After it returns to 0, the next openOffscreen initialises EGL again.
    int users = 0;
};
EglShared& eglShared() {
    static EglShared s;
    return s;
}

// No varyings and no sampler state: the rasteriser compiles the cheapest variant it has.
const char* const kPictureFs = R"(
uniform sampler2D uPicture;
uniform vec2 uScale;  // picture pixels per drawable pixel
out vec4 oColor;
void main() {
    ivec2 size = textureSize(uPicture, 0);
    ivec2 p = min(ivec2(gl_FragCoord.xy * uScale), size - 1);
    // Picture rows run top to bottom, GL's bottom to top.
    oColor = texelFetch(uPicture, ivec2(p.x, size.y - 1 - p.y), 0);
}
)";

}  // namespace

// State of both kinds of target; isOffscreen decides which half is in use. For a window fbo stays
// 0, which is GL's default framebuffer, so code that binds it needs no branch.
struct Display::Impl {
    bool isOffscreen = false;
    int width = 0, height = 0;
    // window
    SDL_Window* window = nullptr;
    SDL_GLContext glContext = nullptr;
    bool presented = false;  // the back buffer was swapped away since the last frame
    // offscreen
    EGLContext eglContext = EGL_NO_CONTEXT;
    GLuint fbo = 0, colorBuffer = 0, depthBuffer = 0;

    // The two libraries report success differently, EGL with EGL_TRUE and SDL with 0; callers get
    // true for either.
    bool current() {
        if (isOffscreen)
            return eglMakeCurrent(eglShared().display, EGL_NO_SURFACE, EGL_NO_SURFACE,
                                  eglContext) == EGL_TRUE;
        return SDL_GL_MakeCurrent(window, glContext) == 0;
    }

    // Needs the context current. The names are generated once and only their storage is replaced,
    // so the framebuffer number survives a resize while its contents are lost and start again as
    // black.
    void allocateTarget() {
        if (!fbo) glGenFramebuffers(1, &fbo);
        if (!colorBuffer) glGenRenderbuffers(1, &colorBuffer);
        if (!depthBuffer) glGenRenderbuffers(1, &depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  colorBuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depthBuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::error("Display: offscreen framebuffer is incomplete");
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
};

Display::Display(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    Screen::setSize(impl_->width, impl_->height);
}

Display::~Display() {
    // Detached first, so the render system does not keep a pointer to a destroyed display.
    if (Engine::exists())
        if (auto* rs = Engine::current().findSystem<RenderSystem>())
            if (rs->display() == this) rs->attach(nullptr);
    if (impl_->isOffscreen) {
        if (impl_->eglContext != EGL_NO_CONTEXT) {
            // GL names can only be deleted in their own context. If it cannot be made current,
            // destroying the context still frees them, as it shares objects with no other.
            if (impl_->current()) {
                glDeleteFramebuffers(1, &impl_->fbo);
                glDeleteRenderbuffers(1, &impl_->colorBuffer);
                glDeleteRenderbuffers(1, &impl_->depthBuffer);
            }
            EglShared& egl = eglShared();
            // EGL puts off destroying a context that is still current, so it is released first.
            eglMakeCurrent(egl.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            eglDestroyContext(egl.display, impl_->eglContext);
            if (--egl.users == 0) {
                eglTerminate(egl.display);
                egl.display = EGL_NO_DISPLAY;
            }
        }
    } else {
        // The context goes before the window it was made for. The last call gives back the count
        // taken in openWindow; SDL keeps video running while others hold one.
        if (impl_->glContext) SDL_GL_DeleteContext(impl_->glContext);
        if (impl_->window) SDL_DestroyWindow(impl_->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::unique_ptr<Display> Display::openWindow(int w, int h, bool fullscreen,
                                             const std::string& title) {
    if (w <= 0 || h <= 0) {
        Log::error("Display::openWindow: size must be positive");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("Display::openWindow: no video: ") + SDL_GetError());
        return nullptr;
    }
    // Set before the window is created, because SDL picks the window's pixel format from these
    // attributes.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // This mode keeps the desktop resolution, so w and h do not decide the size of a fullscreen
    // window.
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        Log::error(std::string("Display::openWindow: no window: ") + SDL_GetError());
        // Each failure exit from here on gives back the video subsystem as well as whatever was
        // created after it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(window);
    if (!ctx) {
        Log::error(std::string("Display::openWindow: no OpenGL 3.3 context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->window = window;
    impl->glContext = ctx;
    // High-DPI windows can have more pixels than their nominal size: 1280x720 at a scale of 2
    // gives 2560x1440. GL works in pixels, so that is the size kept.
    SDL_GL_GetDrawableSize(window, &impl->width, &impl->height);
    SDL_GL_SetSwapInterval(1);
    Log::info("Display: window " + std::to_string(impl->width) + "x" +
              std::to_string(impl->height) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::unique_ptr<Display>(new Display(std::move(impl)));
}

std::unique_ptr<Display> Display::openOffscreen(int w, int h) {
    if (w <= 0 || h <= 0) {
        Log::error("Display::openOffscreen: size must be positive");
        return nullptr;
    }
    EglShared& egl = eglShared();
    if (egl.display == EGL_NO_DISPLAY) {
        // Asked without a display because this is a client extension, needed before a display can
        // be obtained.
        if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
            Log::error("Display::openOffscreen: EGL has no surfaceless platform");
            return nullptr;
        }
        EGLDisplay dpy =
            eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (dpy == EGL_NO_DISPLAY || eglInitialize(dpy, &major, &minor) != EGL_TRUE) {
            Log::error("Display::openOffscreen: EGL did not initialise");
            return nullptr;
        }
        // Stored only after initialisation succeeds, so a failed attempt leaves the shared state
        // empty and a later call starts over.
        egl.display = dpy;
    }
    // Logs the reason and closes the EGL display only if nobody uses it: with one offscreen
    // display alive users is 1, and a failed second one leaves it running.
    auto giveUp = [&egl](const char* why) -> std::unique_ptr<Display> {
        Log::error(std::string("Display::openOffscreen: ") + why);
        if (egl.users == 0) {
            eglTerminate(egl.display);
            egl.display = EGL_NO_DISPLAY;
        }
        return nullptr;
    };
    // EGL starts out bound to OpenGL ES, and eglCreateContext follows the bound API, so this has
    // to come first.
    if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE) return giveUp("no desktop OpenGL in EGL");

    // Surfaceless: the config only has to describe a GL renderable; frames go to our FBO.
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (eglChooseConfig(egl.display, configAttribs, &config, 1, &count) != EGL_TRUE || count < 1)
        config = nullptr;  // EGL_KHR_no_config_context (Mesa has it)
    const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION,
                                     3,
                                     EGL_CONTEXT_MINOR_VERSION,
                                     3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                     EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                     EGL_NONE};
    EGLContext ctx = eglCreateContext(egl.display, config, EGL_NO_CONTEXT, contextAttribs);
    if (ctx == EGL_NO_CONTEXT) return giveUp("no OpenGL 3.3 core context");
    // Besides testing that it works, this leaves the context current, which allocateTarget relies
    // on below.
    if (eglMakeCurrent(egl.display, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx) != EGL_TRUE) {
        eglDestroyContext(egl.display, ctx);
        return giveUp("the context cannot be made current without a surface");
    }
    // Counted only after the last failure exit, so giveUp sees other displays' users and not this
    // unfinished one.
    ++egl.users;
    auto impl = std::make_unique<Impl>();
    impl->isOffscreen = true;
    impl->eglContext = ctx;
    impl->width = w;
    impl->height = h;
    impl->allocateTarget();
    return std::unique_ptr<Display>(new Display(std::move(impl)));
}

int Display::width() const {
    return impl_->width;
}
int Display::height() const {
    return impl_->height;
}
bool Display::offscreen() const {
    return impl_->isOffscreen;
}
bool Display::makeCurrent() {
    return impl_->current();
}
unsigned Display::framebuffer() const {
    return impl_->fbo;
}
// Belongs after drawing a frame and before present: it marks the back buffer as holding the newest
// picture, which is where readPixels then looks.
void Display::frameDrawn() {
    impl_->presented = false;
}

// Offscreen there is nothing to swap, and the frame stays readable in the framebuffer.
void Display::present() {
    if (impl_->isOffscreen) return;
    SDL_GL_SwapWindow(impl_->window);
    impl_->presented = true;
}

// Draws the picture over the whole target and presents it. The program, texture and vertex array
// live only for this call; a picture with a bad size or a failed program returns false with
// nothing drawn.
bool Display::showPicture(const Image& picture) {
    // Negative sizes become 0 before the cast, or they would turn into huge unsigned values. A 2x2
    // picture must bring exactly 16 bytes, four per pixel.
    const std::size_t need = static_cast<std::size_t>(std::max(0, picture.width)) *
                             static_cast<std::size_t>(std::max(0, picture.height)) * 4;
    if (need == 0 || picture.pixels.size() != need) {
        Log::error("Display::showPicture: the picture has no valid pixels");
        return false;
    }
    if (!impl_->current()) {
        Log::error("Display::showPicture: the GL context cannot be made current");
        return false;
    }
    GLuint program = gl::linkProgram(gl::kFullscreenTriangleVs, kPictureFs, "start-up picture");
    if (!program) return false;
    GLuint texture = 0, vao = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels.data());
    // The texture has one level only. Without this limit the default filter would expect mipmaps
    // and the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenVertexArrays(1, &vao);
    glBindFramebuffer(GL_FRAMEBUFFER, impl_->fbo);
    glViewport(0, 0, impl_->width, impl_->height);
    // State left by earlier drawing could clip, blend or reject the triangle. Scissor and depth
    // mask also affect glClear, so they are set before it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uPicture"), 0);
    // Each axis is scaled on its own, so the picture is stretched to fill the target. A 640-wide
    // picture on 1280 pixels gives 0.5: the last pixel centre, 1279.5, maps to 639.75 and reads
    // column 639.
    glUniform2f(
        glGetUniformLocation(program, "uScale"),
        static_cast<float>(picture.width) / static_cast<float>(std::max(1, impl_->width)),
        static_cast<float>(picture.height) / static_cast<float>(std::max(1, impl_->height)));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteVertexArrays(1, &vao);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
    // Offscreen, present does nothing, so this is what sends the commands on their way.
    glFlush();
    // In this order, because present sets the flag that frameDrawn clears; the other way round
    // readPixels would read the back buffer after the swap.
    frameDrawn();
    present();
    return true;
}

// Offscreen the given size is used and the target reallocated. For a window the arguments are
// ignored and SDL is asked for the size in pixels.
void Display::resized(int w, int h) {
    if (impl_->isOffscreen) {
        if (w <= 0 || h <= 0) {
            Log::error("Display::resized: size must be positive");
            return;
        }
        impl_->width = w;
        impl_->height = h;
        if (impl_->current()) impl_->allocateTarget();
    } else {
        SDL_GL_GetDrawableSize(impl_->window, &impl_->width, &impl_->height);
    }
    Screen::setSize(impl_->width, impl_->height);
}

void Display::setVsync(bool on) {
    if (impl_->isOffscreen) return;
    // SDL applies the interval to the current context, so this window's context has to be current.
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0)
        Log::warning(std::string("Display::setVsync: ") + SDL_GetError());
}

// Blocks until the GL has completed the commands issued so far.
void Display::finish() {
    if (impl_->current()) glFinish();
}

std::string Display::rendererName() {
    if (!impl_->current()) return {};
    const GLubyte* s = glGetString(GL_RENDERER);
    // glGetString returns null on an error, and a std::string must not be built from null.
    return s ? reinterpret_cast<const char*>(s) : std::string();
}

// Returns the frame as RGBA with the top row first. On failure the image has no pixels, which
// savePng uses as its test.
Image Display::readPixels() {
    Image img;
    if (!impl_->current()) {
        Log::error("Display::readPixels: the GL context cannot be made current");
        return img;
    }
    const int w = impl_->width, h = impl_->height;
    img.width = w;
    img.height = h;
    img.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->fbo);
    if (impl_->isOffscreen)
        glReadBuffer(GL_COLOR_ATTACHMENT0);
    else
        // After a swap the back buffer is undefined; the shown frame is in the front one.
        glReadBuffer(impl_->presented ? GL_FRONT : GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A second buffer, because the rows are copied in reverse order: with a height of 3, image row
    // 0 comes from raw row 2.
    std::vector<std::uint8_t> raw(img.pixels.size());
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run bottom-up; Image rows top-down. The frame is opaque whatever alpha the
    // blending left behind.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(img.pixels.data() + static_cast<std::size_t>(y) * row,
                    raw.data() + static_cast<std::size_t>(h - 1 - y) * row, row);
    // Alpha is the fourth byte of each pixel: 3, 7, 11 and so on.
    for (std::size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return img;
}

bool Display::savePng(const std::string& path) {
    Image img = readPixels();
    if (img.pixels.empty()) return false;
    // The last argument is the distance between rows in bytes, four per pixel with no padding,
    // matching how readPixels packs them.
    if (!stbi_write_png(path.c_str(), img.width, img.height, 4, img.pixels.data(), img.width * 4)) {
        Log::error("Display::savePng: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace engine

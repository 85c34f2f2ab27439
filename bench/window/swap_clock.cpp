// Preloaded into the game by the window benchmarks: writes the wall-clock time of every buffer
// swap (nanoseconds since the epoch, one a line) to the file named by PRIMAL_SWAP_LOG, and the
// process's and the swapping (main) thread's CPU time at each swap beside it, so a script can
// tell launch-to-first-frame, frame pacing and CPU per frame without touching the game.
// With PRIMAL_SWAP_SHOTS=N and PRIMAL_SWAP_SHOT_DIR=DIR it also writes the first N frames as
// they are presented (the back buffer just before each swap) to DIR/frame-000.png and on.
// PRIMAL_FRAME_LOG names a file for the wall-clock start of every frame, drawn or not: the
// first SDL_PollEvent after one that found the queue empty (the game drains it once a frame),
// since a still screen is not presented and swaps alone would count its frames as one.
#include <dlfcn.h>
#include <stb/stb_image_write.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
FILE* out() {
    static FILE* f = [] {
        const char* path = std::getenv("PRIMAL_SWAP_LOG");
        return path ? std::fopen(path, "w") : nullptr;
    }();
    return f;
}
long long ns(clockid_t id) {
    timespec t{};
    clock_gettime(id, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// GL through libGL's own exports, with the game's context current.
using GetIntegerv = void (*)(unsigned, int*);
using BindFramebuffer = void (*)(unsigned, unsigned);
using ReadBuffer = void (*)(unsigned);
using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
using PixelStorei = void (*)(unsigned, int);
template <class F>
F gl(const char* name) {
    static void* lib = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    return lib ? reinterpret_cast<F>(dlsym(lib, name)) : nullptr;
}

void shoot(void* window, int index, const char* dir) {
    constexpr unsigned kReadFbo = 0x8CA8, kReadBufferParam = 0x0C02, kBack = 0x0405, kRgba = 0x1908,
                       kUnsignedByte = 0x1401, kPackAlignment = 0x0D05;
    auto getIntegerv = gl<GetIntegerv>("glGetIntegerv");
    auto bindFramebuffer = gl<BindFramebuffer>("glBindFramebuffer");
    auto readBuffer = gl<ReadBuffer>("glReadBuffer");
    auto readPixels = gl<ReadPixels>("glReadPixels");
    auto pixelStorei = gl<PixelStorei>("glPixelStorei");
    if (!getIntegerv || !bindFramebuffer || !readBuffer || !readPixels || !pixelStorei) return;
    using DrawableSize = void (*)(void*, int*, int*);
    static auto drawableSize =
        reinterpret_cast<DrawableSize>(dlsym(RTLD_DEFAULT, "SDL_GL_GetDrawableSize"));
    int w = 0, h = 0, fbo = 0, buffer = 0, align = 4;
    if (drawableSize) drawableSize(window, &w, &h);
    getIntegerv(kReadFbo, &fbo);
    getIntegerv(kReadBufferParam, &buffer);
    getIntegerv(kPackAlignment, &align);
    if (w <= 0 || h <= 0) return;
    std::vector<unsigned char> px(static_cast<std::size_t>(w) * h * 4);
    bindFramebuffer(kReadFbo, 0);
    readBuffer(kBack);
    pixelStorei(kPackAlignment, 1);
    readPixels(0, 0, w, h, kRgba, kUnsignedByte, px.data());
    pixelStorei(kPackAlignment, align);
    readBuffer(static_cast<unsigned>(buffer));
    bindFramebuffer(kReadFbo, static_cast<unsigned>(fbo));
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%03d.png", index);
    stbi_flip_vertically_on_write(1);
    stbi_write_png((std::string(dir) + name).c_str(), w, h, 4, px.data(), w * 4);
}
}  // namespace

extern "C" int SDL_PollEvent(void* event) {
    using Poll = int (*)(void*);
    static Poll real = reinterpret_cast<Poll>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    static FILE* frames = [] {
        const char* path = std::getenv("PRIMAL_FRAME_LOG");
        return path ? std::fopen(path, "w") : nullptr;
    }();
    static bool drained = true;
    if (drained && frames) {
        std::fprintf(frames, "%lld\n", ns(CLOCK_REALTIME));
        std::fflush(frames);
    }
    const int got = real(event);
    drained = got == 0;
    return got;
}

extern "C" void SDL_GL_SwapWindow(void* window) {
    using Swap = void (*)(void*);
    static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static const char* shotDir = std::getenv("PRIMAL_SWAP_SHOT_DIR");
    static const int shots =
        std::getenv("PRIMAL_SWAP_SHOTS") ? std::atoi(std::getenv("PRIMAL_SWAP_SHOTS")) : 0;
    static int swaps = 0;
    if (shotDir && swaps < shots) shoot(window, swaps, shotDir);
    ++swaps;
    real(window);
    if (FILE* f = out()) {
        std::fprintf(f, "%lld %lld %lld\n", ns(CLOCK_REALTIME), ns(CLOCK_PROCESS_CPUTIME_ID),
                     ns(CLOCK_THREAD_CPUTIME_ID));
        std::fflush(f);
    }
}

// Preloaded into the game by the window benchmarks: writes the wall-clock time of every buffer
// swap (nanoseconds since the epoch, one a line) to the file named by PRIMAL_SWAP_LOG, and the
// process's CPU time at each swap beside it, so a script can tell launch-to-first-frame, frame
// pacing and CPU per frame without touching the game.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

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
}  // namespace

extern "C" void SDL_GL_SwapWindow(void* window) {
    using Swap = void (*)(void*);
    static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    real(window);
    if (FILE* f = out()) {
        std::fprintf(f, "%lld %lld\n", ns(CLOCK_REALTIME), ns(CLOCK_PROCESS_CPUTIME_ID));
        std::fflush(f);
    }
}

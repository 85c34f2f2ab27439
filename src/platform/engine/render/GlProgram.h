#pragma once
#include <string>

namespace engine::gl {

/// Builds a GL program from GLSL 330 core sources (`prelude` is put after the version line of
/// both stages). Returns 0 and logs the compiler's message, naming `what`, when a stage fails.
/// Call with a context current; the caller owns the program.
unsigned linkProgram(const char* vertex, const char* fragment, const char* what,
                     const std::string& prelude = {});

/// A vertex stage that covers the viewport with one triangle (draw 3 vertices, no buffers)
/// and passes the normalised device position as `vNdc`.
extern const char* const kFullscreenTriangleVs;

}  // namespace engine::gl

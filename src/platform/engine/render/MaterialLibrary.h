#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/Material.h"

namespace engine {

/// Materials by name, defined in code or in a small text file, handed out as one shared
/// instance per name (so renderers that ask for "Dino_Skin" share it, and a colour change
/// reaches all of them). Definitions last for the process; the shared instances belong to
/// one run and are dropped with the class-level state.
///
/// Text form, one material per block:
///     # comment
///     [Raptor_Xray]
///     base Raptor_Skin          # start from an earlier definition
///     color 0.2 1 0.5 0.35      # "_Color", alpha optional
///     emission 0 0.3 0.1        # "_EmissionColor"
///     transparent | unlit | doubleSided
///     queue 3100
///     set _RimPower 1.5         # one number: float property
///     set _RimColor 0 1 0.4 1   # three or four: colour property
class MaterialLibrary {
  public:
    using Recipe = std::function<void(Material&)>;

    /// Defines (or redefines) `name`; the recipe fills a fresh material of that name.
    static void define(const std::string& name, const Recipe& recipe);
    static bool has(std::string_view name);
    /// The shared instance of `name`; an unknown name logs and gives a magenta material so
    /// the mistake shows on screen.
    static std::shared_ptr<Material> get(std::string_view name);
    /// Defines every block of `text`; returns how many. Bad lines are logged with
    /// `sourceName` and their line number and skipped.
    static int loadText(std::string_view text, std::string_view sourceName = "materials");
    /// loadText on a file's contents; -1 (with a log line) when it cannot be read.
    static int loadFile(const std::string& path);
    static std::vector<std::string> names();
    /// Drops the shared instances (definitions stay).
    static void resetInstances();
};

}  // namespace engine

#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace services {

/// The folder that holds the game's files for this user: `overrideDir` when given and not
/// empty, else $XDG_DATA_HOME/primal-scope (when that is an absolute path), else
/// ~/.local/share/primal-scope. Does not create it.
std::filesystem::path dataDirectory(const std::optional<std::string>& overrideDir = std::nullopt);

/// Creates `dir` and any missing parents, each with mode 0700; true when it exists as a
/// directory afterwards. Existing folders keep their mode. Logs the failure.
bool ensureDirectory(const std::filesystem::path& dir);

}  // namespace services

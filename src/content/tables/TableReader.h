#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace content {

/// A data table that is missing or malformed; the message names the file and the field.
class TableError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Reads one JSON table file from assets/ and checks its fields as they are read, so a bad
/// table stops start-up with one clear line instead of failing deep in play.
class TableReader {
  public:
    /// Loads `relativePath` (e.g. "missions.json") from the assets folder; throws TableError.
    explicit TableReader(const std::string& relativePath);

    const nlohmann::json& root() const { return root_; }
    const std::string& file() const { return file_; }

    /// The array `field` of `object` (throws when missing or not an array).
    const nlohmann::json& array(const nlohmann::json& object, const std::string& field,
                                const std::string& where) const;
    int integer(const nlohmann::json& object, const std::string& field,
                const std::string& where) const;
    int integerOr(const nlohmann::json& object, const std::string& field, int fallback,
                  const std::string& where) const;
    float number(const nlohmann::json& object, const std::string& field,
                 const std::string& where) const;
    std::string text(const nlohmann::json& object, const std::string& field,
                     const std::string& where) const;
    std::string textOr(const nlohmann::json& object, const std::string& field,
                       const std::string& fallback, const std::string& where) const;
    /// A whole number within [lo, hi].
    int integerIn(const nlohmann::json& object, const std::string& field, int lo, int hi,
                  const std::string& where) const;
    /// A whole number of at least `minimum`.
    int integerAtLeast(const nlohmann::json& object, const std::string& field, int minimum,
                       const std::string& where) const;
    /// A number above 0.
    float positive(const nlohmann::json& object, const std::string& field,
                   const std::string& where) const;
    /// A text that is one of `allowed`.
    std::string oneOf(const nlohmann::json& object, const std::string& field,
                      const std::vector<std::string>& allowed, const std::string& where) const;
    /// Throws a TableError naming this file, `where` and `field`.
    [[noreturn]] void fail(const std::string& where, const std::string& field,
                           const std::string& problem) const;

  private:
    std::string file_;
    nlohmann::json root_;
};

}  // namespace content

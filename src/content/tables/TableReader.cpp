/*
 * Loads a JSON table whole in the constructor, then hands out its fields through typed getters
 * that throw a TableError on the first bad one. The getters build on one another: the range and
 * choice checks first call the plain reader for the type, so a missing or mistyped field is
 * reported before its value is judged. They work on whatever JSON object the caller passes, while
 * `where` is the caller's own description of the spot, used only in messages.
 */
#include "content/tables/TableReader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

#include "content/Assets.h"

namespace content {

TableReader::TableReader(const std::string& relativePath) : file_(relativePath) {
    std::filesystem::path path = std::filesystem::path(assetsDir()) / relativePath;
    std::error_code ec;
    // Checked before opening, since some platforms open a directory as a stream without complaint
    // and the fault would then pass for bad JSON. With the error code given, a missing path simply
    // yields false and is caught by the open below.
    if (std::filesystem::is_directory(path, ec))
        throw TableError("data table " + path.string() + " is a directory, not a file");
    std::ifstream in(path);
    if (!in) throw TableError("data table " + path.string() + " is missing");
    try {
        root_ = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        // Also a number too large for a double (1e999), which the parser refuses apart.
        throw TableError("data table " + path.string() + " is not valid JSON: " + e.what());
    }
}

// Since this does not return, the getters need no else after a failed check. A message reads: data
// table missions.json: entry 3, field "reward" is missing.
void TableReader::fail(const std::string& where, const std::string& field,
                       const std::string& problem) const {
    throw TableError("data table " + file_ + ": " + where + ", field \"" + field + "\" " + problem);
}

// The result refers into `o` and is not a copy, so the document behind it must outlive its use.
const nlohmann::json& TableReader::array(const nlohmann::json& o, const std::string& field,
                                         const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) fail(where, field, "is missing");
    if (!o[field].is_array()) fail(where, field, "must be a list");
    return o[field];
}

int TableReader::integer(const nlohmann::json& o, const std::string& field,
                         const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) fail(where, field, "is missing");
    const nlohmann::json& v = o[field];
    // The test is on how the number is written: 3 passes, 3.0 is stored as a floating-point value
    // and is refused.
    if (!v.is_number_integer()) fail(where, field, "must be a whole number");
    // Read wide and range-checked: a value past 32 bits must not wrap into a small one.
    bool fits = v.is_number_unsigned()
                    ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                    : v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
    // For example 4294967297 (2^32 + 1) is refused here; cut to 32 bits it would have become 1.
    if (!fits)
        fail(where, field,
             "must lie in " + std::to_string(INT_MIN) + ".." + std::to_string(INT_MAX));
    return static_cast<int>(v.get<std::int64_t>());
}

// The fallback stands in for an absent field, not for a bad one: a null or a text under that name
// still throws.
int TableReader::integerOr(const nlohmann::json& o, const std::string& field, int fallback,
                           const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) return fallback;
    return integer(o, field, where);
}

float TableReader::number(const nlohmann::json& o, const std::string& field,
                          const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) fail(where, field, "is missing");
    if (!o[field].is_number()) fail(where, field, "must be a number");
    // A huge literal reads as infinity (or beyond a float): no tuning value means that.
    double wide = o[field].get<double>();
    // The float limit matters on its own: 1e39 is a finite double but lies above the largest
    // float, about 3.4e38.
    if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max())
        fail(where, field, "must be a finite number");
    return static_cast<float>(wide);
}

std::string TableReader::text(const nlohmann::json& o, const std::string& field,
                              const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) fail(where, field, "is missing");
    if (!o[field].is_string()) fail(where, field, "must be a text");
    return o[field].get<std::string>();
}

std::string TableReader::textOr(const nlohmann::json& o, const std::string& field,
                                const std::string& fallback, const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) return fallback;
    return text(o, field, where);
}

// Both ends are allowed. With lo above hi no value could pass.
int TableReader::integerIn(const nlohmann::json& o, const std::string& field, int lo, int hi,
                           const std::string& where) const {
    int v = integer(o, field, where);
    if (v < lo || v > hi)
        fail(where, field, "must lie in " + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

int TableReader::integerAtLeast(const nlohmann::json& o, const std::string& field, int minimum,
                                const std::string& where) const {
    int v = integer(o, field, where);
    if (v < minimum) fail(where, field, "must be at least " + std::to_string(minimum));
    return v;
}

float TableReader::positive(const nlohmann::json& o, const std::string& field,
                            const std::string& where) const {
    float v = number(o, field, where);
    // Tested after the narrowing to float, so a tiny value such as 1e-50, which becomes 0 as a
    // float, is refused as well.
    if (!(v > 0.0f)) fail(where, field, "must be above 0");
    return v;
}

std::string TableReader::oneOf(const nlohmann::json& o, const std::string& field,
                               const std::vector<std::string>& allowed,
                               const std::string& where) const {
    std::string v = text(o, field, where);
    // The match is exact, letter case included, and an empty `allowed` refuses every text.
    if (std::find(allowed.begin(), allowed.end(), v) == allowed.end()) {
        std::string list;
        // The separator goes in front of all but the first entry, giving "a, b, c" for three.
        for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
        fail(where, field, "is \"" + v + "\"; it must be one of " + list);
    }
    return v;
}

}  // namespace content

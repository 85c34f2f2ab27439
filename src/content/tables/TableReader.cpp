#include "content/tables/TableReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "content/Assets.h"

namespace content {

TableReader::TableReader(const std::string& relativePath) : file_(relativePath) {
    std::filesystem::path path = std::filesystem::path(assetsDir()) / relativePath;
    std::ifstream in(path);
    if (!in) throw TableError("data table " + path.string() + " is missing");
    try {
        root_ = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw TableError("data table " + path.string() + " is not valid JSON: " + e.what());
    }
}

void TableReader::fail(const std::string& where, const std::string& field,
                       const std::string& problem) const {
    throw TableError("data table " + file_ + ": " + where + ", field \"" + field + "\" " + problem);
}

const nlohmann::json& TableReader::array(const nlohmann::json& o, const std::string& field,
                                         const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) fail(where, field, "is missing");
    if (!o[field].is_array()) fail(where, field, "must be a list");
    return o[field];
}

int TableReader::integer(const nlohmann::json& o, const std::string& field,
                         const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) fail(where, field, "is missing");
    if (!o[field].is_number_integer()) fail(where, field, "must be a whole number");
    return o[field].get<int>();
}

int TableReader::integerOr(const nlohmann::json& o, const std::string& field, int fallback,
                           const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) return fallback;
    return integer(o, field, where);
}

float TableReader::number(const nlohmann::json& o, const std::string& field,
                          const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) fail(where, field, "is missing");
    if (!o[field].is_number()) fail(where, field, "must be a number");
    return o[field].get<float>();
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
    if (!(v > 0.0f)) fail(where, field, "must be above 0");
    return v;
}

std::string TableReader::oneOf(const nlohmann::json& o, const std::string& field,
                               const std::vector<std::string>& allowed,
                               const std::string& where) const {
    std::string v = text(o, field, where);
    if (std::find(allowed.begin(), allowed.end(), v) == allowed.end()) {
        std::string list;
        for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
        fail(where, field, "is \"" + v + "\"; it must be one of " + list);
    }
    return v;
}

}  // namespace content

#include "content/tables/TableReader.h"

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

void TableReader::fail(const std::string& where, const std::string& field, const std::string& problem) const {
    throw TableError("data table " + file_ + ": " + where + ", field \"" + field + "\" " + problem);
}

const nlohmann::json& TableReader::array(const nlohmann::json& o, const std::string& field,
                                         const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) fail(where, field, "is missing");
    if (!o[field].is_array()) fail(where, field, "must be a list");
    return o[field];
}

int TableReader::integer(const nlohmann::json& o, const std::string& field, const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) fail(where, field, "is missing");
    if (!o[field].is_number_integer()) fail(where, field, "must be a whole number");
    return o[field].get<int>();
}

int TableReader::integerOr(const nlohmann::json& o, const std::string& field, int fallback,
                           const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) return fallback;
    return integer(o, field, where);
}

float TableReader::number(const nlohmann::json& o, const std::string& field, const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) fail(where, field, "is missing");
    if (!o[field].is_number()) fail(where, field, "must be a number");
    return o[field].get<float>();
}

std::string TableReader::text(const nlohmann::json& o, const std::string& field, const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) fail(where, field, "is missing");
    if (!o[field].is_string()) fail(where, field, "must be a text");
    return o[field].get<std::string>();
}

std::string TableReader::textOr(const nlohmann::json& o, const std::string& field, const std::string& fallback,
                                const std::string& where) const {
    if (!o.is_object() || !o.contains(field)) return fallback;
    return text(o, field, where);
}

}  // namespace content

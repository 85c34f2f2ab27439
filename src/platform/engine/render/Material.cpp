/*
 * Keeps a material's properties of all kinds in one map and counts the edits. A setter creates the
 * entry or overwrites it, kind included, and raises the version even for an equal value. The
 * getters do not check the kind.
 */
#include "platform/engine/render/Material.h"

namespace engine {

Material::Material(std::string n) : name(std::move(n)) {
    // Makes "_Color" exist from the start, which also brings the version to 2.
    setColor("_Color", glm::vec4(1.0f));
}

std::shared_ptr<Material> Material::clone() const {
    // The copy shares the texture and starts with the same version number, so a version alone does
    // not tell the two apart.
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

void Material::setColor(std::string_view property, const glm::vec4& c) {
    auto it = properties_.find(property);
    if (it == properties_.end())
        properties_.emplace(std::string(property), Property{Property::Kind::Color, c});
    else
        it->second = {Property::Kind::Color, c};
    ++version_;
}

glm::vec4 Material::getColor(std::string_view property) const {
    auto it = properties_.find(property);
    return it == properties_.end() ? glm::vec4(1.0f) : it->second.value;
}

void Material::setFloat(std::string_view property, float value) {
    auto it = properties_.find(property);
    // The number sits in x with zeros behind it: reading a float of 2 as a vector gives (2,0,0,0).
    Property p{Property::Kind::Float, glm::vec4(value, 0.0f, 0.0f, 0.0f)};
    if (it == properties_.end())
        properties_.emplace(std::string(property), p);
    else
        it->second = p;
    ++version_;
}

float Material::getFloat(std::string_view property) const {
    auto it = properties_.find(property);
    return it == properties_.end() ? 0.0f : it->second.value.x;
}

void Material::setVector(std::string_view property, const glm::vec4& v) {
    auto it = properties_.find(property);
    if (it == properties_.end())
        properties_.emplace(std::string(property), Property{Property::Kind::Vector, v});
    else
        it->second = {Property::Kind::Vector, v};
    ++version_;
}

glm::vec4 Material::getVector(std::string_view property) const {
    auto it = properties_.find(property);
    return it == properties_.end() ? glm::vec4(0.0f) : it->second.value;
}

bool Material::hasProperty(std::string_view property) const {
    return properties_.find(property) != properties_.end();
}

}  // namespace engine

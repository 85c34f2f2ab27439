/*
 * Keeps materials by name in two maps: prototypes, and the shared instances copied from them on
 * first request. Editing an instance reaches everyone who holds it but leaves the prototype alone,
 * so clearing the instances makes later requests start from the defined state. Text is parsed line
 * by line into a working material, which is registered when the next header or the end of the text
 * arrives.
 */
#include "platform/engine/render/MaterialLibrary.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticState.h"

namespace engine {

namespace {
struct Library {
    std::map<std::string, Material, std::less<>> prototypes;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> instances;
};
// Built on first use, so it can be reached even while other static objects are being initialised.
Library& library() {
    static Library lib;
    return lib;
}
}  // namespace

PRIMAL_STATIC_RESET(MaterialLibrary, MaterialLibrary::resetInstances());

void MaterialLibrary::define(const std::string& name, const Recipe& recipe) {
    Material proto(name);
    if (recipe) recipe(proto);
    // A recipe may assign a whole material, name included, so the name is put back.
    proto.name = name;
    auto& lib = library();
    lib.prototypes.insert_or_assign(name, std::move(proto));
    // The next get copies the new prototype; holders of the old instance keep it unchanged.
    lib.instances.erase(name);
}

bool MaterialLibrary::has(std::string_view name) {
    return library().prototypes.find(name) != library().prototypes.end();
}

std::shared_ptr<Material> MaterialLibrary::get(std::string_view name) {
    auto& lib = library();
    if (auto it = lib.instances.find(name); it != lib.instances.end()) return it->second;
    std::shared_ptr<Material> m;
    if (auto p = lib.prototypes.find(name); p != lib.prototypes.end()) {
        m = std::make_shared<Material>(p->second);
    } else {
        Log::error("MaterialLibrary: no material named '" + std::string(name) + "'");
        m = Material::make(std::string(name));
        m->setColor({1.0f, 0.0f, 1.0f, 1.0f});
        m->unlit = true;
    }
    lib.instances.emplace(std::string(name), m);
    return m;
}

int MaterialLibrary::loadText(std::string_view text, std::string_view sourceName) {
    std::istringstream in{std::string(text)};
    std::string line, current;
    Material proto;
    int defined = 0, lineNo = 0;
    auto flush = [&] {
        if (current.empty()) return;
        Material copy = proto;
        define(current, [&copy](Material& m) { m = copy; });
        ++defined;
    };
    auto complain = [&](const std::string& why) {
        Log::error(std::string(sourceName) + ":" + std::to_string(lineNo) + ": " + why);
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // A '#' starts a comment anywhere in a line; what is left may be blank and is then
        // skipped.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string key;
        if (!(words >> key)) continue;
        if (key.front() == '[') {
            // Saving comes before the header check, so a malformed header still completes the
            // material above it.
            flush();
            // Words end at white space, so a name cannot contain any: "[Red]" gives "Red", while
            // "[Dark Red]" is refused.
            if (key.back() != ']' || key.size() < 3) {
                complain("a material header looks like [Name]");
                // With no current name, the lines that follow are refused until a valid header
                // comes.
                current.clear();
                continue;
            }
            current = key.substr(1, key.size() - 2);
            proto = Material(current);
            continue;
        }
        if (current.empty()) {
            complain("'" + key + "' before any [Name]");
            continue;
        }
        std::vector<float> nums;
        std::string prop;
        if (key == "set" && !(words >> prop)) {
            complain("set needs a property name");
            continue;
        }
        std::string word;
        bool numeric = true;
        while (words >> word) {
            try {
                std::size_t used = 0;
                nums.push_back(std::stof(word, &used));
                // stof accepts a numeric start, so "0.5x" gives 0.5 with 3 of 4 characters used
                // and is marked as not numeric.
                if (used != word.size()) numeric = false;
            } catch (...) {
                numeric = false;
                // The placeholder keeps nums from being empty, so a flag with a stray word, such
                // as "unlit yes", is refused.
                nums.push_back(0.0f);
                if (key == "base") {
                    prop = word;
                    numeric = true;
                    nums.clear();
                }
            }
        }
        // Takes three or four numbers; "1 0 0" becomes (1,0,0,1).
        auto colour = [&](glm::vec4& out) {
            if (!numeric || nums.size() < 3 || nums.size() > 4) return false;
            out = {nums[0], nums[1], nums[2], nums.size() == 4 ? nums[3] : 1.0f};
            return true;
        };
        glm::vec4 c;
        if (key == "color" && colour(c)) {
            proto.setColor(c);
        } else if (key == "emission" && colour(c)) {
            proto.setColor("_EmissionColor", c);
        } else if (key == "transparent" && nums.empty()) {
            proto.setTransparent(true);
        } else if (key == "unlit" && nums.empty()) {
            proto.unlit = true;
        } else if (key == "doubleSided" && nums.empty()) {
            proto.doubleSided = true;
        } else if (key == "queue" && numeric && nums.size() == 1) {
            proto.renderQueue = static_cast<int>(nums[0]);
        } else if (key == "set" && numeric && nums.size() == 1) {
            // For "set", the count of numbers picks the kind: one makes a float, three or four
            // make a colour.
            proto.setFloat(prop, nums[0]);
        } else if (key == "set" && colour(c)) {
            proto.setColor(prop, c);
        } else if (key == "base" && !prop.empty()) {
            auto& protos = library().prototypes;
            auto it = protos.find(prop);
            if (it == protos.end()) {
                complain("base '" + prop + "' is not defined yet");
                continue;
            }
            // This replaces everything read so far for the current material, so "base" belongs
            // directly under the header. A material higher up in the same text can serve as base,
            // since its definition was stored when this header was read.
            proto = it->second;
            proto.name = current;
        } else {
            complain("cannot read '" + line + "'");
        }
    }
    // No header follows the last material, so it is saved here.
    flush();
    return defined;
}

int MaterialLibrary::loadFile(const std::string& path) {
    std::ifstream f(path);
    if (!f) {
        Log::error("MaterialLibrary: cannot read " + path);
        // Tells an unreadable file apart from one that defines nothing, which gives 0.
        return -1;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return loadText(ss.str(), path);
}

std::vector<std::string> MaterialLibrary::names() {
    std::vector<std::string> out;
    // The names come out in the map's sorted order, without unknown names that were merely
    // requested.
    for (const auto& [name, proto] : library().prototypes) out.push_back(name);
    return out;
}

void MaterialLibrary::resetInstances() {
    library().instances.clear();
}

}  // namespace engine

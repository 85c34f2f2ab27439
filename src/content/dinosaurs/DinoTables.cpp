/*
 * Loads the species and hunt tables from two JSON files into plain structs and keeps one copy for
 * the whole run. Species are read first against a fixed list of names; hunts then turn their
 * species names into positions in that same list, so the number stored in a spawn also indexes the
 * species vector. Checks run during reading, and a bad entry is reported with its place in the
 * file.
 */
#include "content/dinosaurs/DinoTables.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "content/tables/TableReader.h"

namespace content {
namespace {

// Needs exactly three numbers, but one outside 0..1 is clamped rather than refused: [1.2, 0.5,
// -0.1] becomes (1, 0.5, 0).
glm::vec3 colour(const TableReader& r, const nlohmann::json& o, const std::string& field,
                 const std::string& where) {
    const auto& a = r.array(o, field, where);
    if (a.size() != 3) r.fail(where, field, "needs three numbers 0..1");
    glm::vec3 c;
    for (int i = 0; i < 3; ++i) {
        if (!a[static_cast<std::size_t>(i)].is_number()) r.fail(where, field, "needs numbers");
        c[i] = std::clamp(a[static_cast<std::size_t>(i)].get<float>(), 0.0f, 1.0f);
    }
    return c;
}

// Returns -1 for an absent name. The callers below pass names that oneOf has already matched
// against the same list.
int indexOf(const std::vector<std::string>& names, const std::string& name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

bool SpeciesDef::has(const std::string& feature) const {
    return std::find(features.begin(), features.end(), feature) != features.end();
}

// If two entries share a mission, the first in file order wins. The pointer leads into the vector,
// so it is valid only while the table is neither changed nor destroyed.
const HuntDef* SpeciesTables::hunt(int mission) const {
    for (const HuntDef& h : hunts)
        if (h.mission == mission) return &h;
    return nullptr;
}

SpeciesTables readSpeciesTables() {
    SpeciesTables t;
    static const std::vector<std::string> order = {"Anky",  "Brach", "Steg", "Para", "Comp",
                                                   "Dilo",  "Dime",  "Ovi",  "Rap",  "Rex",
                                                   "Spino", "Tric",  "Ptera"};
    {
        TableReader r("dinosaurs.json");
        const auto& list = r.array(r.root(), "species", "top level");
        if (list.size() != order.size()) r.fail("species", "species", "needs all 13 species");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& o = list[i];
            std::string where = "species[" + std::to_string(i) + "]";
            SpeciesDef s;
            s.index = static_cast<int>(i);
            s.name = r.text(o, "name", where);
            // Position is identity here: hunts resolve names through the same list, so two swapped
            // entries must stop the load instead of giving a spawn the wrong species.
            if (s.name != order[i]) r.fail(where, "name", "expected " + order[i] + " here");
            s.title = r.text(o, "title", where);
            std::string plan =
                r.oneOf(o, "plan", {"biped", "quadruped", "longneck", "flyer"}, where);
            s.plan = plan == "biped"       ? SpeciesDef::Plan::Biped
                     : plan == "quadruped" ? SpeciesDef::Plan::Quadruped
                     : plan == "longneck"  ? SpeciesDef::Plan::Longneck
                                           : SpeciesDef::Plan::Flyer;
            s.carnivore = r.oneOf(o, "diet", {"herbivore", "carnivore"}, where) == "carnivore";
            s.length = r.positive(o, "length", where);
            s.hip = r.positive(o, "hip", where);
            s.skin = colour(r, o, "skin", where);
            s.belly = colour(r, o, "belly", where);
            s.accent = colour(r, o, "accent", where);
            s.Walkspeed = r.positive(o, "Walkspeed", where);
            s.Runspeed = r.positive(o, "Runspeed", where);
            s.Attackrange = r.positive(o, "Attackrange", where);
            s.rescueRange = r.positive(o, "rescueRange", where);
            s.navclass = r.oneOf(o, "navclass", {"small", "medium", "large", "huge"}, where);
            // Entries that are not strings are skipped without an error.
            for (const auto& f : r.array(o, "features", where))
                if (f.is_string()) s.features.push_back(f.get<std::string>());
            s.pitch = r.positive(o, "pitch", where);
            // Other plans keep the zero defaults, and a wingspan given for them goes unread.
            if (s.plan == SpeciesDef::Plan::Flyer) {
                s.wingspan = r.positive(o, "wingspan", where);
                s.flyHeight = r.positive(o, "flyHeight", where);
            }
            t.species.push_back(std::move(s));
        }
    }
    {
        TableReader r("hunts.json");
        // The order of both lists matters: the position found is stored and later cast to the
        // CreateAI enums, so lists and enums must change together.
        static const std::vector<std::string> diets = {"None", "Henrivals", "Carnivals"};
        static const std::vector<std::string> behaviours = {"Idle", "Move", "Run", "Attack"};
        const auto& list = r.array(r.root(), "hunts", "top level");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& o = list[i];
            std::string where = "hunts[" + std::to_string(i) + "]";
            HuntDef h;
            h.mission = r.integerAtLeast(o, "mission", 1, where);
            const auto& spawns = r.array(o, "spawns", where);
            for (std::size_t j = 0; j < spawns.size(); ++j) {
                const auto& so = spawns[j];
                std::string w = where + ".spawns[" + std::to_string(j) + "]";
                SpawnDef s;
                s.species = indexOf(order, r.oneOf(so, "species", order, w));
                s.diet = indexOf(diets, r.oneOf(so, "diet", diets, w));
                s.behaviour = indexOf(behaviours, r.oneOf(so, "behaviour", behaviours, w));
                s.target = so.value("target", true);
                s.attacks = so.value("attacks", false);
                s.reach = so.value("reach", false);
                h.spawns.push_back(s);
            }
            if (o.contains("protect"))
                h.protect = indexOf(order, r.oneOf(o, "protect", order, where));
            if (o.contains("wave"))
                for (const auto& w : r.array(o, "wave", where)) {
                    // The spawns must be read before this, since their count is the limit.
                    // Anything but an integer becomes -1 and fails the same test; with three
                    // spawns, 0 to 2 pass and 3 is refused.
                    int k = w.is_number_integer() ? w.get<int>() : -1;
                    if (k < 0 || k >= static_cast<int>(h.spawns.size()))
                        r.fail(where, "wave", "names a spawn point that does not exist");
                    h.wave.push_back(k);
                }
            t.hunts.push_back(std::move(h));
        }
    }
    return t;
}

const SpeciesTables& speciesTables() {
    // Initialised once, even if several threads call at the same time. If reading throws, nothing
    // is kept and the next call tries again.
    static const SpeciesTables tables = readSpeciesTables();
    return tables;
}

}  // namespace content

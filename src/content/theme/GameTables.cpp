/*
 * Loads themes.json and missions.json into one checked table that gameTables() reads on first use
 * and then keeps. Themes are read first because each mission's theme number is checked against
 * their count, and a last pass checks that each theme has missions and enough sites for them.
 * Theme and mission numbers start at 1 and must follow file order, so entry n - 1 holds number n.
 * The checks rely on TableReader's fail not returning, as the code after them uses the values
 * without testing again.
 */
#include "content/theme/GameTables.h"

#include <algorithm>
#include <cmath>

#include "content/art/ThemePalette.h"
#include "content/tables/TableReader.h"

namespace content {
namespace {

using Json = nlohmann::json;
using Part = UIcontrol::LevelInfo::Bodyparttarget;

// Ranges and cross-field rules are checked here, theme by theme, and each message names the theme
// by its position in the file.
std::vector<ThemeDef> readThemes() {
    TableReader t("themes.json");
    const Json& list = t.array(t.root(), "themes", "the file");
    if (list.empty()) t.fail("the file", "themes", "must hold at least one theme");
    std::vector<std::string> palettes;
    // The allowed names come from the palettes themselves, so a palette added there is accepted
    // here without a change.
    for (const auto& p : content::ThemePalette::all()) palettes.push_back(p.name);
    std::vector<ThemeDef> themes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& o = list[i];
        std::string where = "theme " + std::to_string(i + 1);
        ThemeDef d;
        d.number = t.integer(o, "number", where);
        // Later lookups use number - 1 as the position, so a gap or a swapped entry would pick the
        // wrong theme.
        if (d.number != static_cast<int>(i) + 1)
            t.fail(where, "number", "must be " + std::to_string(i + 1) + " (themes in order)");
        d.name = t.text(o, "name", where);
        d.palette = t.oneOf(o, "palette", palettes, where);
        // The lower limit of 0 keeps the cast to unsigned from turning a negative seed into a huge
        // one.
        d.seed = static_cast<std::uint32_t>(t.integerAtLeast(o, "seed", 0, where));
        d.hillHeight = t.number(o, "hillHeight", where);
        if (d.hillHeight < 0.0f || d.hillHeight > 60.0f)
            t.fail(where, "hillHeight", "must lie in 0..60 metres");
        d.roughness = t.number(o, "roughness", where);
        if (d.roughness < 0.0f || d.roughness > 1.0f)
            t.fail(where, "roughness", "must lie in 0..1");
        const Json& euler = t.array(o, "sunEuler", where);
        // The size is tested first, so the later conditions never index past a short array.
        if (euler.size() != 2 || !euler[0].is_number() || !euler[1].is_number() ||
            !std::isfinite(euler[0].get<float>()) || !std::isfinite(euler[1].get<float>()))
            t.fail(where, "sunEuler", "must hold two finite numbers (pitch, yaw)");
        d.sunPitch = euler[0].get<float>();
        d.sunYaw = euler[1].get<float>();
        d.trees = t.oneOf(o, "trees", {"pine", "broadleaf", "dead", "snowpine", "reed"}, where);
        d.shape = t.oneOf(o, "shape", {"valley", "canyon", "peaks", "volcano", "marsh"}, where);
        d.ambience = t.oneOf(o, "ambience", {"forest", "wind"}, where);
        d.props = t.integerOr(o, "props", 120, where);
        if (d.props < 0 || d.props > 600) t.fail(where, "props", "must lie in 0..600");
        // Everything placed must lie on the hunted land, where the navigation mesh reaches.
        auto onLand = [&](const Json& v, const std::string& field, std::size_t size) {
            if (!v.is_array() || v.size() != size)
                t.fail(where, field, "must hold " + std::to_string(size) + " numbers");
            std::vector<float> out;
            for (const auto& n : v) {
                if (!n.is_number() || !std::isfinite(n.get<float>()))
                    t.fail(where, field, "must hold finite numbers");
                out.push_back(n.get<float>());
            }
            // Only the first two values are ground coordinates held to the land's limit; a pond's
            // third value is its radius and has its own range.
            for (std::size_t k = 0; k < 2; ++k)
                if (std::abs(out[k]) > kHuntedLandHalf)
                    t.fail(where, field,
                           "must lie within " + std::to_string(static_cast<int>(kHuntedLandHalf)) +
                               " metres of the middle");
            return out;
        };
        // Ponds are optional, and a theme without the field gets none. Sites are required.
        if (o.contains("ponds")) {
            const Json& ponds = t.array(o, "ponds", where);
            if (ponds.size() > 10) t.fail(where, "ponds", "must hold at most 10 water holes");
            for (const auto& p : ponds) {
                std::vector<float> v = onLand(p, "ponds", 3);
                if (v[2] < 4.0f || v[2] > 40.0f)
                    t.fail(where, "ponds", "radius must lie in 4..40 metres");
                d.ponds.push_back({v[0], v[1], v[2]});
            }
        }
        const Json& sites = t.array(o, "sites", where);
        for (const auto& s : sites) {
            std::vector<float> stand = onLand(t.array(s, "stand", where), "sites.stand", 2);
            std::vector<float> ground = onLand(t.array(s, "ground", where), "sites.ground", 2);
            // The straight distance over the ground: a stand at (0, 0) with ground at (30, 40)
            // gives 50 and passes, while ground at (10, 10) gives about 14 and is refused.
            float range = std::hypot(ground[0] - stand[0], ground[1] - stand[1]);
            if (range < 25.0f || range > 120.0f)
                t.fail(where, "sites", "must put the hunting ground 25..120 metres from the stand");
            d.sites.push_back({stand[0], stand[1], ground[0], ground[1]});
        }
        themes.push_back(std::move(d));
    }
    return themes;
}

}  // namespace

// These are the only values the mission reader accepts for "picture", so a new picture needs its
// name added here first.
const std::vector<std::string>& missionPictureNames() {
    static const std::vector<std::string> names{"plain", "brain",   "lungs", "heart", "weakpoint",
                                                "flyer", "protect", "reach", "wave"};
    return names;
}

// Returns pointers into the missions vector, in file order. They hold only while that vector is
// neither changed nor destroyed, so do not keep them past the table's life. An unknown theme gives
// an empty list.
std::vector<const MissionDef*> GameTables::missionsOfTheme(int theme) const {
    std::vector<const MissionDef*> out;
    for (const auto& m : missions)
        if (m.theme == theme) out.push_back(&m);
    return out;
}

GameTables readGameTables() {
    GameTables tables;
    tables.themes = readThemes();

    TableReader t("missions.json");
    const Json& list = t.array(t.root(), "missions", "the file");
    if (list.size() != static_cast<std::size_t>(UIcontrol::kMissionCount))
        t.fail("the file", "missions",
               "must hold " + std::to_string(UIcontrol::kMissionCount) + " missions, not " +
                   std::to_string(list.size()));
    // The order must match the Bodyparttarget values, because a name's position is cast straight
    // to that type: "Lungs" is at position 2 and becomes value 2.
    static const std::vector<std::string> parts{"Other", "Brain", "Lungs", "Heart", "Weakpoint"};
    int themeCount = static_cast<int>(tables.themes.size());
    // The leading zero lets rewards be indexed by mission number directly: mission 1's reward is
    // at index 1. The missions vector has no such filler and needs number - 1.
    tables.LevelRewardvalues.push_back(0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& o = list[i];
        std::string where = "mission " + std::to_string(i + 1);
        MissionDef m;
        m.number = t.integer(o, "number", where);
        if (m.number != static_cast<int>(i) + 1)
            t.fail(where, "number", "must be " + std::to_string(i + 1) + " (missions in order)");
        m.theme = t.integer(o, "theme", where);
        if (m.theme < 1 || m.theme > themeCount)
            t.fail(where, "theme",
                   "must name a theme of themes.json (1.." + std::to_string(themeCount) + ")");
        m.info.Totaltarget = t.integerAtLeast(o, "Totaltarget", 1, where);
        std::string part = t.oneOf(o, "Levelbodyparttarget", parts, where);
        m.info.Levelbodyparttarget =
            static_cast<Part>(std::find(parts.begin(), parts.end(), part) - parts.begin());
        m.info.Targethealthvalue = t.integerAtLeast(o, "Targethealthvalue", 1, where);
        m.info.LevelReward = t.integerAtLeast(o, "LevelReward", 0, where);
        m.info.Leveltimervalue = t.integerAtLeast(o, "Leveltimervalue", 0, where);
        // Only the first mission may play without a clock: elsewhere a zero limit would open
        // the continue page on the first step.
        if (m.number != 1 && m.info.Leveltimervalue == 0)
            t.fail(where, "Leveltimervalue", "must be above 0 (only mission 1 has no time limit)");
        // A limit of 0 is let through here because the check above has already confined it to
        // mission 1.
        if (m.info.Leveltimervalue > 0 && m.info.Leveltimervalue < 30)
            t.fail(where, "Leveltimervalue", "must leave at least 30 seconds (the intro takes 5)");
        m.info.Leveltargettextstring = t.text(o, "Leveltargettextstring", where);
        if (m.info.Leveltargettextstring.empty())
            t.fail(where, "Leveltargettextstring", "must not be empty");
        m.picture = t.oneOf(o, "picture", missionPictureNames(), where);
        m.infrared = t.oneOf(o, "mode", {"normal", "infrared"}, where) == "infrared";
        // The reward must be copied before the next line moves the mission away.
        tables.LevelRewardvalues.push_back(m.info.LevelReward);
        tables.missions.push_back(std::move(m));
    }
    const Json& hints = t.array(t.root(), "RandomLoadingtexts", "the file");
    if (hints.empty()) t.fail("the file", "RandomLoadingtexts", "must hold at least one hint");
    for (std::size_t i = 0; i < hints.size(); ++i) {
        // The type is tested before the text is read, since reading a string from another JSON
        // type throws.
        if (!hints[i].is_string() || hints[i].get<std::string>().empty())
            t.fail("hint " + std::to_string(i + 1), "RandomLoadingtexts",
                   "must be a text that is not empty");
        tables.RandomLoadingtexts.push_back(hints[i].get<std::string>());
    }
    // This pass has to wait until all missions are read, because it counts them per theme. A theme
    // with 5 missions needs at least 5 sites; spare sites are allowed.
    for (const auto& theme : tables.themes) {
        std::size_t count = tables.missionsOfTheme(theme.number).size();
        if (count == 0)
            t.fail("the file", "missions",
                   "leave theme " + std::to_string(theme.number) + " without a mission");
        if (theme.sites.size() < count)
            t.fail("theme " + std::to_string(theme.number), "sites",
                   "must give each of its " + std::to_string(count) + " missions a site");
    }
    return tables;
}

// The files are read once, on the first call, so their errors surface there. Later calls return
// the same constant table, which keeps references and pointers into it good for the rest of the
// run.
const GameTables& gameTables() {
    static const GameTables tables = readGameTables();
    return tables;
}

// Theme 3 gives "Theme3_new". The number is not checked here, and the scenes must be registered
// under exactly this form.
std::string themeSceneName(int theme) {
    return "Theme" + std::to_string(theme) + "_new";
}

// Mission numbers start at 1. A number outside the table gives an empty name instead of an error,
// so callers must be ready for that.
std::string themeSceneOfMission(int mission) {
    const auto& missions = gameTables().missions;
    if (mission < 1 || mission > static_cast<int>(missions.size())) return {};
    return themeSceneName(missions[static_cast<std::size_t>(mission - 1)].theme);
}

}  // namespace content

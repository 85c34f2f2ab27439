/*
 * Turns the two parsed configuration documents into plain values for the game manager. Each
 * applier walks its root element in a fixed order and writes straight into the caller's struct.
 * The helpers that read attributes throw a private Stop at the first missing or malformed value;
 * the applier catches it and hands its text back in the result. Nothing is rolled back, so the
 * step flags in the result tell the caller which groups were finished. ParseInt and ParseSeconds
 * decide what counts as a number for both the helpers and outside callers.
 */
#include "monetisation/RemoteDocuments.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Thrown inside an applier to stop it where it is; never leaves this file.
struct Stop {
    std::string element;
    std::string reason;
};

// The element's name comes in separately because an empty element has none to report. An attribute
// that is present but empty passes, so a text field may be set to an empty string.
std::string need(const services::XmlElement& e, const char* elementName, const char* attribute) {
    if (!e) throw Stop{elementName, "no element \"" + std::string(elementName) + "\""};
    std::optional<std::string> v = e.attribute(attribute);
    if (!v) throw Stop{elementName, "no attribute \"" + std::string(attribute) + "\""};
    return *v;
}

std::string shown(const std::string& value) {
    // A hostile document may carry a huge value: the log gets its start only.
    constexpr std::size_t kShown = 60;
    // The cut is for messages only, never for the parsed value: 60 characters come back unchanged,
    // 61 come back as the first 60 plus "...".
    return value.size() <= kShown ? value : value.substr(0, kShown) + "...";
}

// The number is parsed into a local, so a bad value throws before the caller's assignment and the
// field keeps what it held.
int intOf(const services::XmlElement& e, const char* elementName, const char* attribute) {
    std::string v = need(e, elementName, attribute);
    int out = 0;
    if (!ParseInt(v, out))
        throw Stop{elementName, std::string(attribute) + "=\"" + shown(v) + "\" is not a number"};
    return out;
}

float secondsOf(const services::XmlElement& e, const char* elementName, const char* attribute) {
    std::string v = need(e, elementName, attribute);
    float out = 0.0f;
    if (!ParseSeconds(v, out))
        throw Stop{elementName, std::string(attribute) + "=\"" + shown(v) + "\" is not seconds"};
    return out;
}

// Split, empty the target, then parse and append item by item: a bad item stops the applying
// with the items before it in place. An empty value is one empty item.
void listInto(const services::XmlElement& e, const char* elementName, const char* attribute,
              std::vector<int>& target, int lowest, int highest) {
    // This comes before the clear: a missing element or attribute throws here and leaves the old
    // list whole.
    std::string v = need(e, elementName, attribute);
    target.clear();
    std::size_t start = 0;
    for (;;) {
        // For "3_7_12" the items are cut at positions 1 and 3, giving 3, 7 and then 12, where no
        // further "_" ends the loop. "3__7" and "3_" both produce an empty second item, which is
        // refused with only 3 in the target.
        std::size_t end = v.find('_', start);
        std::string item =
            v.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int n = 0;
        // Both limits are inclusive, and n is compared only once it has been parsed.
        if (!ParseInt(item, n) || n < lowest || n > highest)
            throw Stop{elementName,
                       std::string(attribute) + "=\"" + shown(v) + "\" is not a valid list"};
        target.push_back(n);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// The smallest int, written as a subtraction because 2147483648 does not fit an int before the
// minus sign is applied. As the lower limit it lets every parsed int through.
constexpr int kAnyInt = -2147483647 - 1;
constexpr int kMaxInt = 2147483647;

}  // namespace

bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars skips no leading space, takes no "+" and reports overflow through ec; comparing
    // ptr with last refuses trailing text. "12a" therefore fails, yet out already holds 12, so
    // callers must go by the return value.
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

bool ParseSeconds(const std::string& text, float& out) {
    if (text.empty()) return false;
    double d = 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    // The fixed format stops at an exponent, so "1e3" is refused for its leftover "e3". It does
    // read "inf" and "nan", and a NaN would slip past the magnitude comparison, hence the isfinite
    // test. Negative values down to -86400 pass, and out is written only on success.
    auto [ptr, ec] = std::from_chars(first, last, d, std::chars_format::fixed);
    // Past a day a delay means nothing: such values are faults, not settings.
    if (ec != std::errc() || ptr != last || !std::isfinite(d) || std::fabs(d) > 86400.0)
        return false;
    out = static_cast<float>(d);
    return true;
}

Applyresult ApplyCommonDocument(const services::XmlElement& GameData, Commonvalues& v) {
    Applyresult r;
    try {
        if (!GameData) throw Stop{"GameData", "no root element \"GameData\""};
        // Missing child elements are not tested here: the helpers receive the empty element and
        // stop with its name.
        services::XmlElement lvls = GameData.child("PopUpLvls");
        listInto(lvls, "PopUpLvls", "RateInLvls", v.RatingPopInLevels, kAnyInt, kMaxInt);
        listInto(lvls, "PopUpLvls", "ShareInLvls", v.SharingPopInLevels, kAnyInt, kMaxInt);
        listInto(lvls, "PopUpLvls", "Unlockupgradevideo", v.Watchvideoupgradelevelcomplete, kAnyInt,
                 kMaxInt);

        services::XmlElement coins = GameData.child("Coins");
        // Each assignment stands on its own: if ShareCoins is malformed, RateCoins already has its
        // new value and everything from AdType on is untouched.
        v.RateCoins = intOf(coins, "Coins", "RateCoins");
        v.ShareCoins = intOf(coins, "Coins", "ShareCoins");

        // Provider codes: 0 (an empty slot) to 4.
        services::XmlElement type = GameData.child("AdType");
        listInto(type, "AdType", "RotationType", v.RotationAdsList, 0, 4);
        listInto(type, "AdType", "RotationRewardType", v.RotationVideoAdsList, 0, 4);
        // Raised only after both lists are in, so a stop in either one leaves it false.
        r.rotations = true;

        services::XmlElement desc = GameData.child("Desc");
        v.RateDesc = need(desc, "Desc", "RateDesc");
        v.ShareDesc = need(desc, "Desc", "ShareDesc");

        services::XmlElement delay = GameData.child("Addelay");
        v.LcAdDelay = secondsOf(delay, "Addelay", "lcaddelay");
        v.LfAdDelay = secondsOf(delay, "Addelay", "lfaddelay");
        v.PreLfAdDelay = secondsOf(delay, "Addelay", "prelfdelay");
        v.LsAdDelay = secondsOf(delay, "Addelay", "upldelay");
        r.delays = true;

        v.ShareUrl = need(GameData.child("shareLink"), "shareLink", "urlFB");

        services::XmlElement adIn = GameData.child("AdIn");
        std::string pages = need(adIn, "AdIn", "pages");
        std::size_t start = 0;
        // The array has a fixed size and is overwritten in place, not cleared: "4_2" sets slots 0
        // and 1 and leaves slots 2 to 5 as they were.
        for (std::size_t i = 0;; ++i) {
            std::size_t end = pages.find('_', start);
            // Checked before the write, so a seventh item stops at i = 6 without touching memory
            // past the array; the first six are already stored.
            if (i >= v.AdInPages.size())
                throw Stop{"AdIn", "pages=\"" + shown(pages) + "\" has more than 6 items"};
            std::string item =
                pages.substr(start, end == std::string::npos ? std::string::npos : end - start);
            int n = 0;
            if (!ParseInt(item, n))
                throw Stop{"AdIn", "pages=\"" + shown(pages) + "\" is not a valid list"};
            v.AdInPages[i] = n;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        v.AdsStartFromSession = intOf(adIn, "AdIn", "startFrom");

        services::XmlElement more = GameData.child("moregames");
        // The one optional element: without it both link lists stay as they are, moregames stays
        // false and the document can still count as whole.
        if (more) {
            v.MgImgLinkList.clear();
            // An absent number is passed over and does not end the search, so up to ten links are
            // gathered in number order.
            for (int k = 1; k <= 10; ++k)
                if (auto a = more.attribute("mgImgLink" + std::to_string(k)))
                    v.MgImgLinkList.push_back(*a);
            v.MgLinkToList.clear();
            for (std::size_t k = 1; k <= v.MgImgLinkList.size(); ++k)
                if (auto a = more.attribute("mgLinkto" + std::to_string(k)))
                    v.MgLinkToList.push_back(*a);
            r.moregames = true;
        }
        // Reached only when no step threw.
        r.whole = true;
    } catch (const Stop& s) {
        r.stoppedat = s.element;
        r.reason = s.reason;
    }
    return r;
}

Applyresult ApplyMenuAdDocument(const services::XmlElement& games, const std::string& appIdentifier,
                                Menuadvalues& v) {
    Applyresult r;
    try {
        if (!games) throw Stop{"games", "no root element \"games\""};
        // An empty identifier skips the lookup and goes straight to the "common" entry.
        services::XmlElement mine =
            appIdentifier.empty() ? services::XmlElement() : games.child(appIdentifier);
        // Chosen before the fallback replaces mine, so a later stop reports "app" for the game's
        // own entry and "common" for the shared one. The two are not merged: an attribute missing
        // from the game's own entry is not looked up in "common".
        const char* name = mine ? "app" : "common";
        if (!mine) mine = games.child("common");
        if (!mine) throw Stop{"common", "no element for " + appIdentifier + " nor \"common\""};
        // The fields are stored one at a time, so a missing exitLink leaves the three before it
        // replaced and element false.
        v.MenuAdImgLink = need(mine, name, "mimg");
        v.MenuAdLinkTo = need(mine, name, "linkto");
        v.MgLink = need(mine, name, "MgLink");
        v.ExitLink = need(mine, name, "exitLink");
        r.element = true;
        r.whole = true;
    } catch (const Stop& s) {
        r.stoppedat = s.element;
        r.reason = s.reason;
    }
    return r;
}

#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/services/XmlDocument.h"

/// The two configuration documents' formats and how each applies, apart from the game
/// manager so the appliers can be fuzzed on their own. An applier writes into a copy of the
/// game manager's values, field by field in the documents' order; an error stops it where it
/// is, and whatever it wrote before stays.

/// What the common document ("GameData") sets; the names are the game manager's fields.
struct Commonvalues {
    std::vector<int> RatingPopInLevels;
    std::vector<int> SharingPopInLevels;
    std::vector<int> Watchvideoupgradelevelcomplete;
    int RateCoins = 0;
    int ShareCoins = 0;
    std::vector<int> RotationAdsList;
    std::vector<int> RotationVideoAdsList;
    std::string RateDesc;
    std::string ShareDesc;
    float LcAdDelay = 0.0f;
    float LfAdDelay = 0.0f;
    float PreLfAdDelay = 0.0f;
    float LsAdDelay = 0.0f;
    std::string ShareUrl;
    std::array<int, 6> AdInPages{};
    int AdsStartFromSession = 0;
    std::vector<std::string> MgImgLinkList;
    std::vector<std::string> MgLinkToList;
};

/// What the menu-ad document ("games") sets.
struct Menuadvalues {
    std::string MenuAdImgLink;
    std::string MenuAdLinkTo;
    std::string MgLink;
    std::string ExitLink;
};

/// How far an applier got.
struct Applyresult {
    bool whole = false;     // every step ran
    std::string stoppedat;  // the element where it stopped ("PopUpLvls", "AdIn", ..)
    std::string reason;     // why, for the log: the attribute and the value at fault
    // Steps with follow-ups in the game manager, each true once the step completed:
    bool rotations = false;  // "AdType": the rotations start again from their first slot
    bool delays = false;     // "Addelay": the interstitial spacing starts again
    bool moregames = false;  // "moregames" was there and its lists were replaced
    bool element = false;    // menu-ad: all four attributes were set
};

/// Applies a common document's root element "GameData" (empty: nothing applies).
Applyresult ApplyCommonDocument(const services::XmlElement& GameData, Commonvalues& values);
/// Applies a menu-ad document's root element "games": the child named `appIdentifier`, else
/// "common".
Applyresult ApplyMenuAdDocument(const services::XmlElement& games, const std::string& appIdentifier,
                                Menuadvalues& values);

/// The document formats' values: an int is a decimal 32-bit signed integer; an int list is
/// one or more ints joined by "_" with no empty item; seconds are a finite decimal number.
bool ParseInt(const std::string& text, int& out);
bool ParseSeconds(const std::string& text, float& out);

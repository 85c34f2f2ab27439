/*
 * Turns two configuration documents into values of the game manager, shipped copies first and
 * fetched ones over them. Both routes end alike: the parsed document, its source and its address
 * go into members, then ReadAllCommonXmlData or ReadMenuAdXmlData applies them, records the
 * outcome and starts the picture routines. A newer document may arrive while those routines wait
 * on the network, so after waiting they compare a generation counter with the value they started
 * with and drop a stale result. The game manager may also go meanwhile and is looked up again
 * before it is used.
 */
#include "monetisation/XMLLoadHandler.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>

#include "monetisation/Crosspromotion.h"
#include "monetisation/RemoteDocuments.h"
#include "monetisation/WelcomePageHandler.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/ImageCodec.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/services/Application.h"
#include "platform/services/Http.h"
#include "platform/services/Prefs.h"
#include "shell/AdManager.h"

XMLLoadHandler* XMLLoadHandler::instance = nullptr;

PRIMAL_STATIC_RESET(XMLLoadHandler, XMLLoadHandler::instance = nullptr);

namespace {

void logLine(const std::string& text) {
    engine::Log::info("------ " + text + " ------");
}
void warnLine(const std::string& text) {
    engine::Log::warning("------ " + text + " ------");
}

// A downloaded document may point anywhere: only web addresses are followed.
bool webAddress(const std::string& url) {
    // The scheme is the text before the first "://", compared in lower case, so "HTTPS" passes. A
    // plain file name such as "icon.png" has no scheme and is refused.
    auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char may hold for non-ASCII bytes.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

// Addresses in log lines lose their query strings, which may carry tokens.
std::string forLog(const std::string& url) {
    // Cuts at the first "?" or "#", so "a/b?k=1" becomes "a/b". With neither present the search
    // gives npos and substr keeps the whole address.
    return url.substr(0, url.find_first_of("?#"));
}

// The service gives up after the timeout itself; this bound holds whatever the service does.
// Wall-clock time: headless frames run faster than real time, and servers answer in real time.
engine::WaitFor untilDoneOrLate(std::shared_ptr<services::HttpRequest> request, float seconds) {
    // One second more than the service's own limit: a timeout of 10 s gives a deadline 11000 ms
    // from now, so the service normally reports its own failure first.
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(static_cast<long>((seconds + 1.0f) * 1000.0f));
    // The wait also ends when the deadline passes, so callers must check done() before using the
    // result. The lambda owns a share of the request, which keeps it alive while waiting.
    return engine::until([request = std::move(request), deadline] {
        return request->done() || std::chrono::steady_clock::now() > deadline;
    });
}

// Takes a working copy of the values in force, so a setting that applying leaves alone goes back
// unchanged. The field list must match the one in store: a field missing here would be overwritten
// there with its default.
Commonvalues valuesOf(const AdManager& m) {
    Commonvalues v;
    v.RatingPopInLevels = m.RatingPopInLevels;
    v.SharingPopInLevels = m.SharingPopInLevels;
    v.Watchvideoupgradelevelcomplete = m.Watchvideoupgradelevelcomplete;
    v.RateCoins = m.RateCoins;
    v.ShareCoins = m.ShareCoins;
    v.RotationAdsList = m.RotationAdsList;
    v.RotationVideoAdsList = m.RotationVideoAdsList;
    v.RateDesc = m.RateDesc;
    v.ShareDesc = m.ShareDesc;
    v.LcAdDelay = m.LcAdDelay;
    v.LfAdDelay = m.LfAdDelay;
    v.PreLfAdDelay = m.PreLfAdDelay;
    v.LsAdDelay = m.LsAdDelay;
    v.ShareUrl = m.ShareUrl;
    v.AdInPages = m.AdInPages;
    v.AdsStartFromSession = m.AdsStartFromSession;
    v.MgImgLinkList = m.MgImgLinkList;
    v.MgLinkToList = m.MgLinkToList;
    return v;
}

// Writes the working copy back. A field left out here would lose whatever the document set for it.
void store(Commonvalues&& v, AdManager& m) {
    m.RatingPopInLevels = std::move(v.RatingPopInLevels);
    m.SharingPopInLevels = std::move(v.SharingPopInLevels);
    m.Watchvideoupgradelevelcomplete = std::move(v.Watchvideoupgradelevelcomplete);
    m.RateCoins = v.RateCoins;
    m.ShareCoins = v.ShareCoins;
    m.RotationAdsList = std::move(v.RotationAdsList);
    m.RotationVideoAdsList = std::move(v.RotationVideoAdsList);
    m.RateDesc = std::move(v.RateDesc);
    m.ShareDesc = std::move(v.ShareDesc);
    m.LcAdDelay = v.LcAdDelay;
    m.LfAdDelay = v.LfAdDelay;
    m.PreLfAdDelay = v.PreLfAdDelay;
    m.LsAdDelay = v.LsAdDelay;
    m.ShareUrl = std::move(v.ShareUrl);
    m.AdInPages = v.AdInPages;
    m.AdsStartFromSession = v.AdsStartFromSession;
    m.MgImgLinkList = std::move(v.MgImgLinkList);
    m.MgLinkToList = std::move(v.MgLinkToList);
}

bool welcomePageShowing() {
    WelcomePageHandler* page = WelcomePageHandler::instance;
    return page && page->object().activeInHierarchy();
}

}  // namespace

void XMLLoadHandler::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, XMLLoadHandler, ReadAllCommonXmlData);
    PRIMAL_BIND(t, XMLLoadHandler, ReadMenuAdXmlData);
    PRIMAL_BIND(t, XMLLoadHandler, Readshippeddocuments);
}

const char* XMLLoadHandler::Sourcename(Source source) {
    return source == Source::Shipped ? "shipped" : "fetched";
}

void XMLLoadHandler::awake() {
    instance = this;
    // Before the game manager's first frame, so its start-up already finds the values and
    // the menu-ad picture in place.
    if (AdManager::instance) Readshippeddocuments();
}

void XMLLoadHandler::start() {
    // Needed when no game manager existed during awake: Shippedread is then still false, and the
    // shipped documents get their second chance here, before any fetch starts.
    if (!Shippedread) Readshippeddocuments();
    AdManager* m = AdManager::instance;
    if (!m) return;
    // Only when both addresses are empty is fetching skipped. With one set, both routines start,
    // and online the empty address ends as a "not a web address" record.
    if (m->AllCommonUrl.empty() && m->MenuAdUrl.empty()) {
        logLine("no remote address set: the game's own documents stay in force");
        return;
    }
    // The two routines run independently, so the documents may arrive in either order; each has
    // its own members and generation counter.
    startRoutine(LoadAllCommonXML());
    startRoutine(LoadMenuAdXML());
}

void XMLLoadHandler::onDestroy() {
    if (instance == this) instance = nullptr;
}

// ---- documents ----

std::string XMLLoadHandler::Shippedpath(const std::string& name, std::string& error) const {
    // Shipped documents name their pictures by plain file name inside the shipped folder.
    if (Shippedfolder.empty()) {
        // An empty result together with a filled error is the failure signal that callers test
        // for.
        error = "no folder of shipped documents";
        return {};
    }
    // Separators and the dot names are refused, so a name taken from a document cannot lead out of
    // the shipped folder.
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name == "." || name == "..") {
        error = "\"" + name + "\" is not a file of the shipped folder";
        return {};
    }
    return Shippedfolder + "/" + name;
}

namespace {

// Reads at most `cap` + 1 bytes, so an oversized file is seen without reading it whole.
bool readFile(const std::string& path, std::size_t cap, std::string& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // The extra byte tells a file of exactly the cap from a larger one: with a cap of 1048576,
    // reading 1048577 bytes means too large. A shorter file ends the read early, and gcount gives
    // its true length.
    out.resize(cap + 1);
    in.read(out.data(), static_cast<std::streamsize>(cap + 1));
    out.resize(static_cast<std::size_t>(in.gcount()));
    if (out.size() > cap) {
        error = services::Http::tooLargeError(cap);
        return false;
    }
    return true;
}

}  // namespace

void XMLLoadHandler::Readshippeddocuments() {
    // Set before any early return, so start does not repeat the attempt, whatever its outcome.
    Shippedread = true;
    AdManager* m = AdManager::instance;
    if (!m) return;
    if (Shippedfolder.empty()) {
        // Nothing ends the start-up wait early: a fetched menu-ad picture, or the 8 s.
        logLine("no shipped documents: the game manager's own values stay until a fetch");
        return;
    }
    struct Item {
        std::string name;
        bool common;
    };
    // May be null for a category without a menu-ad document; then only the common document is
    // read.
    const char* menuAd = AdManager::Menuaddocument(m->Game_Category);
    std::vector<Item> items{{kCommonDocument, true}};
    if (menuAd) items.push_back({menuAd, false});
    for (const Item& item : items) {
        std::string error, text;
        std::string path = Shippedpath(item.name, error);
        if (path.empty() || !readFile(path, kMaxDocumentBytes, text, error)) {
            warnLine("shipped " + item.name + " not read: " + error);
            // The failure is recorded and the loop goes on, so one unreadable document does not
            // hold back the other, and the values in force stay.
            Record({item.name, Source::Shipped, item.name, false, false, {}, error});
            continue;
        }
        services::XmlDocument doc = services::XmlDocument::parse(text);
        if (!doc.ok()) warnLine("shipped " + item.name + " does not parse: " + doc.error());
        if (item.common) {
            // The order matters: the document is moved into its member before the root is taken
            // from it, and the source and address are set before applying, which puts them into
            // the log and the record.
            commonDocument_ = std::move(doc);
            commonSource_ = Source::Shipped;
            commonAddress_ = item.name;
            MainNode = commonDocument_.root("GameData");
            ReadAllCommonXmlData();
        } else {
            menuAdDocument_ = std::move(doc);
            menuAdSource_ = Source::Shipped;
            menuAdAddress_ = item.name;
            MainMenuAdNode = menuAdDocument_.root("games");
            ReadMenuAdXmlData();
        }
    }
    // Reached even when a document could not be read, so the game manager is told that reading is
    // over, not that it succeeded.
    if (AdManager::instance) AdManager::instance->Startupdocumentsready();
}

engine::Routine XMLLoadHandler::LoadAllCommonXML() {
    AdManager* m = AdManager::instance;
    if (!m) co_return;
    co_await Fetchdocument(kCommonDocument, m->AllCommonUrl, true);
}

engine::Routine XMLLoadHandler::LoadMenuAdXML() {
    AdManager* m = AdManager::instance;
    if (!m) co_return;
    const char* name = AdManager::Menuaddocument(m->Game_Category);
    // The fallback name serves only logs and records, for a category that has no document name.
    co_await Fetchdocument(name ? name : "menu-ad document", m->MenuAdUrl, false);
}

// The strings are taken by value because the routine outlives the call that started it; references
// to the game manager's addresses could dangle or change during the wait.
engine::Routine XMLLoadHandler::Fetchdocument(std::string document, std::string url, bool common) {
    AdManager* m = AdManager::instance;
    if (!m) co_return;
    if (!m->isWifi_OR_Data_Availble()) {
        engine::Log::info("No Internet Connection to get XML data");
        Record({document, Source::Fetched, forLog(url), false, false, {}, "offline"});
        co_return;
    }
    if (!webAddress(url)) {
        warnLine(document + ": \"" + forLog(url) + "\" is not an http or https address");
        Record({document, Source::Fetched, forLog(url), false, false, {}, "not a web address"});
        co_return;
    }
    auto request = services::Http::current().get(url, Fetchtimeout, kMaxDocumentBytes);
    // Listed only for the length of the wait, in the same shortened form that is used to remove
    // it.
    Fetching.push_back(forLog(url));
    co_await untilDoneOrLate(request, Fetchtimeout);
    std::erase(Fetching, forLog(url));
    std::string failure;
    // Completion is checked first, because the wait also ends at the deadline and ok() and the
    // text are consulted only for a finished request. The size is checked again here, although the
    // request was given the same cap.
    if (!request->done())
        failure = "abandoned after " + std::to_string(static_cast<int>(Fetchtimeout)) + " s";
    else if (!request->ok())
        failure = request->error();
    else if (request->text().size() > kMaxDocumentBytes)
        failure = services::Http::tooLargeError(kMaxDocumentBytes);
    if (!failure.empty()) {
        warnLine(document + " not fetched from " + forLog(url) + ": " + failure +
                 "; the values in force stay");
        // Returns before any member is touched, so the shipped document and the values taken from
        // it remain.
        Record({document, Source::Fetched, forLog(url), false, false, {}, failure});
        co_return;
    }
    // The game manager may have been destroyed during the wait, and then there is nothing left to
    // apply to.
    if (!AdManager::instance) co_return;
    services::XmlDocument doc = services::XmlDocument::parse(request->text());
    // Goes on with the empty document, which applying then refuses at its root.
    if (!doc.ok()) warnLine(document + " from " + forLog(url) + " does not parse: " + doc.error());
    if (common) {
        // From here on the fetched document takes the place of the shipped one; its source also
        // decides how the pictures it names are looked up.
        commonDocument_ = std::move(doc);
        commonSource_ = Source::Fetched;
        commonAddress_ = forLog(url);
        MainNode = commonDocument_.root("GameData");
        ReadAllCommonXmlData();
    } else {
        menuAdDocument_ = std::move(doc);
        menuAdSource_ = Source::Fetched;
        menuAdAddress_ = forLog(url);
        MainMenuAdNode = menuAdDocument_.root("games");
        ReadMenuAdXmlData();
    }
}

void XMLLoadHandler::Record(Documentrecord record) {
    Records.push_back(std::move(record));
}

void XMLLoadHandler::ReadAllCommonXmlData() {
    AdManager* m = AdManager::instance;
    if (!m) return;
    MoreGamesNode = MainNode.child("moregames");
    // Applying works on a copy, and the game manager receives the result in one go below.
    Commonvalues v = valuesOf(*m);
    Applyresult r;
    try {
        r = ApplyCommonDocument(MainNode, v);
    } catch (const std::exception& e) {
        // An exception is turned into an ordinary stop at the root element, so the logging and
        // recording below serve both cases.
        r.stoppedat = "GameData";
        r.reason = e.what();
    }
    // Stored even when applying stopped midway: what was set in the copy up to that point counts,
    // and the rest keeps its former value.
    store(std::move(v), *m);
    if (r.rotations) m->SetInitialAdIndex();
    // Any interstitial spacing begun before the document arrived is forgotten.
    if (r.delays) m->LastAdShownTime = -static_cast<float>(m->AdDelay);
    std::string from = std::string(Sourcename(commonSource_)) + " " + kCommonDocument;
    if (r.whole)
        logLine(from + " applied");
    else
        warnLine(from + " stopped at \"" + r.stoppedat + "\": " + r.reason);
    Record({kCommonDocument, commonSource_, commonAddress_, true, r.whole, r.stoppedat, r.reason});
    // Without a more-games part the present list stays, and a picture chain already running for it
    // may finish.
    if (!r.moregames) return;
    // A new list of entries: a chain still fetching the last one's pictures stops.
    ++chainGeneration_;
    // Allows one new announcement for the new list.
    listBuilt_ = false;
    NextMGIndex = 0;
    // One empty slot per picture link, which also drops the old pictures. DownloadImg checks its
    // index against this size, so the list must be sized before the chain starts.
    m->MgImgList.assign(m->MgImgLinkList.size(), nullptr);
    if (m->MgImgLinkList.empty() || m->MgLinkToList.empty()) {
        // Nothing to fetch; the panel hears that its entries are gone.
        listBuilt_ = true;
        Crosspromotion::Moregameslist.invoke(0);
        return;
    }
    // Only the first picture is started here; each DownloadImg starts the next one, so they load
    // one after another.
    startRoutine(DownloadImg(m->MgImgLinkList[0], 0));
}

void XMLLoadHandler::ReadMenuAdXmlData() {
    AdManager* m = AdManager::instance;
    if (!m) return;
    // Starts from the four links in force, so those the document leaves alone survive.
    Menuadvalues v{m->MenuAdImgLink, m->MenuAdLinkTo, m->MgLink, m->ExitLink};
    Applyresult r;
    try {
        r = ApplyMenuAdDocument(MainMenuAdNode, services::Application::kIdentifier, v);
    } catch (const std::exception& e) {
        r.stoppedat = "games";
        r.reason = e.what();
    }
    m->MenuAdImgLink = std::move(v.MenuAdImgLink);
    m->MenuAdLinkTo = std::move(v.MenuAdLinkTo);
    m->MgLink = std::move(v.MgLink);
    m->ExitLink = std::move(v.ExitLink);
    const char* name = AdManager::Menuaddocument(m->Game_Category);
    std::string document = name ? name : "menu-ad document";
    std::string from = std::string(Sourcename(menuAdSource_)) + " " + document;
    if (r.whole)
        logLine(from + " applied");
    else
        warnLine(from + " stopped at \"" + r.stoppedat + "\": " + r.reason);
    Record({document, menuAdSource_, menuAdAddress_, true, r.whole, r.stoppedat, r.reason});
    // Without a matching element nothing is announced, and a picture still on its way stays valid.
    if (!r.element) return;
    // Raised before LoadMenuAd starts, so the new routine takes the new number and an older one
    // finds itself outdated.
    ++menuAdGeneration_;
    Crosspromotion::Webviewpages.invoke();
    if (!m->MenuAdImgLink.empty()) {
        startRoutine(LoadMenuAd());
    } else if (m->menuAdImg) {
        // The document withdraws the menu ad: an earlier picture would lead to its new target.
        m->menuAdImg = nullptr;
        Crosspromotion::Menuadtexture.invoke(nullptr);
    }
}

// ---- pictures ----

namespace {

std::shared_ptr<const engine::Image> decodePicture(const std::string& bytes,
                                                   const std::string& address, std::string& error) {
    // The decoder is handed a view of the bytes rather than a copy, so the string must stay alive
    // during the call. Callers treat a null image as failure and report the error text.
    auto image = engine::ImageCodec::decode(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, error, address);
    return image;
}

}  // namespace

bool XMLLoadHandler::Isshippedfile(const std::string& address, Source source) {
    // Both conditions count: a shipped document may also name a web address, which is then
    // fetched, while a plain file name in a fetched document is never looked up in the shipped
    // folder.
    return source == Source::Shipped && !webAddress(address);
}

std::shared_ptr<const engine::Image> XMLLoadHandler::Readshippedpicture(const std::string& address,
                                                                        std::string& error) const {
    std::string bytes;
    std::string path = Shippedpath(address, error);
    // Shares its null result with a failed decode, so the caller needs just one check.
    if (path.empty() || !readFile(path, kMaxPictureBytes, bytes, error)) return nullptr;
    return decodePicture(bytes, address, error);
}

engine::Routine XMLLoadHandler::Fetchpicture(std::string address,
                                             std::shared_ptr<const engine::Image>& picture,
                                             std::string& error) {
    // The picture and error references point into the awaiting routine, so this must be awaited by
    // it and not started on its own. Null stays in place on every failure.
    picture = nullptr;
    if (!webAddress(address)) {
        error = "\"" + forLog(address) + "\" is not an http or https address";
        co_return;
    }
    auto request = services::Http::current().get(address, Fetchtimeout, kMaxPictureBytes);
    co_await untilDoneOrLate(request, Fetchtimeout);
    if (!request->done()) {
        error = "abandoned after " + std::to_string(static_cast<int>(Fetchtimeout)) + " s";
        co_return;
    }
    if (!request->ok()) {
        error = request->error();
        co_return;
    }
    picture = decodePicture(request->text(), address, error);
}

engine::Routine XMLLoadHandler::LoadMenuAd() {
    AdManager* m = AdManager::instance;
    if (!m) co_return;
    // Number and address are copied before the wait, because a newer document may change both in
    // the meantime.
    const int generation = menuAdGeneration_;
    std::string address = m->MenuAdImgLink;
    std::shared_ptr<const engine::Image> picture;
    std::string error;
    // The game's own pictures are read at once, so they are there before the first page.
    if (Isshippedfile(address, menuAdSource_))
        picture = Readshippedpicture(address, error);
    else
        co_await Fetchpicture(address, picture, error);
    m = AdManager::instance;
    // A picture for a replaced document is dropped, even if it loaded well, since the click target
    // now belongs to the newer one.
    if (!m || generation != menuAdGeneration_) co_return;
    if (!picture) {
        engine::Log::warning("menuAd not loaded=" + error);
        if (menuAdSource_ == Source::Fetched && m->menuAdImg) {
            // The shipped picture would lead to the fetched document's target.
            m->menuAdImg = nullptr;
            Crosspromotion::Menuadtexture.invoke(nullptr);
        }
        co_return;
    }
    m->menuAdImg = picture;
    Crosspromotion::Menuadtexture.invoke(picture);
    // The menu opens from here only after the welcome page was accepted and while it is not on
    // screen, so a late picture does not pull the player off that page.
    if (!welcomePageShowing() && services::Prefs::GetString("IsGotWelcomeGift", "") == "true")
        m->startRoutine(m->OpenMenuScene(0.0f, true));
}

// Looks for another entry with the same address whose picture is already loaded, to spare a second
// download. With links a, b, a and slot 0 filled, index 2 gives 0. A bad index or no match gives
// -1.
int XMLLoadHandler::IsFoundMGLink(int Index) {
    const AdManager* m = AdManager::instance;
    if (!m || Index < 0 || Index >= static_cast<int>(m->MgImgLinkList.size())) return -1;
    const std::string& address = m->MgImgLinkList[static_cast<std::size_t>(Index)];
    for (std::size_t k = 0; k < m->MgImgLinkList.size(); ++k) {
        if (static_cast<int>(k) == Index) continue;
        if (m->MgImgLinkList[k] == address && k < m->MgImgList.size() && m->MgImgList[k])
            return static_cast<int>(k);
    }
    return -1;
}

// Handles one entry and then starts the next. The address is a copy, because the link list may be
// replaced while the fetch is waiting.
engine::Routine XMLLoadHandler::DownloadImg(std::string url, int Index) {
    AdManager* m = AdManager::instance;
    if (!m || Index < 0 || Index >= static_cast<int>(m->MgImgList.size())) co_return;
    const int generation = chainGeneration_;
    const int found = IsFoundMGLink(Index);
    NextMGIndex = Index + 1;
    bool failed = false;
    if (found >= 0) {
        // Both slots then share one image; the pixels are not copied.
        m->MgImgList[static_cast<std::size_t>(Index)] =
            m->MgImgList[static_cast<std::size_t>(found)];
    } else {
        std::shared_ptr<const engine::Image> picture;
        std::string error;
        if (Isshippedfile(url, commonSource_))
            picture = Readshippedpicture(url, error);
        else
            co_await Fetchpicture(url, picture, error);
        m = AdManager::instance;
        // The lists may have been rebuilt during the wait, so an outdated step must neither write
        // its slot nor continue the chain.
        if (!m || generation != chainGeneration_) co_return;
        if (picture) {
            m->MgImgList[static_cast<std::size_t>(Index)] = std::move(picture);
        } else {
            warnLine("more-games picture " + std::to_string(Index + 1) + " not loaded: " + error);
            failed = true;
        }
    }
    // Entries are pairs of a picture and a click target: the chain runs over the pairs.
    const int pairs = static_cast<int>(std::min(m->MgImgLinkList.size(), m->MgLinkToList.size()));
    // With 5 pictures and 3 targets the chain covers indexes 0 to 2 and the list is announced with
    // 3. A failed picture starts no successor.
    if (!failed && NextMGIndex < pairs)
        startRoutine(
            DownloadImg(m->MgImgLinkList[static_cast<std::size_t>(NextMGIndex)], NextMGIndex));
    // Several steps can get here with NextMGIndex already past the end, since it is a shared
    // member; listBuilt_ limits the announcement to one per document.
    if (!listBuilt_ && generation == chainGeneration_ && NextMGIndex >= pairs) {
        listBuilt_ = true;
        Crosspromotion::Moregameslist.invoke(pairs);
    }
}

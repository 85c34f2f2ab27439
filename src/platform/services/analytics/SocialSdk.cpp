/*
 * Notes social calls in the current EventLog and sends their answers through later(), which uses a
 * one-shot ServiceTicker step. The flag `initialized` changes only when the step queued by init()
 * runs, so isInitialized() can still be false right after init(). Login and sharing do not check
 * it.
 */
#include "platform/services/analytics/SocialSdk.h"

#include <cctype>
#include <cstdio>

#include "platform/engine/core/StaticState.h"
#include "platform/services/Browser.h"
#include "platform/services/ServiceTicker.h"
#include "platform/services/analytics/EventLog.h"

namespace services {

namespace {
bool initialized = false;
bool initFails = false;
constexpr const char* kService = "social";

void later(std::function<void()> step) {
    // The ticker gets a copy, so `step` can still run here when add() refuses it. In that case the
    // callback runs before the public call returns.
    if (!ServiceTicker::add([step](double) {
            step();
            return false;
        }))
        step();
}

std::string escaped(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        // isalnum() is undefined for negative values, hence the unsigned bytes above. Text outside
        // this set is escaped byte by byte: a space becomes %20 and an é in UTF-8 becomes %C3%A9.
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminating null.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}
}  // namespace

PRIMAL_STATIC_RESET(SocialSdk, {
    initialized = false;
    initFails = false;
});

bool SocialSdk::isInitialized() {
    return initialized;
}

void SocialSdk::init(std::function<void(bool ok)> done) {
    later([done] {
        // `initFails` is read when the step runs, so setInitFails() still counts between init()
        // and the answer.
        initialized = !initFails;
        EventLog::current().record(kService, "init", {{"ok", initialized ? "true" : "false"}});
        if (done) done(initialized);
    });
}

void SocialSdk::activateApp() {
    EventLog::current().record(kService, "activate_app");
}

bool SocialSdk::isLoggedIn() {
    return false;  // no account on the desktop
}

void SocialSdk::logIn(const std::vector<std::string>& readPermissions,
                      std::function<void(const LoginResult&)> done) {
    std::string perms;
    // The comma comes before every entry but the first: "a" and "b" give "a,b", and an empty list
    // gives "".
    for (const auto& p : readPermissions) perms += (perms.empty() ? "" : ",") + p;
    EventLog::current().record(kService, "login", {{"permissions", perms}});
    later([done] {
        LoginResult r;
        r.cancelled = true;
        if (done) done(r);
    });
}

void SocialSdk::logOut() {
    EventLog::current().record(kService, "logout");
}

void SocialSdk::shareLink(const std::string& url, const std::string& title,
                          const std::string& description,
                          std::function<void(const ShareResult&)> done) {
    EventLog::current().record(kService, "share_link", {{"url", url}});
    ShareResult r;
    if (!Browser::allowed(url)) {
        r.error = "not a web address";
    } else {
        // The browser opens during the call; only the answer waits. Without escaping, an & or # in
        // the link would cut it short inside the share page's query.
        r.ok = Browser::current().openUrl(kSharePage + escaped(url));
        if (!r.ok) r.error = "no browser";
    }
    later([done, r] {
        if (done) done(r);
    });
}

void SocialSdk::setInitFails(bool fails) {
    initFails = fails;
}

}  // namespace services

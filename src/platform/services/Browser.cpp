/*
 * Checks or builds an address and hands it to launch(), the one step a concrete browser supplies.
 * Web and store addresses pass through allowed(), while a local page is checked as a file and goes
 * to launch() directly. One shared instance serves the process and is created on first use.
 */
#include "platform/services/Browser.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/engine/core/Log.h"
#include "platform/services/DesktopBrowser.h"

namespace services {

namespace {

std::shared_ptr<Browser>& installed() {
    static std::shared_ptr<Browser> browser;
    return browser;
}

// Keeps letters, digits and -_.~ and writes other bytes as % and two hex digits, so a space
// becomes %20. The bytes are read as unsigned, which keeps the table index within 0 to 15.
std::string percentEncoded(const std::string& text, bool keepSlashes = false) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' ||
            (keepSlashes && c == '/')) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

}  // namespace

bool Browser::allowed(const std::string& url) {
    auto sep = url.find("://");
    if (sep == std::string::npos) return false;
    std::string scheme = url.substr(0, sep);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return false;
    std::size_t host = sep + 3;
    if (host >= url.size() || url[host] == '/') return false;
    return std::none_of(url.begin(), url.end(),
                        [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool Browser::openUrl(const std::string& url) {
    if (!allowed(url)) {
        // Cut to 80 bytes and stripped of control characters, so the address cannot break up the
        // log line.
        std::string shown = url.substr(0, 80);
        std::replace_if(
            shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, '?');
        engine::Log::warning("------ browser: refused to open \"" + shown +
                             "\": only http and https addresses are opened");
        return false;
    }
    return launch(url);
}

bool Browser::openLocalPage(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p(path);
    // The error_code overload turns a failed lookup into false instead of an exception.
    if (!p.is_absolute() || !std::filesystem::is_regular_file(p, ec)) {
        engine::Log::warning("------ browser: no page file \"" + path.substr(0, 120) + "\"");
        return false;
    }
    // Every byte but the path's separators is escaped, so no name can end the address early.
    return launch("file://" + percentEncoded(p.lexically_normal().string(), true));
}

bool Browser::openStorePage(const std::string& appId) {
    if (appId.empty()) {
        engine::Log::warning("------ browser: no application identifier for the store page");
        return false;
    }
    // Escaping keeps the id a single value: "a&b" becomes "a%26b" and adds no second parameter.
    return openUrl(storePageBase + percentEncoded(appId));
}

void Browser::install(std::shared_ptr<Browser> browser) {
    installed() = std::move(browser);
}

Browser& Browser::current() {
    auto& browser = installed();
    if (!browser) browser = std::make_shared<DesktopBrowser>();
    return *browser;
}

}  // namespace services

/*
 * Turns a local HTML page into plain text and shows it in a scrolling panel. Open reads the whole
 * file first, passes it through Pagetext, then sizes the scrolled content to the wrapped result; a
 * failed read returns before anything on the panel changes. Close hides the panel again. Pagetext
 * is a single forward pass that needs no panel, so it can be called on its own. The static
 * instance is set in awake, which also hides the object, and callers reach the hidden panel
 * through it.
 */
#include "menus/Legalpanel.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "menus/Menupage.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/StaticState.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

Legalpanel* Legalpanel::instance = nullptr;

PRIMAL_STATIC_RESET(Legalpanel, { Legalpanel::instance = nullptr; });

void Legalpanel::bindMethods(engine::MethodTable& t) {
    PRIMAL_BIND(t, Legalpanel, Close);
}

void Legalpanel::awake() {
    instance = this;
    object().setActive(false);
}

void Legalpanel::onDestroy() {
    // The comparison keeps a panel destroyed late from clearing the pointer of one that has since
    // taken its place.
    if (instance == this) instance = nullptr;
}

namespace {

// Reduces the inside of a tag to a bare lower-case name, so opening, closing and attributed forms
// compare alike: "/P" and "p class=x" both give "p", and "br/" gives "br". A tag that starts with
// another sign, such as a comment's "!--", gives an empty name, which matches no rule and is
// dropped.
std::string lowerTagName(const std::string& tag) {
    std::string name;
    for (char c : tag) {
        if (c == '/' && name.empty()) continue;
        if (!std::isalnum(static_cast<unsigned char>(c))) break;
        name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return name;
}

}  // namespace

std::string Legalpanel::Pagetext(const std::string& html) {
    static const std::pair<const char*, const char*> kEntities[] = {
        {"&amp;", "&"},  {"&lt;", "<"},   {"&gt;", ">"},    {"&quot;", "\""}, {"&#39;", "'"},
        {"&apos;", "'"}, {"&nbsp;", " "}, {"&mdash;", "-"}, {"&ndash;", "-"}};
    std::string out;
    bool skipping = false;  // inside <head>, <style> or <script>
    // Tops up the line breaks at the end of the output to `count` instead of adding that many. So
    // "</p><p>" asks for two breaks twice and still leaves one blank line, and a block at the very
    // start adds none. Trailing spaces go first, otherwise they would hide the breaks already
    // there.
    auto newline = [&](int count) {
        while (!out.empty() && out.back() == ' ') out.pop_back();
        if (out.empty()) return;
        int have = 0;
        for (auto it = out.rbegin(); it != out.rend() && *it == '\n'; ++it) ++have;
        for (; have < count; ++have) out.push_back('\n');
    };
    for (std::size_t i = 0; i < html.size();) {
        char c = html[i];
        if (c == '<') {
            std::size_t end = html.find('>', i);
            // A "<" with no ">" after it ends the conversion; the text gathered so far is kept.
            if (end == std::string::npos) break;
            std::string tag = html.substr(i + 1, end - i - 1);
            std::string name = lowerTagName(tag);
            bool closing = !tag.empty() && tag[0] == '/';
            if (name == "head" || name == "style" || name == "script") skipping = !closing;
            if (!skipping) {
                if (name == "li" && !closing) {
                    newline(1);
                    out += "- ";
                } else if (name == "br") {
                    newline(1);
                } else if (name == "p" || name == "h1" || name == "h2" || name == "h3" ||
                           name == "ul" || name == "ol" || name == "div") {
                    newline(2);
                }
            }
            i = end + 1;
            continue;
        }
        if (skipping) {
            ++i;
            continue;
        }
        if (c == '&') {
            bool matched = false;
            // Each entity is decoded once, because `i` moves past it: "&amp;lt;" comes out as
            // "&lt;", not "<". An "&" that starts none of these falls through and is copied as it
            // stands.
            for (auto& [entity, text] : kEntities)
                if (html.compare(i, std::char_traits<char>::length(entity), entity) == 0) {
                    out += text;
                    i += std::char_traits<char>::length(entity);
                    matched = true;
                    break;
                }
            if (matched) continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A run of blanks or source line breaks becomes one space, and none is added at the
            // start of the text or of a line.
            if (!out.empty() && out.back() != ' ' && out.back() != '\n') out.push_back(' ');
        } else {
            out.push_back(c);
        }
        ++i;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
    return out;
}

bool Legalpanel::Open(const std::string& title, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream html;
    if (in) html << in.rdbuf();
    if (!in || html.str().empty()) {
        engine::Log::error("------ Legalpanel: cannot read the page \"" + path + "\" ------");
        return false;
    }
    object().setActive(true);
    if (Titletext) Titletext->text = title;
    if (Bodytext) {
        Bodytext->text = Pagetext(html.str());
        if (Bodycontent) {
            // The content grows to the wrapped text, so the list scrolls to its very end.
            engine::RectTransform& body = Bodytext->rectTransform();
            // The body's sizeDelta.x is added to the content's width to get the wrapping width:
            // 800 and -40 would measure the text at 760.
            float width = Bodycontent->rect().width + body.sizeDelta.x;
            Bodycontent->sizeDelta = {Bodycontent->sizeDelta.x,
                                      Bodytext->preferredHeight(width) + 40.0f};
            // Puts the vertical offset back to 0, so a page opened after a scrolled one does not
            // start where that one was left.
            Bodycontent->setAnchoredPosition({Bodycontent->anchoredPosition().x, 0.0f});
        }
    }
    Menupage::Playbuttonsound();
    return true;
}

void Legalpanel::Close() {
    object().setActive(false);
    Menupage::Playbuttonsound();
}

/*
 * Checks how addresses are vetted, built and handed on to a browser, and how the network setting
 * is answered. Most cases drive a RecordingBrowser, whose opened() list shows which addresses got
 * through and in what form. The desktop case starts a real child process against a fake xdg-open,
 * so it changes PATH and the display variables for the whole test process while it runs. The
 * Reachability case sets a static mode and finishes with it on Auto.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "TempDir.h"
#include "platform/engine/core/Log.h"
#include "platform/services/DesktopBrowser.h"
#include "platform/services/Reachability.h"
#include "platform/services/RecordingBrowser.h"

namespace {

TEST(Browser, OpensOnlyWellFormedHttpAndHttpsAddresses) {
    engine::Log::setEchoToStderr(false);
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/privacy", true},
        {"HTTP://example.com/terms?x=1", true},
        {"https://example.com/?q=$(touch%20x);a|b", true},  // no shell ever sees it
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.example", false},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"http://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"-https://example.com", false},
    };
    services::RecordingBrowser browser;
    for (const Case& c : cases) {
        // Without this, a refusal logged for one address would still be found while the next one
        // is checked.
        engine::Log::clear();
        EXPECT_EQ(browser.openUrl(c.url), c.opened) << c.url;
        EXPECT_EQ(engine::Log::contains("refused to open"), !c.opened) << c.url;
    }
    // Three of the twelve addresses open; the assert stops the test here if the list is too short
    // for the index below.
    ASSERT_EQ(browser.opened().size(), 3u);
    // The address is kept as written: an upper-case scheme is accepted but not turned into lower
    // case.
    EXPECT_EQ(browser.opened()[1], "HTTP://example.com/terms?x=1");
}

TEST(Browser, StorePageCarriesTheEncodedApplicationId) {
    services::RecordingBrowser browser;
    browser.storePageBase = "https://store.example/details?id=";
    EXPECT_TRUE(browser.openStorePage("com.studio.primalscope"));
    EXPECT_TRUE(browser.openStorePage("a b&c=d"));
    EXPECT_FALSE(browser.openStorePage(""));
    // Escaping & as %26 and = as %3D keeps the odd id inside the id parameter instead of starting
    // a second one. The empty id is refused and leaves no entry.
    std::vector<std::string> want = {"https://store.example/details?id=com.studio.primalscope",
                                     "https://store.example/details?id=a%20b%26c%3Dd"};
    EXPECT_EQ(browser.opened(), want);
}

TEST(Browser, TheGamesOwnPagesOpenAsEscapedFileAddresses) {
    services_test::TempDir dir;
    // The space and the # both need escaping; a bare # would start a fragment and cut the path off
    // at "privacy".
    auto page = dir / "legal pages" / "privacy#1.html";
    std::filesystem::create_directories(page.parent_path());
    services_test::writeFile(page, "<p>hi</p>");
    services::RecordingBrowser browser;
    EXPECT_TRUE(browser.openLocalPage(page.string()));
    EXPECT_FALSE(browser.openLocalPage((dir / "none.html").string()));
    EXPECT_FALSE(browser.openLocalPage(page.parent_path().string()));  // a folder
    EXPECT_FALSE(browser.openLocalPage("legal/privacy.html"));         // not absolute
    ASSERT_EQ(browser.opened().size(), 1u);
    EXPECT_EQ(browser.opened()[0],
              "file://" + dir.path().string() + "/legal%20pages/privacy%231.html");
    // A file address handed in from outside is still refused.
    EXPECT_FALSE(browser.openUrl("file://" + page.string()));
    // The same page opened above, so this false comes from the failed start and not from the path
    // checks.
    browser.cannotStart = true;
    EXPECT_FALSE(browser.openLocalPage(page.string()));
}

// A stand-in xdg-open first on PATH shows what the desktop browser really runs.
TEST(Browser, DesktopHandsTheAddressToXdgOpenAsOneArgument) {
    services_test::TempDir dir;
    auto out = dir / "args.txt";
    // The script writes its argument count and first argument to a .part file and then renames it.
    // The wait below only tests that args.txt exists, so it can't catch the file half written.
    services_test::writeFile(dir / "xdg-open", "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > \"" +
                                                   out.string() + ".part\" && mv \"" +
                                                   out.string() + ".part\" \"" + out.string() +
                                                   "\"\n");
    ::chmod((dir / "xdg-open").c_str(), 0700);
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.path().string() + ":" + savedPath).c_str(), 1);
    // The pointer is kept only to tell an unset DISPLAY from an empty one; the value to restore
    // lives in savedDisplay.
    const char* display = std::getenv("DISPLAY");
    std::string savedDisplay = display ? display : "";

    services::DesktopBrowser browser;
    // A shell would split this at & and ; and run $(id), so its unchanged arrival shows that none
    // took part.
    const std::string url = "https://example.com/a?b=1&c=$(id);d";
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(browser.openUrl(url));  // no desktop session: nothing is started
    ::setenv("DISPLAY", ":9", 1);
    EXPECT_TRUE(browser.openUrl(url));
    ::setenv("PATH", savedPath.c_str(), 1);
    if (display)
        ::setenv("DISPLAY", savedDisplay.c_str(), 1);
    else
        ::unsetenv("DISPLAY");
    // openUrl doesn't wait for the script to finish, so poll for its output for up to 500 x 10 ms,
    // about 5 s.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(services_test::readFile(out), "1|" + url + "\n");
    // Collects finished children without blocking; the loop ends when waitpid gives 0 (some still
    // running) or -1 (none left).
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

TEST(Reachability, FollowsTheSettingAndParsesItsNames) {
    using Mode = services::Reachability::Mode;
    services::Reachability::setMode(Mode::Unreachable);
    EXPECT_FALSE(services::Reachability::isReachable());
    services::Reachability::setMode(Mode::Reachable);
    EXPECT_TRUE(services::Reachability::isReachable());
    services::Reachability::setMode(Mode::Auto);
    // Compared with the live probe rather than a fixed value, so the test holds on machines with
    // and without a network.
    EXPECT_EQ(services::Reachability::isReachable(),
              services::Reachability::anyNetworkInterfaceUp());
    EXPECT_EQ(services::Reachability::parseMode("off"), Mode::Unreachable);
    EXPECT_EQ(services::Reachability::parseMode("on"), Mode::Reachable);
    EXPECT_EQ(services::Reachability::parseMode("auto"), Mode::Auto);
    // An unknown name gives no mode at all, which leaves the fallback to the caller.
    EXPECT_EQ(services::Reachability::parseMode("maybe"), std::nullopt);
}

}  // namespace

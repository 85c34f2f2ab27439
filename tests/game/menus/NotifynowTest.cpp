/*
 * Sends the game to the background and back and checks which reminder is left waiting, with what
 * text and delay. A pause schedules one reminder from the saved timer index and the message list,
 * and a resume cancels it. The saved keys and the messages have to be in place before the
 * component wakes, so its object is kept inactive while it is set up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/Notifynow.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/services/Prefs.h"
#include "platform/services/RecordingNotifications.h"
#include "support/World.h"

namespace {

using services::Prefs;

class Reminders : public ::testing::Test {
  protected:
    /// The component as the start-up scene sets it up, with `texts` as its messages.
    Notifynow& make(std::vector<std::string> texts) {
        engine::SceneObject& o = world.create("Gamemanager");
        o.setActive(false);  // so the texts are in place when it wakes
        auto& n = o.addComponent<Notifynow>();
        n.Allnotificaiontexts = std::move(texts);
        o.setActive(true);
        // Gives the woken component a frame before the test reads the saved keys or pauses the
        // game.
        world.step();
        return n;
    }
    void pause(bool paused) { world.engine().applicationPause(paused); }
    const services::RecordingNotifications& notes() { return *world.services().notifications; }

    testing_support::World world;
};

TEST_F(Reminders, FirstStartCreatesTheKeysAndAPauseSchedulesOneReminderThreeHoursOut) {
    make({"The herds are moving!", "Second"});
    // The default of -1 tells a key that was really written as 0 from one that is missing.
    EXPECT_EQ(Prefs::GetInt("Notificationtimerindex", -1), 0);
    EXPECT_EQ(Prefs::GetString("Stopnotification"), "false");
    EXPECT_TRUE(notes().pending().empty());
    pause(true);
    // This is a copy, so it can still be compared after the second pause has replaced the
    // reminder.
    auto first = notes().pending();
    ASSERT_EQ(first.size(), 1u);
    // The scheduled text is the message with a space in front.
    EXPECT_EQ(first[0].text, " The herds are moving!");
    EXPECT_DOUBLE_EQ(first[0].delaySeconds, 3 * 3600.0);
    EXPECT_EQ(first[0].ticker, "Ticker");
    EXPECT_FALSE(first[0].title.empty());

    // A second trip to the background replaces it, due from the later pause.
    pause(false);
    world.stepSeconds(2.0f);
    pause(true);
    auto second = notes().pending();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_GT(second[0].scheduledAt, first[0].scheduledAt);
    EXPECT_DOUBLE_EQ(second[0].dueAt(), second[0].scheduledAt + 3 * 3600.0);
}

TEST_F(Reminders, ComingBackCancelsThePendingReminder) {
    make({"Back to the hunt"});
    pause(true);
    ASSERT_EQ(notes().pending().size(), 1u);
    pause(false);
    EXPECT_TRUE(notes().pending().empty());
}

TEST(ReminderSetup, StoppedRemindersScheduleNothingAndMissingTextsFallBack) {
    struct Case {
        const char* stop;  // nullptr: the key is missing
        int index;
        std::vector<std::string> texts;
        std::size_t pending;
        const char* text;
        double hours;
    };
    // The index picks both message and delay: index 1 gives "B" after 24 hours. Index 3 is past
    // the end of two messages, so the fallback text is used with a 10-hour delay, just as for an
    // empty list.
    const std::vector<Case> cases = {
        {"true", 0, {"A"}, 0, "", 0},
        {"", 0, {"A"}, 0, "", 0},
        {nullptr, 0, {}, 1, " Open now and play game!", 10},
        {"false", 3, {"A", "B"}, 1, " Open now and play game!", 10},
        {"false", 1, {"A", "B"}, 1, " B", 24},
    };
    for (const Case& k : cases) {
        // A new world for each row keeps keys saved by one row out of the next, which the row with
        // a missing key depends on.
        testing_support::World fresh;
        if (k.stop) Prefs::SetString("Stopnotification", k.stop);
        Prefs::SetInt("Notificationtimerindex", k.index);
        engine::SceneObject& o = fresh.create("Gamemanager");
        o.setActive(false);
        o.addComponent<Notifynow>().Allnotificaiontexts = k.texts;
        o.setActive(true);
        fresh.step();
        fresh.engine().applicationPause(true);
        auto pending = fresh.services().notifications->pending();
        ASSERT_EQ(pending.size(), k.pending) << (k.stop ? k.stop : "missing");
        // Rows that expect no reminder end here, as there is no first element to read.
        if (pending.empty()) continue;
        EXPECT_EQ(pending[0].text, k.text);
        EXPECT_DOUBLE_EQ(pending[0].delaySeconds, k.hours * 3600.0);
    }
}

}  // namespace

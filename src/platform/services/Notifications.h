#pragma once
#include <memory>
#include <string>
#include <vector>

namespace services {

/// A local reminder waiting to be shown.
struct Reminder {
    int id = 0;
    double scheduledAt = 0.0;   // seconds on the service's clock when it was scheduled
    double delaySeconds = 0.0;  // due at scheduledAt + delaySeconds
    std::string title, text, ticker, icon;

    double dueAt() const { return scheduledAt + delaySeconds; }
    friend bool operator==(const Reminder&, const Reminder&) = default;
};

/// Local reminder notifications: schedule one with a delay, cancel all pending. Subclasses
/// pick the clock and where pending reminders are kept. Main thread only.
class Notifications {
  public:
    virtual ~Notifications() = default;

    /// Schedules a reminder due `delaySeconds` from now; returns its identifier, drawn from
    /// the engine's generator in [0, 2147483647).
    int schedule(double delaySeconds, const std::string& title, const std::string& text,
                 const std::string& ticker, const std::string& icon);
    /// Cancels every reminder this game has scheduled.
    void cancelAll();
    /// The pending reminders, soonest first.
    std::vector<Reminder> pending() const;
    /// Shows every pending reminder that has come due while the game runs (in the background,
    /// usually) and drops it from the pending list; returns how many. Cheap when none is due.
    int deliverDue();
    /// The reminders this service has shown, oldest first.
    const std::vector<Reminder>& shown() const { return shown_; }

    /// Makes `service` the current one (nullptr: back to the implicit in-memory one).
    static void install(std::shared_ptr<Notifications> service);
    /// The current service; one in memory (saying so once) unless another was installed. The
    /// implicit one is run state: StaticState::resetAll() drops it.
    static Notifications& current();

  protected:
    /// Now, in seconds, on this service's clock.
    virtual double now() const = 0;
    /// Called after every change of the pending list.
    virtual void changed() {}
    /// Called by cancelAll(), before changed().
    virtual void cancelledAll() {}
    /// Puts a due reminder in front of the player; the base only records it.
    virtual void show(const Reminder&) {}

    std::vector<Reminder> pending_;
    std::vector<Reminder> shown_;
};

}  // namespace services

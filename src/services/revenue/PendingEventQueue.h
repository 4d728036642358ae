#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pebblor {

// Saved events that must reach several services, each once. An event stays, across restarts, until every service that
// was configured when it was added has taken it.
class PendingEventQueue {
 public:
  struct Platform {
    int bit;
    // Of the saved flag.
    const char* sentMember;
    // Null for a service that always is.
    bool (*isConfigured)();
    // False when the service is not ready or did not take the event.
    bool (*send)(const std::string& name, double total);
  };
  // How the queue is saved, and where its events go.
  struct Layout {
    std::string_view key;
    int schemaVersion;
    const char* totalMember;
    std::span<const Platform> platforms;
    std::string_view logTag;
    std::string_view loadFailure;
  };

  // Reads the saved queue. A damaged one is logged and counts as empty.
  explicit PendingEventQueue(const Layout& layout);

  bool Contains(std::string_view name) const;
  void Add(std::string name, double total);
  // Offers the events, newest first. What `completed` stores about an event is saved together with its removal.
  void Flush(const std::function<void(const std::string& name)>& completed = {});

 private:
  struct Event {
    std::string name;
    double total = 0;
    // Sets of platform bits.
    int required = 0;
    int sent = 0;
  };

  int ConfiguredPlatforms() const;
  // Whether an event of an older schema was brought up to date.
  bool Parse(const std::string& text);
  bool Offer(Event& event) const;
  void Save() const;

  Layout m_layout;
  std::vector<Event> m_events;
};

}  // namespace pebblor

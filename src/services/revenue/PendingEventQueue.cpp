/*
 * Keeps a list of events in memory and mirrors it as JSON under one key of the store. The
 * constructor loads the list, Add appends to it and saves, and Flush offers the events to the
 * platforms and removes the finished ones. Each event carries two bit sets, and what it still owes
 * is `required` without `sent`.
 */
#include "services/revenue/PendingEventQueue.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/store/KeyValueStore.h"
#include "services/common/QelLog.h"
#include "services/common/SavedJson.h"

namespace pebblor {
namespace {

using nlohmann::json;

constexpr const char* kEvents = "Events";
constexpr const char* kSchemaVersion = "SchemaVersion";
constexpr const char* kRequiredPlatforms = "RequiredPlatforms";
constexpr const char* kEventName = "EventName";

}  // namespace

PendingEventQueue::PendingEventQueue(const Layout& layout) : m_layout(layout) {
  const std::string text = KeyValueStore::Current().GetString(layout.key);
  if (text.empty()) return;
  bool upgraded = false;
  const bool readable = Guarded(layout.logTag, layout.loadFailure, [&] { upgraded = Parse(text); });
  // Parse may have appended some events before it threw, so these go too. Save then finds an empty
  // list and deletes the key, and the damaged text is not met again at the next start.
  if (!readable) m_events.clear();
  if (!readable || upgraded) Save();
}

bool PendingEventQueue::Parse(const std::string& text) {
  bool upgraded = false;
  for (const json& saved : json::parse(text).value(kEvents, json::array_t())) {
    // A record without a name throws, which costs the whole queue and not just this record.
    Event event{saved.at(kEventName).get<std::string>()};
    SavedJson::ReadMember(saved, m_layout.totalMember, event.total);
    int schemaVersion = 0;
    SavedJson::ReadMember(saved, kSchemaVersion, schemaVersion);
    const bool outdated = schemaVersion < m_layout.schemaVersion;
    // A record without a version counts as 0. An outdated one is given the platforms configured
    // now, while its sent flags are still read below.
    if (outdated) {
      event.required = ConfiguredPlatforms();
    } else {
      SavedJson::ReadMember(saved, kRequiredPlatforms, event.required);
    }
    for (const Platform& platform : m_layout.platforms) {
      bool sent = false;
      SavedJson::ReadMember(saved, platform.sentMember, sent);
      if (sent) event.sent |= platform.bit;
    }
    m_events.push_back(std::move(event));
    upgraded |= outdated;
  }
  return upgraded;
}

int PendingEventQueue::ConfiguredPlatforms() const {
  int bits = 0;
  for (const Platform& platform : m_layout.platforms) {
    if (!platform.isConfigured || platform.isConfigured()) bits |= platform.bit;
  }
  return bits;
}

bool PendingEventQueue::Contains(std::string_view name) const {
  return std::ranges::find(m_events, name, &Event::name) != m_events.end();
}

void PendingEventQueue::Add(std::string name, double total) {
  // The required set is fixed at this moment, so a service configured later is not owed this
  // event. Duplicates are not checked here; callers ask Contains first.
  m_events.push_back({std::move(name), total, ConfiguredPlatforms()});
  Save();
}

void PendingEventQueue::Flush(const std::function<void(const std::string& name)>& completed) {
  bool changed = false;
  // Going backwards lets the erase below shift just the events already visited.
  for (auto index = std::ssize(m_events) - 1; index >= 0; --index) {
    Event& event = m_events[index];
    changed |= Offer(event);
    // With required 7 and sent 5, bit 2 is left and the event stays for the next Flush. An event
    // that requires nothing is finished at once.
    if ((event.required & ~event.sent) != 0) continue;
    // Comes before the erase, which would end the life of the name. The callback must not add to
    // this queue, as growth would move the event it was given.
    if (completed) completed(event.name);
    m_events.erase(m_events.begin() + index);
    changed = true;
  }
  if (changed) Save();
}

bool PendingEventQueue::Offer(Event& event) const {
  const int before = event.sent;
  for (const Platform& platform : m_layout.platforms) {
    const bool owed = (event.required & ~event.sent & platform.bit) != 0;
    if (owed && platform.send(event.name, event.total)) event.sent |= platform.bit;
  }
  return event.sent != before;
}

void PendingEventQueue::Save() const {
  json events = json::array();
  for (const Event& event : m_events) {
    json& saved = events.emplace_back();
    saved[kSchemaVersion] = m_layout.schemaVersion;
    saved[kRequiredPlatforms] = event.required;
    saved[kEventName] = event.name;
    saved[m_layout.totalMember] = event.total;
    for (const Platform& platform : m_layout.platforms) saved[platform.sentMember] = (event.sent & platform.bit) != 0;
  }
  KeyValueStore& store = KeyValueStore::Current();
  // An absent key reads back as empty text, on which the constructor returns early.
  if (events.empty()) {
    store.DeleteKey(m_layout.key);
  } else {
    store.SetString(m_layout.key, json{{kEvents, events}}.dump());
  }
  store.Flush();
}

}  // namespace pebblor

#include "platform/core/Registry.h"

#include <vector>

namespace pebblor {
namespace {

struct Entry {
  void** slot;
  void* object;
  void (*destroy)(void*);
};

std::vector<Entry> s_entries;

}  // namespace

void Registry::Keep(void*& slot, void* object, void (*destroy)(void*)) {
  s_entries.push_back({&slot, object, destroy});
  slot = object;
}

void Registry::Clear() {
  // A destructor may ask for an object that is already gone; that one is made anew and then destroyed in its turn.
  while (!s_entries.empty()) {
    const Entry entry = s_entries.back();
    s_entries.pop_back();
    if (*entry.slot == entry.object) *entry.slot = nullptr;
    entry.destroy(entry.object);
  }
}

}  // namespace pebblor

#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Guarded.h"

namespace pebblor {

// Objects that get a step each frame, in the order they were added. Adding and removing during a walk is safe; what is
// added during a walk waits for the next.
template <class T>
class ActiveSet {
 public:
  void Add(T& item) { m_items.push_back(&item); }

  void Remove(T& item) {
    const auto found = std::find(m_items.rbegin(), m_items.rend(), &item);
    if (found == m_items.rend()) return;
    if (m_walks > 0) {
      *found = nullptr;
      m_hasGaps = true;
    } else {
      m_items.erase(std::next(found).base());
    }
  }

  template <class Visit>
  void ForEach(Visit visit) {
    ++m_walks;
    for (std::size_t i = 0, count = m_items.size(); i < count; ++i) {
      if (m_items[i]) Guarded([&] { visit(*m_items[i]); });
    }
    if (--m_walks == 0 && m_hasGaps) {
      std::erase(m_items, nullptr);
      m_hasGaps = false;
    }
  }

  bool Empty() const { return m_items.empty(); }

 private:
  std::vector<T*> m_items;
  int m_walks = 0;
  bool m_hasGaps = false;
};

}  // namespace pebblor

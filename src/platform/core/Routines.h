#pragma once

#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace pebblor {

class Component;

// Owns the running routines and resumes each when its wait is over, in the order they were started.
class Routines {
 public:
  RoutineHandle Start(Routine routine, const Component& host);
  void StopAllOf(const Component& host);

  void Run() { ResumeDue(false); }
  void RunEndOfFrame() { ResumeDue(true); }

  std::size_t Count() const { return m_running.size(); }

 private:
  void ResumeDue(bool endOfFrame);

  std::vector<std::shared_ptr<RoutineState>> m_running;
};

}  // namespace pebblor

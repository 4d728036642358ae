#pragma once

#include <vector>

#include "framework/Saved.h"
#include "framework/Singleton.h"
#include "framework/bus/Send.h"
#include "model/shop/RefShop.h"

namespace pebblor {

// A target for one of the saved counters. Once reached it stays complete.
class TaskInfo {
 public:
  explicit TaskInfo(const RefTask& refTask);

  const RefTask& Ref() const { return *m_refTask; }
  TaskState State() const { return m_complete ? TaskState::Complete : TaskState::Doing; }
  // Reads the counter, and announces the task when it has just reached its target.
  void Refresh();

 private:
  const RefTask* m_refTask;
  Saved<bool> m_complete;
};

// The tasks that unlock shop items.
class TaskMgr : public Singleton<TaskMgr> {
 public:
  void Init();

  // Null for an id without a row.
  const TaskInfo* GetTaskInfo(int taskId) const;
  // An id without a row is logged.
  bool TaskHasComplete(int taskId) const;

 private:
  void OnTaskValueChange(TaskType type);

  std::vector<TaskInfo> m_taskInfoList;
  Listeners m_listeners;
};

}  // namespace pebblor

/*
 * Turns saved counters into tasks that complete once and stay so. Building an entry already checks
 * its counter; after that a TaskValueChange message rechecks the entries of that counter's type.
 */
#include "model/shop/TaskMgr.h"

#include <algorithm>

namespace pebblor {

TaskInfo::TaskInfo(const RefTask& refTask)
    : m_refTask(&refTask), m_complete(Format("TaskComplete{0}", refTask.taskId)) {
  Refresh();
}

void TaskInfo::Refresh() {
  if (m_complete || LocalSave::GetInt(EnumName(Ref().taskType)) < Ref().condition) return;
  // Set before the message goes out, so that a listener asking for the state sees Complete. The
  // early return above then keeps the task from being announced again, even if the counter falls.
  m_complete = true;
  Send::SendMsg(SendType::TaskComplete, Ref().taskId);
}

void TaskMgr::Init() {
  for (const RefTask& row : RefTask::Rows()) m_taskInfoList.emplace_back(row);
  m_listeners.Add(SendType::TaskValueChange, this, &TaskMgr::OnTaskValueChange);
}

const TaskInfo* TaskMgr::GetTaskInfo(int taskId) const {
  const auto found = std::ranges::find(m_taskInfoList, taskId, [](const TaskInfo& task) { return task.Ref().taskId; });
  return found == m_taskInfoList.end() ? nullptr : &*found;
}

bool TaskMgr::TaskHasComplete(int taskId) const {
  const TaskInfo* task = GetTaskInfo(taskId);
  if (!task) Log::Error("taskinfo is null:{}", taskId);
  return task && task->State() == TaskState::Complete;
}

void TaskMgr::OnTaskValueChange(TaskType type) {
  for (TaskInfo& task : m_taskInfoList) {
    if (task.Ref().taskType == type) task.Refresh();
  }
}

}  // namespace pebblor

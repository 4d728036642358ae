/*
 * Turns the loose name, parameter and value of a simple event into a parameter list, or refuses
 * the event with nullopt.
 */
#include "services/analytics/NamedEvent.h"

#include "services/common/QelLog.h"

namespace pebblor {

std::optional<EventParams> SingleParameter(std::string_view tag, std::string_view caller, const std::string& eventName,
                                           const std::string& param, const std::optional<EventValue>& value) {
  if (eventName.empty()) return std::nullopt;
  // An empty list still means an event to send, unlike nullopt; `param` is ignored here, even when
  // given.
  if (!value) return EventParams();
  if (param.empty()) {
    QelLog::LogE(tag, "{} 调用参数不完整：eventName={} 传了 obj 但 param 为空，事件未上传", caller, eventName);
    return std::nullopt;
  }
  return EventParams{{param, *value}};
}

}  // namespace pebblor

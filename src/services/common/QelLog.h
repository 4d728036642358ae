#pragma once

#include <exception>
#include <string_view>
#include <utility>

#include <boost/describe/enum.hpp>
#include <fmt/core.h>

namespace pebblor {

BOOST_DEFINE_ENUM_CLASS(QelLogLevel, ERROR, WARNING, DEBUG)

// The services' log lines: " QelSDKBundle/tag: message".
namespace QelLog {

// Lines more talkative than `level` are dropped from then on.
void Initialize(QelLogLevel level);
void Write(QelLogLevel level, std::string_view tag, std::string_view message);

template <class... Args>
void Log(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  Write(QelLogLevel::DEBUG, tag, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogW(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  Write(QelLogLevel::WARNING, tag, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogE(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  Write(QelLogLevel::ERROR, tag, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace QelLog

// Makes a call that may fail, as any into an outside service may. False when it threw, which is logged as an error:
// `failure` followed by the exception's message.
template <class Call>
bool Guarded(std::string_view tag, std::string_view failure, Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    QelLog::LogE(tag, "{}{}", failure, error.what());
    return false;
  }
}

}  // namespace pebblor

/*
 * Ends a connection at most once: the action is taken out before it runs, so a repeated or nested
 * Disconnect finds nothing.
 */
#include "platform/base/Signal.h"

namespace pebblor {

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    Disconnect();
    m_disconnect = std::exchange(other.m_disconnect, nullptr);
  }
  return *this;
}

void Connection::Disconnect() {
  if (const Action disconnect = std::exchange(m_disconnect, nullptr)) disconnect();
}

}  // namespace pebblor

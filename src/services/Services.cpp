/*
 * Creates one node for notifications and then one for the SDK bundle, each with the component that
 * does the work.
 */
#include "services/Services.h"

#include "platform/core/Node.h"
#include "services/notifications/NotificationsMgr.h"
#include "services/start/QelSDKBundleBehaviour.h"

namespace pebblor {

void StartServices() {
  Node::Create("Notifications").AddComponent<NotificationsMgr>();
  Node::Create("QelSDKBundle").AddComponent<QelSDKBundleBehaviour>();
}

}  // namespace pebblor

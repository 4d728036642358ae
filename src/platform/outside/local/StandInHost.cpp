#include "platform/outside/local/StandInHost.h"

#include <utility>

#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/core/Registry.h"

namespace pebblor {
namespace {

struct HostNode {
  HostNode() { node.SetSiblingIndex(0); }

  Node& node = Node::Create("Outside");
  StandInHost& host = node.AddComponent<StandInHost>();
};

Routine Delayed(float seconds, Action action) {
  co_await UnscaledSeconds{seconds};
  action();
}

}  // namespace

StandInHost& StandInHost::Current() { return Registry::Get<HostNode>().host; }

RoutineHandle StandInHost::After(float seconds, Action action) {
  return Current().StartRoutine(Delayed(seconds, std::move(action)));
}

Node* StandInHost::Open(std::string_view name) {
  const Template* found = Resources::LoadTemplate("outside/" + std::string(name));
  Node* node = found ? found->Instantiate(&Current().GetNode()) : nullptr;
  if (node) node->SetName(std::string(name));
  return node;
}

}  // namespace pebblor

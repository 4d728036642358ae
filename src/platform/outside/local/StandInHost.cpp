#include "platform/outside/local/StandInHost.h"

#include <utility>

#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/core/Registry.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace pebblor {
namespace {

// The members are built in the order they are declared, so the node must stay above the host that
// is added to it.
struct HostNode {
  HostNode() { node.SetSiblingIndex(0); }

  Node& node = Node::Create("Outside");
  StandInHost& host = node.AddComponent<StandInHost>();
};

// Takes its arguments by value, because the routine goes on after the caller has returned and
// references could be dead by then.
Routine Delayed(float seconds, Action action) {
  co_await UnscaledSeconds{seconds};
  action();
}

// A screen wider than the reference is matched in height, so that the whole design stays in sight.
void FitToScreen(const Node& node) {
  const float match = Screen::Aspect() > Canvas::kReferenceSize.x / Canvas::kReferenceSize.y ? 1 : 0;
  // Sets the match only when it differs, as this runs for each open screen in every frame.
  if (auto* canvas = node.GetComponent<Canvas>(); canvas && canvas->Match() != match) canvas->SetMatch(match);
}

}  // namespace

StandInHost& StandInHost::Current() { return Registry::Get<HostNode>().host; }

RoutineHandle StandInHost::After(float seconds, Action action) {
  return Current().StartRoutine(Delayed(seconds, std::move(action)));
}

Node& StandInHost::Open(std::string_view name) {
  // The name "HouseBanner" leads to the template "outside/HouseBanner", made as a child of the
  // host's node.
  Node& node = Resources::RequireTemplate("outside/" + std::string(name)).Make(&Current().GetNode());
  node.SetName(std::string(name));
  FitToScreen(node);
  return node;
}

void StandInHost::OnUpdate() {
  // Fits the open screens again in each frame, so a change of the screen's shape is followed while
  // they show.
  for (const Node& shown : GetNode().Children()) FitToScreen(shown);
}

}  // namespace pebblor

#pragma once

#include <optional>

#include "framework/SingletonComponent.h"
#include "scene/transport/pickup/RandomRewardView.h"

namespace pebblor {

// Keeps the diamond pickup and the spots where it may turn up, which are the same in every world.
class RandomRewardCtrl : public SingletonComponent<RandomRewardCtrl> {
 public:
  void Init();

  // Only after Init.
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): value() throws where Init found no pickup.
  RandomRewardView& View() { return m_view.value(); }
  // Opens the window of the pickup whose object is `go`.
  void HitReward(const Node& go);

  // Puts `go` on a spot drawn at random.
  void SetPoint(Node& go) const;
  void Recycle(Node& go) const { go.SetParent(&GetNode(), Keep::Local); }

 private:
  void OnUpdate() override;

  Node* m_rewardPoint = nullptr;
  std::optional<RandomRewardView> m_view;
};

}  // namespace pebblor

/*
 * Moves a tappable reward about the screen until it is tapped or its time runs out. Show brings it
 * in from the spawn point to a hover point; from there OnUpdate starts a new flight whenever
 * m_nextFlightTime is reached, and Expire when m_endTime is. The aircraft type is only placed and
 * gets no tween. m_inFly means that the reward can still be had, and m_moveTW holds the one
 * movement in progress, so it is killed before another begins.
 */
#include "ui/rewards/FlyRewardProxy.h"

#include <limits>

#include "framework/Util.h"
#include "framework/bus/Send.h"
#include "model/boosts/ADUpMgr.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/rewards/FlyRewardWindow.h"

namespace pebblor {

namespace {

// Seconds: coming in or leaving, a flight, and the hovering after it.
constexpr float kEdgeTime = 2;
constexpr float ANIM_TIME = 4;
constexpr float WAIT_TIME = 3;

constexpr int kPathPoints = 5;
// A flight starts this much further from the middle's height, and weaves up and down by these distances.
constexpr float kSwing = 1.2f;
constexpr float kMinWeave = 0.05f;
constexpr float kMaxWeave = 0.15f;

std::vector<Vec3> GetMovePath(Vec3 start, Vec3 end) {
  // From x -10 to 10 the step is 4, and the points lie at -10, -6, -2, 2 and 10: the last stretch
  // is two steps long. A start height of 5 becomes 6, and the three middle points lie above, below
  // and above it.
  const float step = (end.x - start.x) / kPathPoints;
  const float height = start.y * kSwing;
  std::vector<Vec3> path{{start.x, height, start.z}};
  for (int i = 1; i < kPathPoints - 1; ++i) {
    const float weave = Random::Range(kMinWeave, kMaxWeave);
    path.emplace_back(path.back().x + step, height + (i % 2 == 1 ? weave : -weave), end.z);
  }
  path.push_back(end);
  return path;
}

}  // namespace

void FlyRewardProxy::Load(const Props& props) {
  props.Expect({"spawnPos", "posList"});
  m_spawnPos = props.Get<Vec3>("spawnPos");
  m_posList = props.Get<std::vector<Vec3>>("posList");
  // PickHoverPoint has to find a point other than the present one, which takes two.
  if (m_posList.size() < 2) throw ContentError("posList needs at least two points");
}

void FlyRewardProxy::Init() {
  GetNode().SetActive(false);
  GetNode().Get<Button>("Button").onClick.AddListener([this] { OnRewardClick(); });
}

void FlyRewardProxy::Show(FlyRewardType type, float time) {
  m_curRewardType = type;
  m_inFly = true;
  m_endTime = Time::Now() + time;
  // Holds back OnUpdate's flights until the entry has ended and called Fly. For the aircraft it
  // stays infinite, so it does not fly at all.
  m_nextFlightTime = std::numeric_limits<double>::infinity();
  // A reward shown again while the last one is leaving would otherwise be hidden when that flight
  // completes.
  m_moveTW.Kill();
  ShowModel();

  Node& node = GetNode();
  node.SetActive(true);
  if (IsAircraft()) return node.SetPosition({0, 0, m_spawnPos.z});
  node.SetPosition(m_spawnPos);
  // Fly turns the sign first, so the first flight goes to a point as listed and the second to a
  // mirrored one.
  m_dir = -1;
  m_moveTW = Tween::Move(node, PickHoverPoint(), kEdgeTime).SetEase(Ease::InOutQuad).OnComplete([this] { Fly(); });
}

void FlyRewardProxy::ShowModel() {
  const std::string_view name = IsAircraft() ? "Fly01" : "Bonus_1";
  for (Node& model : GetNode().Get("Button/fly").Children()) model.SetActive(model.Name() == name);
  GetNode().Get<Image>("Button").SetEnabled(!IsAircraft());
  Animator& animFly = GetNode().Get<Animator>("Button/fly");
  animFly.Reset();
  animFly.SetEnabled(!IsAircraft());
}

void FlyRewardProxy::OnUpdate() {
  if (!m_inFly) return;
  if (Time::Now() >= m_endTime) return Expire();
  if (Time::Now() >= m_nextFlightTime) Fly();
}

// Any but the present one.
Vec3 FlyRewardProxy::PickHoverPoint() {
  const int count = static_cast<int>(m_posList.size());
  // Adding at least 1 and less than the count cannot lead back to the same index: with four
  // points, index 3 and a draw of 2 give 1.
  m_posIndex = (m_posIndex + Random::Range(1, count)) % count;
  return m_posList[m_posIndex];
}

void FlyRewardProxy::Fly() {
  m_dir = -m_dir;
  FlyTo(PickHoverPoint(), ANIM_TIME);
  // Counted from the start of the flight, so flights begin 7 seconds apart: 4 in the air and 3
  // hovering.
  m_nextFlightTime = Time::Now() + ANIM_TIME + WAIT_TIME;
}

void FlyRewardProxy::FlyTo(Vec3 point, float seconds) {
  // Mirrors the target about x 0 when m_dir is -1. This goes for the spawn point too, so the
  // reward may leave on the side opposite to where it came in.
  point.x *= m_dir;
  m_moveTW.Kill();
  m_moveTW = Tween::Path(GetNode(), GetMovePath(GetNode().Position(), point), seconds, PathType::CatmullRom)
                 .SetEase(Ease::InOutQuad);
}

void FlyRewardProxy::Expire() {
  // Cleared first, so that OnUpdate starts no more flights and taps are ignored during the way
  // out.
  m_inFly = false;
  if (IsAircraft()) {
    GetNode().SetActive(false);
    return Send::SendMsg(SendType::ShowAircraft);
  }
  FlyTo(m_spawnPos, kEdgeTime);
  // Added after FlyTo, which replaces m_moveTW.
  m_moveTW.OnComplete([this] { GetNode().SetActive(false); });
  ADUpMgr::Instance().CollectFlyReward(false);
}

void FlyRewardProxy::OnRewardClick() {
  // On its way out it has no reward left to give.
  if (!std::exchange(m_inFly, false)) return;
  m_moveTW.Kill();
  GetNode().SetActive(false);
  FlyRewardWindow::OpenWindow(m_curRewardType);
}

}  // namespace pebblor

/*
 * Plays random moves for a given time and stops every few seconds to check that active nodes have
 * finite places. Play runs Act until the next check is due, and Act picks one kind of move by
 * weight, then sometimes waits. The draws come from one seeded generator, so their order matters:
 * an added or reordered draw changes all the moves that follow.
 */
#include "drive/Monkey.h"

#include "drive/DriveError.h"
#include "drive/GameRun.h"
#include "drive/Hand.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"

namespace pebblor {
namespace {

constexpr double kCheckPeriod = 5;

void CheckPlaces(const Node& parent) {
  for (const Node& node : parent.Children()) {
    if (!node.ActiveSelf()) continue;
    // The point (1, 1, 1) is used rather than the origin, so that a broken rotation or scale shows
    // up as well as a broken position.
    const Vec4 corner = node.WorldMatrix() * Vec4(1);
    // One sum tests all three: NaN spreads through it, and opposite infinities add up to NaN.
    if (!std::isfinite(corner.x + corner.y + corner.z)) {
      throw DriveError(node.Path() + " is at a place that is not a number");
    }
    CheckPlaces(node);
  }
}

void CollectButtonPoints(const Node& parent, std::vector<Vec2>& points) {
  for (const Node& node : parent.Children()) {
    if (!node.ActiveSelf()) continue;
    if (const auto point = node.GetComponent<Button>() ? Hand::Reach(node) : std::nullopt) points.push_back(*point);
    CollectButtonPoints(node, points);
  }
}

}  // namespace

Monkey::Monkey(GameRun& run, Hand& hand)
    : m_run(run), m_hand(hand), m_random(Engine::Current().Options().seed + Time::Frame()) {}

void Monkey::Play(double seconds) {
  const double end = Time::UnscaledNow() + seconds;
  while (Time::UnscaledNow() < end) {
    const double nextCheck = std::min(Time::UnscaledNow() + kCheckPeriod, end);
    while (Time::UnscaledNow() < nextCheck) Act();
    CheckPlaces(Scene::Root());
  }
}

void Monkey::Act() {
  // The limits below are cumulative: of 100 moves, about 45 tap a button, 30 tap anywhere, 5 hold,
  // 16 drag, 3 pinch and 1 leaves.
  const float choice = Between(0, 100);
  if (choice < 45) {
    TapAButton();
  } else if (choice < 75) {
    m_hand.Tap(AnyPoint());
  } else if (choice < 80) {
    const Vec2 point = AnyPoint();
    m_hand.Hold(point, Between(0, 2));
  } else if (choice < 96) {
    const Vec2 from = AnyPoint();
    m_hand.Drag(from, AnyPoint());
  } else if (choice < 99) {
    m_hand.Pinch(Between(0, 1) < 0.5f);
  } else {
    Leave();
  }
  // Half of its moves follow at once, so that they land in the middle of animations.
  m_run.Wait(std::max(Between(-1.5f, 1.5f), 0.f));
}

void Monkey::TapAButton() {
  std::vector<Vec2> points;
  CollectButtonPoints(Scene::Root(), points);
  m_hand.Tap(points.empty() ? AnyPoint() : points[m_random() % points.size()]);
}

// From a second to more than a day.
void Monkey::Leave() { m_run.Away(std::pow(10.f, Between(0, 5))); }

float Monkey::Between(float least, float most) {
  // The shift keeps the top 24 of 64 bits, as many as a float holds exactly, so the fraction runs
  // from 0 to just below 1.
  return least + (most - least) * static_cast<float>(m_random() >> 40) * 0x1p-24f;
}

Vec2 Monkey::AnyPoint() {
  // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
  // evaluated.
  const float x = Between(0, 1);
  return Vec2(x, Between(0, 1)) * Screen::Size();
}

}  // namespace pebblor

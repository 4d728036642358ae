/*
 * Keeps the enabled canvases in one list sorted by drawing order, and converts points between the
 * screen, interface space and the plane of a world canvas. A canvas joins the list at its sorted
 * place when it is enabled and leaves it when disabled. In between, PlaceAll refreshes the fit or
 * depth of each one and sorts again. World canvases depend on the main camera for depth and
 * conversions, while screen canvases need only the screen size.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/Registry.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace pebblor {
namespace {

// The cosine below which a ray runs along a canvas.
constexpr float kEdgeOn = 1e-4f;

struct ActiveCanvases {
  std::vector<Canvas*> inOrder;
};

std::vector<Canvas*>& Canvases() { return Registry::Get<ActiveCanvases>().inOrder; }

// Only the height counts: on a screen 1000 pixels high a pixel is 2 * 5 / 1000 = 0.01 units,
// however wide the screen is.
float InterfaceUnitsPerPixel() { return 2 * Canvas::kInterfaceHalfHeight / Screen::Size().y; }

}  // namespace

std::span<Canvas* const> Canvas::Active() { return Canvases(); }

Vec3 Canvas::ScreenToInterface(Vec2 screenPoint) {
  return {(screenPoint - Screen::Size() * 0.5f) * InterfaceUnitsPerPixel(), 0};
}

Vec2 Canvas::InterfaceToScreen(Vec3 position) {
  return Vec2(position) / InterfaceUnitsPerPixel() + Screen::Size() * 0.5f;
}

void Canvas::SetMatch(float match) {
  m_match = Clamp01(match);
  if (!m_world) FitScreen();
}

std::optional<Vec2> Canvas::WorldToScreen(Vec3 position) const {
  if (!m_world) return InterfaceToScreen(position);
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  return camera->WorldToScreen(position);
}

std::optional<Vec3> Canvas::ScreenToWorld(Vec2 screenPoint) const {
  if (!m_world) return ScreenToInterface(screenPoint);
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Ray ray = camera->ScreenRay(screenPoint);
  const Vec3 normal = GetNode().Forward();
  const float slope = glm::dot(ray.direction, normal);
  if (std::abs(slope) < kEdgeOn) return std::nullopt;
  // The fraction is how far along the ray the plane through the node's position lies. The check
  // above keeps its divisor away from zero.
  return ray.origin + ray.direction * (glm::dot(GetNode().Position() - ray.origin, normal) / slope);
}

void Canvas::PlaceAll() {
  std::vector<Canvas*>& canvases = Canvases();
  // An insertion sort: stable, without allocation, and linear while the order stands.
  for (auto next = canvases.begin(); next != canvases.end(); ++next) {
    (*next)->Place();
    // Everything up to `next` has been placed in this pass, so no canvas is compared by a depth
    // that is still to be refreshed.
    for (auto at = next; at != canvases.begin() && at[0]->DrawsBefore(*at[-1]); --at) std::iter_swap(at, at - 1);
  }
}

void Canvas::Load(const Props& props) {
  props.Expect({"order", "match", "world", "faceCamera", "onTop"});
  m_order = props.Get("order", m_order);
  m_match = Clamp01(props.Get("match", m_match));
  m_world = props.Get("world", m_world);
  m_faceCamera = props.Get("faceCamera", m_faceCamera);
  m_onTop = props.Get("onTop", m_onTop);
}

void Canvas::OnEnable() {
  // Comes before the search below, which compares depths that Place works out.
  Place();
  std::vector<Canvas*>& canvases = Canvases();
  canvases.insert(std::ranges::find_if(canvases, [this](const Canvas* other) { return DrawsBefore(*other); }), this);
}

void Canvas::OnDisable() { std::erase(Canvases(), this); }

void Canvas::Place() {
  if (!m_world) {
    FitScreen();
  } else if (const Camera* camera = Camera::Main()) {
    if (m_faceCamera) GetNode().SetRotation(camera->GetNode().Rotation());
    m_depth = glm::dot(GetNode().Position(), camera->Forward());
  }
}

void Canvas::FitScreen() {
  const Vec2 screen = Screen::Size();
  const Vec2 ratio = screen / kReferenceSize;
  // A weighted geometric mean of the two ratios. On a 1500 by 1334 screen they are 2 and 1: match
  // 0 gives 2 and a canvas of 750 by 667 units, match 1 gives 1 and a canvas of 1500 by 1334.
  const float pixelsPerUnit = std::pow(ratio.x, 1 - m_match) * std::pow(ratio.y, m_match);
  Node& node = GetNode();
  node.AddMissingComponent<RectTransform>().SetSize(screen / pixelsPerUnit);
  node.SetLocalScale(pixelsPerUnit * InterfaceUnitsPerPixel());
  node.SetPosition(Vec3(0));
}

bool Canvas::DrawsBefore(const Canvas& other) const {
  // False sorts before true, hence the negated m_world, and the negated depth puts the farther
  // canvas first.
  const auto rank = [](const Canvas& c) { return std::tuple(!c.m_world, c.m_onTop, c.m_order, -c.m_depth); };
  return rank(*this) < rank(other);
}

}  // namespace pebblor

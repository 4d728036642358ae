/*
 * Keeps a shared list of enabled cameras, whose last entry is the main one, and converts between
 * world and screen for an orthographic view. Both directions of the conversion rest on HalfExtent,
 * so they follow the current screen size and agree with each other.
 */
#include "platform/render/Camera.h"

#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Node.h"
#include "platform/core/Registry.h"
#include "platform/core/Screen.h"

namespace pebblor {
namespace {

constexpr float kNear = -10;
constexpr float kFar = 60;

struct ActiveCameras {
  std::vector<Camera*> list;
};

}  // namespace

Camera* Camera::Main() {
  const auto* cameras = Registry::Find<ActiveCameras>();
  return cameras && !cameras->list.empty() ? cameras->list.back() : nullptr;
}

Vec3 Camera::Forward() const { return GetNode().Forward(); }

Vec2 Camera::WorldToScreen(Vec3 point) const {
  // An orthographic projection leaves w at 1, so no divide is needed. Clip coordinate 0 lands on
  // half the screen size.
  return (Vec2(ViewProjection() * Vec4(point, 1)) + 1.f) * 0.5f * Screen::Size();
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
  // The reverse of WorldToScreen: with a size of 4, screen y 0 becomes -1 and then -4 units from
  // the centre.
  const Vec2 offset = (screenPoint / Screen::Size() * 2.f - 1.f) * HalfExtent();
  return {GetNode().Position() + GetNode().Rotation() * Vec3(offset, kNear), Forward()};
}

Mat4 Camera::ViewProjection() const {
  const Vec2 half = HalfExtent();
  // The conjugate of a unit rotation is its inverse.
  const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, kNear, kFar) * view;
}

void Camera::Load(const Props& props) {
  props.Expect({"size", "background"});
  m_size = props.Get("size", m_size);
  if (m_size <= 0) throw ContentError("size: must be above 0");
  m_background = props.Get("background", m_background);
}

void Camera::OnEnable() { Registry::Get<ActiveCameras>().list.push_back(this); }

void Camera::OnDisable() {
  if (auto* cameras = Registry::Find<ActiveCameras>()) std::erase(cameras->list, this);
}

Vec2 Camera::HalfExtent() const { return {m_size * Screen::Aspect(), m_size}; }

}  // namespace pebblor

/*
 * Walks a canvas's node tree depth first and hands its graphics to the painter, parents before
 * their children. Each active child of the canvas is a window: PaintTree paints it but sets
 * Foreground nodes aside, and PaintWindow paints those once the rest of that window is done.
 * Matrix, fade and clip go down in a context passed by value, so a change reaches only the subtree
 * below it.
 */
#include "platform/ui/PaintCanvas.h"

#include <boost/container/small_vector.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Node.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Foreground.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Painter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"

namespace pebblor {
namespace {

void PaintGraphic(Graphic& graphic, const Painter::Context& context, Painter& painter) {
  if (const auto* shadow = graphic.GetNode().GetActiveComponent<Shadow>()) {
    Painter::Context moved = context;
    // The offset is applied in the node's own space, so the shadow turns and scales with the node.
    moved.toScreen = glm::translate(context.toScreen, Vec3(shadow->Offset(), 0));
    painter.SetContext(moved);
    painter.SetSilhouette(shadow->GetColor());
    graphic.Paint(painter);
    // The silhouette outlasts SetContext, so it has to come off before the graphic itself is
    // painted.
    painter.SetSilhouette({});
  }
  painter.SetContext(context);
  graphic.Paint(painter);
}

// Foreground nodes that wait for the rest of their window.
using Postponed = boost::container::small_vector<std::pair<const Node*, Painter::Context>, 4>;

void PaintWindow(const Node& node, const Mat4& worldToScreen, const Painter::Context& context, Painter& painter);

// `postponed` is null for the canvas itself.
void PaintTree(const Node& node, const Mat4& worldToScreen, Painter::Context context, Painter& painter,
               Postponed* postponed = nullptr) {
  if (const auto* group = node.GetActiveComponent<CanvasGroup>()) context.alpha *= group->Alpha();
  // Ends the whole subtree, so Foreground nodes in it are not even postponed.
  if (context.alpha <= 0) return;

  context.toScreen = worldToScreen * node.WorldMatrix();
  if (auto* graphic = node.GetActiveComponent<Graphic>()) PaintGraphic(*graphic, context, painter);

  if (node.ChildCount() == 0) return;
  if (const auto* rect = node.GetActiveComponent<RectMask>() ? node.GetComponent<RectTransform>() : nullptr) {
    // Comes after the node's own graphic, so a mask cuts only what is below it. Masks that do not
    // overlap leave a clip whose min exceeds its max, which Painter::Shows takes as empty.
    const Rect window = ScreenBounds(context.toScreen, rect->LocalRect());
    context.clip = {glm::max(context.clip.min, window.min), glm::min(context.clip.max, window.max)};
  }
  for (const Node& child : node.Children()) {
    if (!child.ActiveSelf()) continue;
    if (!postponed) {
      PaintWindow(child, worldToScreen, context, painter);
    } else if (child.GetActiveComponent<Foreground>()) {
      postponed->emplace_back(&child, context);
    } else {
      PaintTree(child, worldToScreen, context, painter, postponed);
    }
  }
}

void PaintWindow(const Node& node, const Mat4& worldToScreen, const Painter::Context& context, Painter& painter) {
  Postponed postponed;
  PaintTree(node, worldToScreen, context, painter, &postponed);
  for (auto& [front, frontContext] : postponed) {
    // A postponed node is freed from the masks within its window, but only while its origin lies
    // inside them. Once scrolled out, it is left out as a whole.
    if (!frontContext.clip.Contains(worldToScreen * Vec4(front->Position(), 1))) continue;
    frontContext.clip = context.clip;
    PaintWindow(*front, worldToScreen, frontContext, painter);
  }
}

// Puts the origin in the middle of the screen.
Mat4 CenteredOnScreen(Vec3 scale) { return glm::scale(glm::translate(Mat4(1), Vec3(Screen::Size() / 2.f, 0)), scale); }

}  // namespace

void PaintScreenCanvas(const Canvas& canvas, Painter& painter) {
  const float pixelsPerUnit = Screen::Size().y / (2 * Canvas::kInterfaceHalfHeight);
  const Node& root = canvas.GetNode();
  PaintTree(root, CenteredOnScreen({pixelsPerUnit, pixelsPerUnit, 0}),
            {.clip = {Vec2(0), Screen::Size()}, .restingDensity = pixelsPerUnit * root.WorldScale().y}, painter);
}

void PaintWorldCanvas(const Canvas& canvas, const Mat4& viewProjection, Painter& painter) {
  // Takes -1..1 to screen points: on a screen 800 wide, x = 0.5 becomes 0.5 * 400 + 400 = 600. The
  // resting density stays 0, which puts the painter on its zoom ladder.
  PaintTree(canvas.GetNode(), CenteredOnScreen({Screen::Size() / 2.f, 1}) * viewProjection,
            {.clip = {Vec2(0), Screen::Size()}, .depthTested = !canvas.IsOnTop()}, painter);
}

}  // namespace pebblor

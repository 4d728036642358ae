#include "platform/ui/Layout.h"

#include "platform/core/ActiveSet.h"
#include "platform/core/Node.h"
#include "platform/core/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace pebblor {
namespace {

// Each pass settles at least one more level of nested layouts.
constexpr int kMaxPasses = 8;

ActiveSet<Layout>& Layouts() { return Registry::Get<ActiveSet<Layout>>(); }

}  // namespace

Padding Padding::From(const Props& props) {
  const Vec4 edges = props.Get("padding", Vec4(0));
  return {edges.x, edges.y, edges.z, edges.w};
}

void Layout::UpdateAll() {
  Canvas::PlaceAll();
  Settle();
  // Listeners of a scroll view fill its cells, which have layouts of their own.
  if (ScrollView::StepAll()) Settle();
}

void Layout::Settle() {
  bool changed = true;
  for (int pass = 0; changed && pass < kMaxPasses; ++pass) {
    changed = false;
    Layouts().ForEach([&changed](Layout& layout) { changed |= layout.Apply(); });
  }
}

void Layout::OnEnable() {
  m_rect = &GetNode().AddMissingComponent<RectTransform>();
  Layouts().Add(*this);
}

void Layout::OnDisable() { Layouts().Remove(*this); }

}  // namespace pebblor

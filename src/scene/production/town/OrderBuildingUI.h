#pragma once

#include <utility>

#include "framework/Util.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace pebblor {

// The sign over a house or road that can be ordered.
class OrderBuildingUI : public Component {
 public:
  void SetClickAction(Action clickAction) { m_clickAction = std::move(clickAction); }

 private:
  void OnCreate() override {
    Util::OnClick(GetNode().Get<Button>("No_bld/Canvas/bg/btn"), [this] {
      if (m_clickAction) m_clickAction();
    });
  }

  Action m_clickAction;
};

}  // namespace pebblor

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bus/Send.h"
#include "platform/base/Format.h"
#include "platform/core/Component.h"

namespace pebblor {

class Text;

// Keeps the label on its node in the player's language. Until it is given a key, the label's own English text is one.
//
//   LangProxy = {}
class LangProxy : public Component {
 public:
  void SetData(std::string_view key, std::span<const FormatArg> args);

 private:
  void CopyState(const Component& original) override;
  void OnCreate() override { Init(); }
  void Init();
  void SetText();

  Text* m_txt = nullptr;
  std::string m_baseKey;
  std::vector<FormatArg> m_args;
  Listeners m_listeners;
};

}  // namespace pebblor

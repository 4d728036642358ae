/*
 * Looks up a label's text by its key, once at the start, on new data and on each LangChange.
 */
#include "framework/components/LangProxy.h"

#include "framework/tables/RefLanguage.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"

namespace pebblor {

void LangProxy::SetData(std::string_view key, std::span<const FormatArg> args) {
  Init();
  m_baseKey = key;
  m_args.assign(args.begin(), args.end());
  SetText();
}

// The key must come along: the original's label may already show a translation, which Init would
// otherwise take for the key.
void LangProxy::CopyState(const Component& original) {
  const auto& proxy = static_cast<const LangProxy&>(original);
  m_baseKey = proxy.m_baseKey;
  m_args = proxy.m_args;
}

void LangProxy::Init() {
  // Makes a second call harmless, so SetData may come before OnCreate.
  if (m_txt) return;
  m_txt = GetNode().GetComponent<Text>();
  if (!m_txt) throw ContentError(GetNode().Path() + ": LangProxy needs a Text");
  if (m_baseKey.empty()) m_baseKey = m_txt->GetText();
  SetText();
  m_listeners.Add(SendType::LangChange, this, &LangProxy::SetText);
}

void LangProxy::SetText() {
  if (!m_baseKey.empty()) m_txt->SetText(RefLanguage::GetValueParam(m_baseKey, m_args));
}

}  // namespace pebblor

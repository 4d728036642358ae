#pragma once

#include "framework/windows/BaseWindow.h"

namespace pebblor {

struct LanguageInfo;

// The language picker: a button for each language on offer, named in that language.
class LanguageWindow : public BaseWindowWrapper<LanguageWindow> {
 private:
  void InitCtrl() override;
  void AddLangBtn(Node& view, const LanguageInfo& info);
};

}  // namespace pebblor

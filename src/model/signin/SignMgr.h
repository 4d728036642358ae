#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "model/signin/RefSign.h"

namespace pebblor {

enum class SignState { CanSign, Signed, SignLock };

// One day of the sign-in track.
struct SignInfo {
  const RefSign* refSign = nullptr;
  SignState signState = SignState::SignLock;
};

// The daily sign-in: one reward a local calendar day, in order. A missed day is not lost.
class SignMgr : public Singleton<SignMgr> {
 public:
  void Init();

  // In table order, with the states as they were last refreshed.
  const std::vector<SignInfo>& SignInfoList() const { return m_signInfoList; }
  // Null for a day without a row.
  const SignInfo* GetSignInfo(int day) const;
  void RefreshList();
  // Refreshes first.
  bool HasCanSign();
  // Days claimed so far.
  int SignDay() const;

  // Grants the day's reward if it can be claimed; twice after an advert.
  void TrySign(int day, bool isAD);
  // Only when a day can be claimed.
  void OpenWindow();

 private:
  std::vector<SignInfo> m_signInfoList;
};

}  // namespace pebblor

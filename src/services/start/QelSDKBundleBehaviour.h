#pragma once

#include <string>
#include <string_view>

#include "platform/base/Signal.h"
#include "platform/core/Component.h"

namespace pebblor {

// The gate in front of analytics and adverts. It starts them once: when consent, the tracking permission and the age
// signals are settled, or after a minute in any case. It belongs on a node at the top of the scene.
class QelSDKBundleBehaviour : public Component {
 protected:
  void OnCreate() override;
  void OnFocus(bool focused) override;

 private:
  bool BecomeInstance();
  void InitializeBaseComponents();

  void StartGDPRFlow();
  void OnConsentCallBack();
  // This platform never asks for the tracking permission, so that step ends with the consent step.
  void ContinueWithoutATT(std::string_view reason);
  void StartAgeSignalsFlow();
  void OnAgeSignalsComplete();
  void FinishAgeSignalsStep();
  void InitSDK();
  std::string DescribeSteps() const;

  void OnUpdate() override;
  void HandleTimeout();

  Connection m_consentAnswer;
  Connection m_ageSignalsAnswer;
  bool m_consentCompleted = false;
  bool m_ageSignalsCompleted = false;
  bool m_sdkInitStarted = false;
  float m_curWaitCallBackTime = 0;
  int m_lastLogSec = -1;
};

}  // namespace pebblor

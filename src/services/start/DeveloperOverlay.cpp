/*
 * Counts frames and real time, and refreshes the texts about twice a second, so that the numbers
 * stay readable. Both counters restart after each refresh.
 */
#include "services/start/DeveloperOverlay.h"

#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "services/SDKBundle.h"
#include "services/age/AgeSignalsMgr.h"

namespace pebblor {
namespace {

constexpr float kUpdateInterval = 0.5f;

}  // namespace

void DeveloperOverlay::Show() {
  Resources::RequireTemplate("SDKBundle/DeveloperOverlay").Make().AddComponent<DeveloperOverlay>();
}

void DeveloperOverlay::OnUpdate() {
  ++m_intervalFrameCount;
  m_elapsedIntervalTime += Time::UnscaledDelta();
  if (m_elapsedIntervalTime < kUpdateInterval) return;
  if (SDKBundle::SDKSettings().enableFPS) ShowFrameRate();
  if (SDKBundle::IsEnableDevMode()) ShowAge();
  m_intervalFrameCount = 0;
  m_elapsedIntervalTime = 0;
}

void DeveloperOverlay::ShowFrameRate() {
  // An average over the interval: 30 frames in 0.5 seconds show 60 FPS and 16.67 ms. The time is
  // at least the interval here, so it can't be zero.
  const float fps = static_cast<float>(m_intervalFrameCount) / m_elapsedIntervalTime;
  GetNode().Get<Text>("FrameRate").SetText(Format("FPS: {0:F2} ({1:F2} ms)", fps, 1000 / fps));
}

void DeveloperOverlay::ShowAge() {
  const auto& result = AgeSignalsMgr::Instance().CurrentResult();
  // Without a result yet, the text is left as it is.
  if (result) GetNode().Get<Text>("Age").SetText("Age: " + result->GetAgeRangeDescription());
}

}  // namespace pebblor

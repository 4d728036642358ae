#pragma once

#include <memory>

#include "platform/base/Signal.h"

namespace pebblor {

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact };

// The device's vibration, from the Registry. It is still until a device is opened, and without one.
class Haptics {
 public:
  Haptics();
  ~Haptics();

  // For the real window only.
  void OpenDevice();
  void Play(HapticPreset preset);

  // Every pattern, whether or not it can be felt.
  Signal<HapticPreset> onPlay;

 private:
  class Device;

  std::unique_ptr<Device> m_device;
};

}  // namespace pebblor

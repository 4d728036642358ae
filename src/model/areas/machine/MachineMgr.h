#pragma once

#include "model/areas/AreaMgr.h"
#include "model/areas/machine/MachineInfo.h"

namespace pebblor {

// The brick machines of all worlds. Only the current world's runs.
class MachineMgr final : public AreaMgr<MachineMgr, MachineInfo> {
 public:
  void Update();
  void AddSand(int count, bool sendMsg);
  double GetSecondIncome() const;
  // The forklifts' advert boost is running.
  bool ForkliftSpeedUp() const { return m_forkliftSpeedUp; }

  void SaveData() const;

 private:
  void InitMsg() override;
  void WorldChange() override;
  void MachineUpgrade();

  bool m_forkliftSpeedUp = false;
};

}  // namespace pebblor

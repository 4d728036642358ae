#pragma once

#include <span>
#include <vector>

#include "scene/AreaView.h"

namespace pebblor {

class ExcavatorView;
class SandGroupView;
class SandInfo;
class SandPileView;
class ShipView;

// The sand pit's model: it hands piles to excavators, and excavators to trucks.
class SandCtrlView : public AreaView {
 public:
  void Init() override;
  void StartBattle() override { RefreshExcavators(); }
  // The piles are full again.
  void Recycle() override;

  const SandInfo& CurSandInfo() const { return *m_curSandInfo; }
  // In the order that they were bought.
  std::span<ExcavatorView* const> Excavators() const { return m_excavatorViews; }
  std::span<SandGroupView* const> Groups() const { return m_groupViews; }
  // Null in a water world.
  ShipView* Ship() const { return m_shipView; }

  // Adds those that were bought, and has each take its figures anew.
  void RefreshExcavators();
  // Reserves the first pile that is full and free. With `init`, an empty one will do when none is full.
  SandPileView* GetCanUsePile(bool init);

  // A full excavator asks for a truck.
  void AddWaitUnload(ExcavatorView& excavator);
  // The one that a truck is to serve, or null. While any has asked, only those count, in the order that they asked;
  // otherwise the most loaded comes first.
  ExcavatorView* CanUseExcavator();

  void SetShipWork();
  // The first empty group, and group `id` if it is empty; else null.
  SandGroupView* GetEmptyGroup() const;
  SandGroupView* GetEmptyGroup(int id) const;

 private:
  virtual void BindWorkplaces();
  virtual ExcavatorView& SpawnExcavator();

  const SandInfo* m_curSandInfo = nullptr;
  std::vector<SandGroupView*> m_groupViews;
  std::vector<ExcavatorView*> m_excavatorViews;
  std::vector<ExcavatorView*> m_waitUnloadList;
  ShipView* m_shipView = nullptr;
};

}  // namespace pebblor

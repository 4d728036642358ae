#pragma once

#include "framework/Singleton.h"
#include "framework/bus/Send.h"
#include "model/areas/AreaInfo.h"
#include "model/boosts/BoostTypes.h"
#include "model/worlds/PerWorld.h"

namespace pebblor {

// What the five area managers do alike: answer for the current world's area, keep its bonuses up to date, and have its
// scene rebuilt when the world changes.
class BaseAreaMgr {
 public:
  static BaseAreaMgr& Of(AreaType type);

  // The current world's area; null before Init.
  virtual AreaInfo* CurInfo() const = 0;

  // Null for a stat without a row.
  BaseDataInfo* GetData(StatKey stat) const;
  float GetResearchProfit(ResearchSkillType skill) const;
  // The player can buy a level or raise the tier.
  bool CanUpgrade() const;

 protected:
  explicit BaseAreaMgr(AreaType type) : m_type(type) {}
  ~BaseAreaMgr() = default;

  virtual void InitMsg();
  virtual void WorldChange();
  // Keeps `inUse` equal to the state of that advert boost, and sends the area's upgrade message at each change.
  void FollowBoost(ADUpType boost, bool& inUse);

  Listeners m_listeners;

 private:
  void MgrCardAssignChange(ManagerCardType cardType);
  void ResearchUnlock(ResearchArea researchArea);

  AreaType m_type;
};

// The base of the manager `Mgr`, which keeps an `Info` for every world.
template <class Mgr, class Info>
class AreaMgr : public BaseAreaMgr, public Singleton<Mgr> {
 public:
  void Init() {
    m_infos.Build();
    InitMsg();
  }

  // Null for a world without a row.
  Info* GetInfo(int worldID) const { return m_infos.Find(worldID); }
  Info* CurInfo() const override { return m_infos.Current(); }

 protected:
  AreaMgr() : BaseAreaMgr(Info::kType) {}
  ~AreaMgr() = default;

  auto Infos() const { return m_infos.All(); }

 private:
  PerWorld<Info> m_infos;
};

}  // namespace pebblor

#pragma once

#include "framework/SingletonComponent.h"
#include "framework/bus/Send.h"
#include "model/areas/AreaTypes.h"
#include "scene/WorldModel.h"

namespace pebblor {

class AreaView;

// What the controllers of the five upgradable areas share: each keeps the current world's model of its area, and has
// its arrow and upgrade effect follow the wallet and the upgrades.
class BaseAreaCtrl {
 public:
  static BaseAreaCtrl& Of(AreaType area);

  void Init();
  // These three only after Init.
  void StartBattle();
  // Swaps the model for the current world's.
  void Recycle();
  AreaView& Area() const { return *m_areaView; }

 protected:
  explicit BaseAreaCtrl(AreaType area) : m_area(area) {}
  ~BaseAreaCtrl() = default;

  Listeners m_listeners;

 private:
  // Takes the model from the pool, and gives it its view.
  virtual AreaView& SpawnModel() = 0;
  // For the messages that only this area hears.
  virtual void InitMsg() = 0;

  void ShowModel();

  AreaType m_area;
  AreaView* m_areaView = nullptr;
};

template <class Ctrl, class View>
class AreaCtrl : public SingletonComponent<Ctrl>, public BaseAreaCtrl {
 public:
  // Null before Init.
  View* CtrlView() const { return m_ctrlView; }

 protected:
  using BaseAreaCtrl::BaseAreaCtrl;

  template <class WaterView = View>
  View& AddView(Node& model) {
    m_ctrlView = InWaterWorld() ? &model.AddMissingComponent<WaterView>() : &model.AddMissingComponent<View>();
    return *m_ctrlView;
  }

  View* m_ctrlView = nullptr;
};

}  // namespace pebblor

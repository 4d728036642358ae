#pragma once

#include "framework/IntervalTimer.h"
#include "model/boosts/BoostTypes.h"

namespace pebblor {

class ADUpInfo;
class Image;
class Node;
class Text;

// One kind of vehicle in the boost strip: a button while its boost is on offer, and a timer while it runs.
class ADUpView {
 public:
  // Its nodes are children of `content`, named after the offer's type.
  ADUpView(ADUpInfo& info, const Node& content);

  ADUpType Type() const;

  void Refresh();
  void Update();
  // To the present world's vehicle.
  void ChangeIcon();
  void ShowStar(bool show);

 private:
  void RefreshOffer();
  void RefreshTime();

  ADUpInfo* m_info;

  Node* m_go;
  Image* m_imgBG = nullptr;
  Image* m_imgIcon = nullptr;
  Image* m_imgFill = nullptr;
  Text* m_txtMul = nullptr;
  Node* m_trStar = nullptr;
  // As last drawn.
  float m_curMul = 0;

  Node* m_timeGo;
  Image* m_imgTimeIcon = nullptr;
  Text* m_txtTime = nullptr;
  IntervalTimer m_timer;
};

}  // namespace pebblor

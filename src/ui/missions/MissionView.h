#pragma once

namespace pebblor {

class Image;
class MissionInfo;
class Node;
class Text;

// One row of the list of missions.
class MissionView {
 public:
  explicit MissionView(Node& go);

  // A slot without a mission hides the row.
  void SetData(MissionInfo& missionInfo);
  MissionInfo* Mission() const { return m_missionInfo; }

 private:
  void RefreshButton();

  Node* m_go;
  MissionInfo* m_missionInfo = nullptr;
  Text* m_txtDesc = nullptr;
  Image* m_imgIcon = nullptr;
  Image* m_imgFill = nullptr;
  Text* m_txtFill = nullptr;
  Text* m_txtReward = nullptr;
  Image* m_imgReward = nullptr;
  Image* m_btnComplete = nullptr;
  Node* m_imgBtnComplete = nullptr;
  Text* m_txtBtnComplete = nullptr;
  Node* m_imgMask = nullptr;
};

}  // namespace pebblor

/*
 * Declares the view of a single card in the manager list, which is filled by SetData and can be
 * reused for another card.
 */
#pragma once

#include "platform/core/Component.h"
#include "ui/managers/CardLevelBar.h"
#include "ui/managers/CardPortrait.h"

namespace pebblor {

// One card of the card list, with the button that hires or releases it.
class ManagerView : public Component {
 public:
  // Has to come before any tap, since the handlers use the card without a null check.
  void SetData(const ManagerCardInfo& cardInfo);

 private:
  void OnCreate() override;
  void RefreshButton() const;
  void RefreshSkill() const;
  void OnBtnClick() const;

  // Not owned, and replaced by each SetData.
  const ManagerCardInfo* m_cardInfo = nullptr;
  // Assigned in OnCreate along with m_level; until then their image and text pointers are null.
  CardPortrait m_portrait;
  CardLevelBar m_level;
  Node* m_mask = nullptr;
  Node* m_magnifier = nullptr;
  Image* m_imgBtn = nullptr;
  Text* m_txtState = nullptr;
  Text* m_txtName = nullptr;
  Node* m_skills = nullptr;
  Image* m_imgSkillIcon = nullptr;
  Text* m_txtSkillTitle = nullptr;
  Text* m_txtSkillDesc = nullptr;
  Text* m_txtSkillCur = nullptr;
  Text* m_txtSkillNext = nullptr;
};

}  // namespace pebblor

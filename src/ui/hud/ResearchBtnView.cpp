/*
 * Refresh looks up the current world's research and sets the mark, the time and the animation from
 * its state. Messages about research and world changes call it, while OnUpdate renews only the
 * time text, at the timer's pace. Listening lasts from OnEnable to OnDisable, so enabling ends
 * with a Refresh to catch up.
 */
#include "ui/hud/ResearchBtnView.h"

#include "framework/Util.h"
#include "model/research/ResearchMgr.h"
#include "model/worlds/WorldMgr.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Text.h"
#include "ui/research/ResearchTile.h"

namespace pebblor {

void ResearchBtnView::OnCreate() {
  Util::Bind(GetNode(), m_imgResearchTip, "Icon_finish");
  Util::Bind(GetNode(), m_researchTimeTr, "Time");
  Util::Bind(GetNode(), m_txtResearchTime, "Time/Text");
  m_animResearch = &GetNode().AddMissingComponent<Animator>();
}

void ResearchBtnView::OnEnable() {
  using enum SendType;
  for (const SendType type : {ResearchStart, ResearchComplete, ResearchUnlock, WorldChange}) {
    m_listeners.Add(type, this, &ResearchBtnView::Refresh);
  }
  Refresh();
}

void ResearchBtnView::OnUpdate() {
  if (m_curResearch && m_checkTimer.Tick()) RefreshTime();
}

void ResearchBtnView::Refresh() {
  const ResearchGroup* group = ResearchMgr::Instance().GetGroup(WorldMgr::Instance().CurWorldID());
  // Null when the world has no group or the group has no current research; OnUpdate checks for
  // this.
  m_curResearch = group ? group->CurResearch() : nullptr;
  const bool running = m_curResearch && m_curResearch->State() == ResearchState::Researching;
  const bool complete = m_curResearch && m_curResearch->State() == ResearchState::ResearchComplete;
  m_imgResearchTip->SetActive(complete);
  m_researchTimeTr->SetActive(running);
  // Has to return before RefreshTime, which dereferences m_curResearch.
  if (!m_curResearch) {
    m_animResearch->Reset();
    return;
  }
  // Stays true on completion, so finished research sets both flags.
  m_animResearch->SetBool("InResearch", running || complete);
  m_animResearch->SetBool("ResearchComplete", complete);
  RefreshTime();
}

void ResearchBtnView::RefreshTime() { m_txtResearchTime->SetText(TimeLeftText(*m_curResearch)); }

}  // namespace pebblor

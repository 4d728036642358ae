/*
 * Keeps the present score in memory and the best one saved, and sends a message when either is
 * set.
 */
#include "model/shop/ScoreMgr.h"

#include <utility>

#include "framework/bus/Send.h"
#include "model/SavedLimits.h"
#include "model/shop/ShopTypes.h"

namespace pebblor {

void ScoreMgr::Init() { m_bestScore = LoadCount(std::string(EnumName(TaskType::BestScore))); }

void ScoreMgr::SetScore(int score) {
  // The exchange returns the old score: from 30 to 50 the change is 20.
  const int change = score - std::exchange(m_score, score);
  if (score > m_bestScore) {
    m_bestScore = score;
    Send::SendMsg(SendType::TaskValueChange, TaskType::BestScore);
  }
  Send::SendMsg(SendType::ScoreChange, change, score);
}

}  // namespace pebblor

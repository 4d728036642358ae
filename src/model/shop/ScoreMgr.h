#pragma once

#include "framework/Saved.h"
#include "framework/Singleton.h"

namespace pebblor {

// A score, and the best one ever, which is a counter for tasks.
class ScoreMgr : public Singleton<ScoreMgr> {
 public:
  void Init();

  int Score() const { return m_score; }
  int BestScore() const { return m_bestScore; }
  void SetScore(int score);

 private:
  int m_score = 0;
  Saved<int> m_bestScore;
};

}  // namespace pebblor

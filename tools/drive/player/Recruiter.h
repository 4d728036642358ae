#pragma once

namespace pebblor {

class Diary;
class Navigator;

// How the player gets managers and puts them to work. Each chore starts from the HUD, and may leave a window open.
class Recruiter {
 public:
  Recruiter(Navigator& navigator, Diary& diary) : m_navigator(navigator), m_diary(diary) {}

  void OpenGiftChest();
  void OpenOwnedChest();
  // Only for a fixed mission: a random one pays less than a chest costs.
  void BuyChest();
  // Puts the best idle manager in place of the weakest at work.
  void Hire();

 private:
  Navigator& m_navigator;
  Diary& m_diary;
};

}  // namespace pebblor

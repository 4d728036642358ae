#pragma once

namespace pebblor {

// While it lives, the permission bits of files bind this thread as they bind a player, also when the tests run as root:
// it lays down the power to override them, and takes it up again at its end. So a folder or file made read-only refuses
// writes in every build.
class PlayerRights {
 public:
  PlayerRights();
  PlayerRights(const PlayerRights&) = delete;
  ~PlayerRights();

 private:
  bool m_laidDown = false;
};

}  // namespace pebblor

#pragma once

namespace pebblor {

class Image;
class Node;
class Text;
struct SignInfo;

// One day's tile in the sign-in window.
class SignItemView {
 public:
  explicit SignItemView(Node& signGo);

  // Null hides the tile.
  void SetData(const SignInfo* signInfo);
  // Gold and diamonds fly from the tile to the wallet.
  void PlayCollectEffect() const;

 private:
  Node* m_signGo;
  const SignInfo* m_signInfo = nullptr;
  Node* m_imgGet = nullptr;
  Node* m_imgMask = nullptr;
  Image* m_imgIcon = nullptr;
  Text* m_txtDay = nullptr;
  Text* m_txtReward = nullptr;
};

}  // namespace pebblor

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "platform/base/Names.h"

namespace pebblor {

class BaseWindow;
class Node;

// Makes each window once, from data/ui/Win_<class name>.lua, and opens and closes it. Opening an open window or closing
// a closed one does nothing; every other change sends OpenWindowChange.
class WindowMgr : public Singleton<WindowMgr> {
 public:
  // Windows of any other group close each other.
  static constexpr int kNoGroup = 0;

  template <class T>
  void OpenWindow() {
    OpenWindow(ClassName<T>());
  }
  template <class T>
  void CloseWindow() {
    CloseWindow(ClassName<T>());
  }
  void OpenWindow(std::string_view name);
  void CloseWindow(std::string_view name);
  // In the order they were opened.
  void CloseGroupWindow(int group);

  // Makes the window, hidden, on the first call. Throws ContentError, naming it, when its template is missing or wrong;
  // so do opening and closing it.
  BaseWindow& GetWindow(std::string_view name);
  // Whether it has been made already.
  bool IsMade(std::string_view name) const { return m_allList.contains(name); }
  // The class names of the open windows, in the order they were opened.
  const std::vector<std::string>& OpenList() const { return m_openList; }
  bool IsOpen(std::string_view name) const;

  // Shows a backdrop just behind `window`. Hiding the backdrop frees it for another window.
  Node& GetMaskView(Node& window);

 private:
  static BaseWindow& MakeWindow(std::string_view name);
  Node& FreeMask();

  std::map<std::string, BaseWindow*, std::less<>> m_allList;
  std::vector<std::string> m_openList;
  std::vector<Node*> m_masks;
};

}  // namespace pebblor

/*
 * Keeps one instance of each window by class name and tracks which are open. Opening and closing
 * both go through GetWindow, which makes the window on first use. They then change m_openList
 * before telling the window itself, and announce the change last.
 */
#include "framework/windows/WindowMgr.h"

#include <algorithm>

#include "framework/LocalAssetMgr.h"
#include "framework/windows/BaseWindow.h"
#include "framework/windows/UIRootTwoD.h"
#include "framework/windows/WindowInfo.h"
#include "platform/content/Template.h"

namespace pebblor {

void WindowMgr::OpenWindow(std::string_view name) {
  BaseWindow& window = GetWindow(name);
  if (window.HasOpen()) return;
  // Comes before the name joins m_openList, so the group's walk sees just the windows that were
  // open already.
  if (window.Info().group != kNoGroup) CloseGroupWindow(window.Info().group);
  m_openList.emplace_back(name);
  window.GetNode().SetAsLastSibling();
  window.DoOpen();
  Send::SendMsg(SendType::OpenWindowChange);
}

void WindowMgr::CloseWindow(std::string_view name) {
  BaseWindow& window = GetWindow(name);
  if (!window.HasOpen()) return;
  std::erase(m_openList, window.m_className);
  window.DoClose();
  Send::SendMsg(SendType::OpenWindowChange);
}

void WindowMgr::CloseGroupWindow(int group) {
  // A copy, because closing a window erases its name from m_openList during the loop.
  const std::vector<std::string> names = m_openList;
  for (const std::string& name : names) {
    BaseWindow& window = GetWindow(name);
    if (window.Info().group == group) window.CloseWindow();
  }
}

BaseWindow& WindowMgr::GetWindow(std::string_view name) {
  if (const auto known = m_allList.find(name); known != m_allList.end()) return *known->second;
  BaseWindow& window = MakeWindow(name);
  // Recorded only after MakeWindow returns, so a failed make leaves no entry and the next call
  // tries again.
  m_allList.emplace(name, &window);
  return window;
}

bool WindowMgr::IsOpen(std::string_view name) const { return std::ranges::find(m_openList, name) != m_openList.end(); }

Node& WindowMgr::GetMaskView(Node& window) {
  Node& mask = FreeMask();
  mask.SetLayer(window.Layer());
  mask.SetParent(window.Parent(), Keep::Local);
  // From the end, so that taking it out does not shift the window's index.
  mask.SetAsLastSibling();
  mask.SetSiblingIndex(window.SiblingIndex());
  mask.SetActive(true);
  return mask;
}

BaseWindow& WindowMgr::MakeWindow(std::string_view name) {
  const Template& source = LocalAssetMgr::Load_UI(name);
  UIRootTwoD& root = UIRootTwoD::Instance();
  // Made under a canvas, so that InitCtrl sees the window at its real size.
  Node& node = source.Make(&root.CanvasOf(WindowType::Normal));
  node.SetName(fmt::format("Win_{}", name));
  node.SetActive(true);
  node.SetActive(false);

  BaseWindow* window = node.GetComponent<BaseWindow>();
  if (!window || window->m_broken) {
    // Destroyed before the throw, so that the failed window does not stay under the canvas.
    node.Destroy();
    throw ContentError(window ? fmt::format("ui/Win_{}: the window does not find what it needs", name)
                              : fmt::format("预制上没有挂对应的脚本:{}", name));
  }
  window->m_className = name;
  // The layer is known only once the window exists, hence the move from the Normal canvas.
  root.SortWindow(node, window->Info().windowType);
  return *window;
}

// An inactive mask counts as free, and a new one is made only when all are in use.
Node& WindowMgr::FreeMask() {
  const auto free = std::ranges::find(m_masks, false, &Node::ActiveSelf);
  if (free != m_masks.end()) return **free;
  Node& mask = LocalAssetMgr::Load_UITemplate("WindowMask").Make();
  mask.SetName("Mask");
  return *m_masks.emplace_back(&mask);
}

}  // namespace pebblor

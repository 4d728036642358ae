-- The dark backdrop behind a window.
return { "WindowMask",
  Rect = { anchor = { 0, 0, 1, 1 }, size = { 0, 0 } },
  Image = { color = "#101A33A0", hit = true },
  CanvasGroup = {},
  Animator = { clip = { { alpha = { { 0, 0 }, { 0.15, 1 } } } } },
}

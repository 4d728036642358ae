-- Lies behind a window's content, where a tap closes the window.
return { "WindowClose",
  Rect = { anchor = { 0, 0, 1, 1 }, size = { 0, 0 } },
  Button = { sink = 1 },
}

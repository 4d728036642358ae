local ui = require("widgets")

local Y, WIDTH, HEIGHT = 220, 620, 104

return ui.window { "MsgTipWindow", style = "overlay", WindowInfo = { windowType = "Tips" },
  ui.box { "imgBG", y = Y, w = WIDTH, h = HEIGHT, radius = 36, color = ui.white,
    Shadow = { color = ui.smoke, offset = { 0, -6 } },
    CanvasGroup = {},
    Animator = {
      start = "Show",
      clips = {
        Show = { { grow = { { 0, 0.7 }, { 0.22, 1, "OutBack" } }, alpha = { { 0, 0 }, { 0.1, 1 } } } },
        Close = { ease = "InQuad", { move = { { 0, { 0, 0 } }, { 0.5, { 0, 70 } } }, alpha = { { 0, 1 }, { 0.45, 0 } } } },
      },
      transitions = { { "Show", "Close", trigger = "Close" } },
    },
    ui.box { "Inlay", color = ui.navy, radius = 31, inset = 5 },
    ui.number { "txtTitle", font = 32, color = ui.white, left = 28, right = 28, top = 8, bottom = 8 },
  },
  ui.node { "btnClose", y = Y, w = WIDTH, h = HEIGHT, Button = { sink = 1 } },
}

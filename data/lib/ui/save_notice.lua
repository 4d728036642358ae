-- The notice that the game cannot save, for the top canvas: SaveNotice shows its Panel while saving fails. It looks
-- like the toast, and sits below the wallet, the Income pill and the countdown to an ad break, between the left and
-- right buttons of the HUD.

local ui = require("widgets")

local TOP, WIDTH, HEIGHT = 236, 460, 92

return function()
  return ui.node { "SaveNotice", top = 0, h = 0, SaveNotice = {},
    ui.box { "Panel", top = TOP, w = WIDTH, h = HEIGHT, radius = 32, color = ui.white, active = false,
      Shadow = { color = ui.smoke, offset = { 0, -6 } },
      CanvasGroup = { hit = false },
      Animator = { clip = { { grow = { { 0, 0.7 }, { 0.22, 1, "OutBack" } }, alpha = { { 0, 0 }, { 0.1, 1 } } } } },
      ui.box { "Inlay", color = ui.navy, radius = 27, inset = 5 },
      ui.label { "Text", text = "Your progress cannot be saved right now", font = 26, color = ui.white,
        left = 24, right = 24, top = 8, bottom = 8 },
    },
  }
end

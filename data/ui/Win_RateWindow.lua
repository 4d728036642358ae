local ui = require("widgets")

-- Five stars on an arc, which bounce one after another.
local stars = {}
for place = -2, 2 do
  local start = (place + 2) * 0.12
  local bounce = { { start, 1 }, { start + 0.18, 1.22 }, { start + 0.4, 1 } }
  stars[#stars + 1] = ui.icon { "Star", sprite = "star", size = 124 - 14 * math.abs(place), rot = { 0, 0, -9 * place },
    x = 112 * place, y = 104 - 9 * place * place,
    Animator = { clip = { loop = true, length = 2.2, ease = "InOutSine", { grow = bounce } } },
  }
end

return ui.window { "RateWindow", WindowInfo = { closeOnEmpty = false },
  ui.node { "Root",
    ui.dialog { title = "Enjoying Pebblor?", close = false, label = { left = 30, right = 30 }, w = 640, h = 600,
      stars,
      ui.label { text = "A rating helps us build more. Would you leave one?", font = 32, w = 540, h = 130, y = -56 },
      ui.declineButton { "btnNo", x = -144, bottom = 56 },
      ui.button { "btnYes", text = "Rate", x = 144, bottom = 56 },
    },
  },
}

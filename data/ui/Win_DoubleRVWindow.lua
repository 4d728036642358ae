local offers = require("ui.offers")
local ui = require("widgets")

local ADVERTS_PER_BONUS = 5

local function pips()
  local list = {}
  for i = 1, ADVERTS_PER_BONUS do
    list[i] = ui.icon { "Pip" .. i, sprite = "play", size = 68, color = "#FFFFFF90",
      ui.box { "Watched", color = "#DFF7D8", radius = 16, ui.icon { sprite = "UI/Icon_Check", size = 56 } },
    }
  end
  return list
end

return ui.window { "DoubleRVWindow",
  ui.node { "Root",
    ui.dialog { title = "Double income", h = 940,
      offers.stage { color = "#1FA85B", h = 280,
        ui.number { "Factor", text = "x2", font = 130, color = ui.yellow, outline = true, w = 200, x = 160,
          rot = { 0, 0, 8 } },
      },
      offers.picture { sprite = "UI/coin_pile", w = 300, h = 240, x = -90 },
      ui.node { "Double", left = offers.margin, right = offers.margin, top = 426, h = 160,
        ui.label { "txtDesc", font = 34, top = 0, h = 92 },
        ui.bar { "Outline", left = 30, right = 10, bottom = 12, h = 52, font = 30, value = "00:00",
          ui.icon { sprite = "UI/Icon_clock", size = 72, left = -28 },
        },
      },
      ui.card { "Diamond", left = offers.margin, right = offers.margin, top = 604, h = 144,
        ui.row { "content", left = 20, w = 400, h = 80, y = 8, gap = 12, align = "left", pips() },
        ui.node { "Outline", right = 16, size = 120, y = 6,
          ui.icon { sprite = "UI/diamond_15", inset = 0 },
          ui.number { font = 40, outline = true, bottom = -8 },
        },
      },
      offers.adButton { adType = "DoubleRV" },
    },
  },
}

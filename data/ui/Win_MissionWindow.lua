local offers = require("ui.offers")
local ui = require("widgets")

local ROW_HEIGHT = 184

local row = ui.card { "1", w = 628, h = ROW_HEIGHT,
  ui.node { "top",
    ui.well { color = ui.sky, size = 136, left = 18, y = 4 },
    ui.icon { "Icon_sign", size = 112, left = 30, y = 4 },
    ui.label { font = 28, align = "left", left = 172, right = 18, top = 10, h = 66 },
  },
  ui.node { "Reward_bg", left = 170, right = 202, top = 76, bottom = 20,
    ui.bar { left = 0, right = 0, top = 0, h = 36, value = "0/0" },
    offers.amount { "txtReward", sprite = "UI/coin_02", font = 30, color = ui.ink, outline = false,
      fit = 190, bottom = 2 },
  },
  ui.image { "mask", sprite = "card", color = "#DFF7D8A8" },
  ui.button { "Btn_collect", text = "GO", font = 30, w = 168, h = 84, right = 18, bottom = 24,
    ui.icon { "Image", sprite = "check", size = 48, y = 6 },
  },
}

local function bonusButton(args) return ui.with(args, { font = 30, w = 250, h = 84, right = 18 }) end

local total = ui.card { "Total", color = ui.purple, left = offers.margin, right = offers.margin, bottom = 46, h = 212,
  ui.sunburst { size = 200, left = 4, y = 4 },
  ui.icon { sprite = "Offers/Trophy", size = 150, left = 28, y = 4 },
  ui.node { "Reward_bg", left = 190, w = 160, h = 160, y = 4,
    ui.icon { sprite = "UI/diamond_13", size = 88, top = 6 },
    ui.number { "txtReward", font = 46, outline = true, wrap = false, bottom = 2 },
  },
  ui.outlined { "txtHint", text = "Complete all three", font = 30, w = 230, right = 28, top = 24, bottom = 34 },
  ui.button(bonusButton { "Btn_collect", text = "Collect", top = 14 }),
  ui.adButton(bonusButton { "Btn_ADS", text = "Double", bottom = 22 }),
}

return ui.window { "MissionWindow",
  ui.node { "Root",
    ui.dialog { title = "Missions", w = 700, h = 980,
      ui.column { "Content", top = 128, h = 3 * ROW_HEIGHT + 24, row },
      total,
    },
  },
}

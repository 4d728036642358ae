local offers = require("ui.offers")
local ui = require("widgets")

return offers.window("InterADWindow", { title = "Ad break", h = 740, close = false,
  offers.stage { color = offers.violet },
  offers.picture { sprite = "Offers/TeaBreak" },
  ui.well { left = offers.margin, right = offers.margin, top = 472, h = 96 },
  offers.amount { "Money", sprite = "UI/Icon_gold", font = 46, fit = 220, x = -100, top = 488 },
  offers.amount { "Diamond", sprite = "UI/diamond_11", font = 46, fit = 100, x = 170, top = 488 },
  ui.button { "Btn_ADS", w = 380, h = 104, bottom = 48, color = ui.shade(ui.green, 0.78),
    ui.image { "imgFill", sprite = "button", color = ui.green },
    ui.outlined { text = "Collect", font = 40, outline = ui.shade(ui.green, 0.42), left = 16, right = 16, y = 6 },
  },
})

local offers = require("ui.offers")
local ui = require("widgets")

return offers.window("ADUpWindow", { title = "Speed boost", h = 800, band = { "txtTitle" },
  offers.stage { color = "#1C7BE0", ui.icon { "Rush", sprite = "Offers/Rush", w = 540, h = 300 } },
  offers.picture { size = 250, x = 40 },
  ui.counter { "time", sprite = "UI/Icon_clock", color = ui.navy, font = 34, w = 300, h = 60, top = 420,
    icon = { w = 76, h = 76 } },
  ui.label { "txtDesc", font = 38, left = 44, right = 44, top = 496, h = 124 },
  offers.adButton {},
})

local offers = require("ui.offers")
local ui = require("widgets")

return offers.window("ADUpWindow", { title = "Speed boost", h = 800, band = { "txtTitle" },
  offers.stage { color = "#1C7BE0", ui.icon { "Rush", sprite = "Offers/Rush", w = 540, h = 300 } },
  offers.picture { size = 250, x = 40 },
  offers.duration { "time", w = 300 },
  offers.description(),
  offers.adButton {},
})

local offers = require("ui.offers")
local ui = require("widgets")

return offers.window("ADUpWindow", { title = "Speed boost", h = 800, band = { "txtTitle" },
  offers.stage { color = "#1C7BE0", ui.icon { "Rush", sprite = "Offers/Rush", w = 540, h = 300 } },
  offers.picture { size = 250, x = 40 },
  offers.duration { "time", w = 300 },
  -- The sentence has a bright green part, which needs a dark ground.
  ui.box { "Slate", color = ui.navy, radius = 28, left = offers.margin, right = offers.margin, top = 502, h = 108 },
  offers.description { color = ui.white, left = 52, right = 52, h = 100 },
  offers.adButton {},
})

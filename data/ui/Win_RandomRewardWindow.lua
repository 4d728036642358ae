local offers = require("ui.offers")
local ui = require("widgets")

return offers.window("RandomRewardWindow", { title = "Free Diamonds", h = 800,
  offers.stage { color = "#6A3FD8" },
  offers.picture { sprite = "UI/diamond_15" },
  offers.amount { sprite = "UI/diamond_11", icon = "imgIcon", top = 410 },
  ui.label { "txtDesc", font = 36, left = 44, right = 44, top = 500, h = 120 },
  offers.adButton {},
})

local offers = require("ui.offers")

return offers.window("RandomRewardWindow", { title = "Free Diamonds", h = 800,
  offers.prize { color = offers.violet, sprite = "UI/diamond_15" },
  offers.prizeAmount { sprite = "UI/diamond_11", icon = "imgIcon" },
  offers.description(),
  offers.adButton {},
})

local offers = require("ui.offers")
local ui = require("widgets")

return offers.window("MissionRewardWindow", { title = "Well done!", h = 860,
  offers.prize { color = offers.violet, sprite = "Offers/Trophy" },
  offers.prizeAmount { sprite = "UI/diamond_13" },
  ui.label { "txtDesc", text = "All missions complete", font = 36, left = 44, right = 44, top = 506, h = 90 },
  offers.adButton { text = "Double", bottom = 146 },
  ui.declineButton { "Nothanks", w = 300, h = 84, bottom = 48 },
})

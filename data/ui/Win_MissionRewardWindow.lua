local offers = require("ui.offers")
local ui = require("widgets")

return offers.window("MissionRewardWindow", { title = "Well done!", h = 860,
  offers.stage { color = "#8A4BE8" },
  offers.picture { sprite = "Offers/Trophy" },
  offers.amount { sprite = "UI/diamond_13", top = 410 },
  ui.label { "txtDesc", text = "All missions complete", font = 36, left = 44, right = 44, top = 496, h = 96 },
  offers.adButton { text = "Double", bottom = 146 },
  ui.button { "Nothanks", text = "No, thanks", color = "#9AA7C2", font = 30, w = 300, h = 84, bottom = 48 },
})

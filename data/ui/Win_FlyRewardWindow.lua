local offers = require("ui.offers")

local window = offers.window("FlyRewardWindow", { title = "", h = 800,
  offers.prize { color = "#2FA8F0" },
  offers.prizeAmount { sprite = "UI/Icon_gold" },
  offers.duration { "Duration", value = "02:00", w = 220, top = 414 },
  offers.description(),
  offers.adButton {},
})

window.QelAdRewardPanel = { txtTitle = "Root/bg/Title/Text", txtDesc = "Root/bg/txtDesc", imgIcon = "Root/bg/imgIcon",
  dataList = {
    { type = "FlyCoin", titleStr = "Air delivery", spIcon = "fly_coin", showList = { "Root/bg/txtCount" } },
    { type = "FlySpeedUp", titleStr = "Full speed", descStr = "The whole site works twice as fast",
      spIcon = "fly_speed_up", showList = { "Root/bg/Duration" } },
  },
}
return window

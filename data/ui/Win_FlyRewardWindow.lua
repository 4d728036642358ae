local offers = require("ui.offers")
local ui = require("widgets")

local window = offers.window("FlyRewardWindow", { title = "", h = 800,
  offers.stage { color = "#2FA8F0" },
  offers.picture { w = 480, h = 280 },
  offers.amount { sprite = "UI/Icon_gold", top = 410 },
  ui.counter { "Duration", sprite = "UI/Icon_clock", value = "02:00", color = ui.navy, font = 34,
    w = 220, h = 60, top = 420 },
  ui.label { "txtDesc", font = 36, left = 44, right = 44, top = 500, h = 120 },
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

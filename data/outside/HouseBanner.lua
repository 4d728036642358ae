-- The house banner: a strip along the bottom of the screen, which the game tints. HouseAds reports its height.

local ui = require("widgets")

return { "HouseBanner", Rect = {}, Canvas = { order = 1000 },
  ui.image { "Strip", bottom = 0, h = 100, hit = true, Button = { sink = 1 },
    ui.image { "Edge", top = 0, h = 5, color = ui.navy },
    ui.image { "Logo", sprite = "Loading/Logo", left = 16, y = -3, w = 203, h = 84 },
    ui.label { text = "Dig, press and build!", font = 30, wrap = false, left = 228, right = 186, y = -3 },
    ui.image { "Street", sprite = "Outside/Street", right = 12, bottom = 4, w = 167, h = 86 },
  },
}

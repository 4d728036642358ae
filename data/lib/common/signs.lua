-- The signs in the scene on which something is bought.

local ui = require("widgets")

local signs = {}

-- { name, pos, title, picture, currency, price }: a bubble with the price "Canvas/Image/Text_money" over the button
-- "Canvas/Image/Btn". `greyable` adds the button's cover "bg_gray".
function signs.purchase(spec)
  local header = spec.title and 130 or 0
  return { spec[1], pos = spec.pos,
    ui.world { w = spec.title and 330 or 200, h = 190 + header, scale = 0.0052,
      ui.bubble { "Image", inset = 0,
        spec.title and {
          ui.icon { "Picture", sprite = spec.picture, size = 104, left = 18, top = 20 },
          ui.label { "Title", text = spec.title, font = 32, left = 128, right = 16, top = 18, h = 108 },
        } or false,
        ui.icon { "Currency", sprite = spec.currency, size = 52, x = -48, top = 14 + header },
        ui.number { "Text_money", text = spec.price or "", font = 36, align = "left", wrap = false, x = 38, w = 112,
          top = 14 + header, h = 52 },
        ui.button { "Btn", text = spec.title and "Unlock" or "Build", color = ui.green, left = 18, right = 18,
          bottom = 26,
          h = 88,
          spec.greyable and ui.box { "bg_gray", color = "#8A90A0A0", radius = 22, inset = 2 } or false,
        },
      },
    },
  }
end

return signs

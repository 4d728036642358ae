-- The signs in the scene on which something is bought.

local ui = require("widgets")

local signs = {}

-- "Btn", along the bottom of a sign: text, greyable (adds the cover "bg_gray", which leaves the text readable).
function signs.button(args)
  return ui.button { "Btn", color = ui.blue, left = 16, right = 16, bottom = 22, h = 88,
    args.greyable and ui.tooDear {} or false,
    ui.outlined { text = args.text, font = 34, wrap = false, left = 14, right = 14, top = 6, bottom = 17 },
  }
end

-- { name, pos, title, picture, currency, price }: a bubble with the price "Canvas/Image/Text_money" over the button
-- "Canvas/Image/Btn". `greyable` adds the button's cover "bg_gray".
function signs.purchase(args)
  local header = args.title and 130 or 0
  return { args[1], pos = args.pos,
    ui.world { w = args.title and 330 or 200, h = 190 + header, scale = 0.0052,
      ui.bubble { "Image", inset = 0,
        args.title and {
          ui.icon { "Picture", sprite = args.picture, size = 104, left = 18, top = 20 },
          ui.label { "Title", text = args.title, font = 32, left = 128, right = 16, top = 18, h = 108 },
        } or false,
        ui.icon { "Currency", sprite = args.currency, size = 52, x = -48, top = 14 + header },
        ui.number { "Text_money", text = args.price or "", font = 36, align = "left", wrap = false, x = 38, w = 112,
          top = 14 + header, h = 52 },
        signs.button { text = args.title and "Unlock" or "Build", greyable = args.greyable },
      },
    },
  }
end

return signs

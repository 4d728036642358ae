local ui = require("widgets")

local BUTTON_HEIGHT, BUTTON_BOTTOM = 112, 50

-- The game shows one of these; two of them stand for several houses each.
local function picture(name, sprite)
  return ui.icon { name, sprite = "House/" .. sprite, w = 440, h = 380, bottom = 6, active = false }
end

local function figure(icon, caption, x)
  return ui.card { caption, w = 184, h = 132, x = x, top = 0,
    ui.label { "Caption", text = caption, font = 24, color = ui.muted, wrap = false, left = 10, right = 10, top = 12 },
    ui.icon { sprite = "UI/" .. icon, size = 56, left = 12, top = 52 },
  }
end

local function value(name, x) return ui.number { name, text = "0", font = 36, wrap = false, w = 102, h = 56, x = x + 30, top = 52 } end

-- A word over a number of diamonds, for a button of that colour.
local function captioned(text, color)
  local outline = ui.shade(color, 0.42)
  return {
    ui.label { "Caption", text = text, font = 28, outline = outline, wrap = false, left = 14, right = 14, top = 8 },
    ui.icon { sprite = "UI/diamond_11", size = 44, x = -26, bottom = 21 },
    ui.number { text = "0", font = 34, outline = outline, wrap = false, align = "left", w = 80, x = 44, bottom = 19 },
  }
end

return ui.window { "OrderWindow",
  ui.node { "Root",
    ui.dialog { title = "Order", w = 660, h = 976,
      ui.node { "Content", left = 36, right = 36, top = ui.bandHeight + 24, h = 400,
        ui.image { "bg", sprite = "House/Backdrop",
          picture("Road", "Road"), picture("P", "Road"),
          picture("House01", "house_0001"), picture("House02", "house_0002"), picture("House03", "house_0006"),
          picture("House10", "house_0010"), picture("House11", "house_0011"), picture("House12", "house_0012"),
          ui.icon { "people", sprite = "House/Builder", w = 132, h = 176, left = 6, bottom = 0 },
        },
        ui.node { "1", bottom = -264, h = 48,
          ui.label { text = "Finish orders in time to earn diamonds", font = 26, color = ui.muted, h = 64 },
        },
      },
      ui.node { "Order_info", left = 36, right = 36, top = 546, h = 188,
        figure("Icon_brick", "Bricks", -202), value("Text_brick", -202),
        figure("Icon_clock", "Time", 0), value("Text_time", 0),
        figure("diamond_11", "Reward", 202),
        ui.node { "Orderdetails", ui.node { "reward", value("Text", 202) } },
        ui.bar { "slider", trough = ui.sand, bottom = 18, h = 26 },
      },
      ui.node { "Accept",
        ui.row { "Text_refresh", left = 36, right = 36, bottom = 172, h = 52,
          ui.label { "Caption", text = "New order in", font = 28, color = ui.muted, fit = 440 },
          ui.number { text = "02:00", font = 30, w = 90, wrap = false },
        },
        ui.button { "Btn_Refresh", color = ui.blue, left = 36, w = 260, h = BUTTON_HEIGHT, bottom = BUTTON_BOTTOM,
          captioned("Refresh", ui.blue) },
        ui.button { "Btn_Accept", text = "Accept", font = 40, right = 36, w = 310, h = BUTTON_HEIGHT, bottom = BUTTON_BOTTOM },
      },
      ui.node { "DoOrder",
        ui.button { "Btn_Reward", w = 360, h = BUTTON_HEIGHT, bottom = BUTTON_BOTTOM, captioned("Collect", ui.green) },
        ui.row { left = 36, right = 36, h = BUTTON_HEIGHT, bottom = BUTTON_BOTTOM, gap = 18,
          ui.button { "Btn_Refresh", text = "Give up", color = ui.red, font = 32, w = 220, h = BUTTON_HEIGHT },
          ui.adButton { "Btn_ads", value = "", font = 32, w = 350, h = BUTTON_HEIGHT },
        },
      },
    },
  },
}

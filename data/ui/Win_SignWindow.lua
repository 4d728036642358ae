local offers = require("ui.offers")
local ui = require("widgets")

local DAYS_IN_GRID = 6
local TILE = { 186, 224 }

-- The game colours the tile, and chooses the reward's picture.
local function day(args, iconSize, decor)
  local node = ui.with(args, { color = ui.purple })
  table.insert(node, {
    decor or false,
    ui.image { "Glow", sprite = "glow", color = ui.white, size = iconSize * 1.5, y = -10 },
    ui.box { "top", color = "#14264A60", left = 10, right = 10, top = 10, h = 44, radius = 14,
      ui.label { font = 28, color = ui.white, wrap = false, left = 8, right = 8 },
    },
    ui.icon { "Icon_cash", size = iconSize, y = -12 },
    ui.number { font = 36, outline = true, wrap = false, left = 10, right = 10, bottom = 12 },
    ui.image { "mask", sprite = "card", color = "#14264A90" },
    ui.icon { "Icon_sign", sprite = "UI/Icon_Check", size = 96, y = -8 },
  })
  return ui.card(node)
end

local week = {}
for i = 1, DAYS_IN_GRID do week[i] = day({ "Day" .. i }, 128) end

local finale = ui.node { "Rays", inset = 8, bottom = 14, RectMask = {},
  ui.sunburst { size = 640, y = -14, color = "#FFFFFF60" },
  offers.spark { x = -170, y = -10, size = 48 },
  offers.spark { x = 180, y = -30, size = 40, phase = 0.5 },
}

return offers.window("SignWindow", { title = "Daily reward", w = 660, h = 1030,
  ui.node { "Content", left = offers.margin, right = offers.margin, top = 130, h = 716,
    ui.grid { "Day01_6", top = 0, h = 2 * TILE[2] + 14, cell = TILE, columns = 3, gap = 14, week },
    day({ "Day7", bottom = 0, h = 240 }, 170, finale),
  },
  offers.plainOrDouble("Btn_Sign", 50),
})

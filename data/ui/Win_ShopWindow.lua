local ui = require("widgets")
local wallet = require("ui.wallet")

local TOP_HEIGHT = 120
local HEADING_HEIGHT = 108
local BANNER_ROOM = 150
local CHEST = { 338, 420 }
local WARP = { 220, 350 }
local GAP = 16
local TAG = "#FFFFFFD0"

local function amount(name, sprite, place)
  return ui.node(ui.with({ name, h = 44, bottom = 126,
    ui.pill { "Image", color = TAG, inset = 0,
      ui.number { text = "0", font = 28, wrap = false, left = 40, right = 10, y = 1 },
    },
    ui.icon { sprite = sprite, size = 52, left = -8 },
  }, place))
end

local function goods(name, size, color, picture, children, caption)
  return ui.node { name, size = size,
    ui.card { "BG", color = color,
      ui.node { "bg", left = 10, right = 10, top = 58, h = picture,
        ui.image { "Glow", sprite = "glow", color = "#FFFFFF", w = size[1], h = picture },
        ui.icon { "icon (1)", sprite = "UI/chest_free", size = picture },
        caption or false,
      },
      children,
    },
  }
end

local function chest(name, color, isFree)
  local button = { "btnBuy", w = CHEST[1] - 40, h = 92, bottom = 24, value = "0" }
  return goods(name, CHEST, color, 190, {
    ui.node { "txt_bg", top = 12, h = 52, ui.outlined { "txtCount", font = 32, wrap = false, left = 14, right = 14 } },
    amount("card", "UI/cardIcon", { left = 28, w = 112 }),
    amount("cash", "UI/Icon_gold", { right = 22, w = 158 }),
    isFree and ui.adButton(ui.with(button, { font = 32, sprite = "UI/ads06", ADBtnProxy = {} }))
      or ui.priceButton(ui.with(button, { font = 38, sprite = "UI/diamond_11" })),
    ui.button { "btnOpen", text = "Open", font = 38, w = button.w, h = button.h, bottom = button.bottom,
      ui.badge { "Image", value = "1", font = 28, w = 60, h = 48, right = -10, top = -10, label = "txtMul" },
    },
    ui.plate { "TimeLock", color = "#8C99B3", hit = true, w = button.w, h = button.h, bottom = button.bottom,
      ui.icon { sprite = "UI/Icon_clock", size = 54, left = 30, y = 6 },
      ui.number { "txtTime", font = 36, outline = true, wrap = false, left = 90, right = 24, y = 6 },
    },
  })
end

local function timeWarp()
  return goods("item", WARP, "#FFD86B", 136, {
    ui.counter { "txt_bg", sprite = "UI/Icon_gold", color = TAG, left = 28, right = 18, h = 44, bottom = 114,
      font = 28, icon = { size = 52 }, label = { "txtCount", color = ui.ink, left = 40, right = 10 } },
    ui.priceButton { "btnBuy", sprite = "UI/diamond_11", w = WARP[1] - 32, h = 88, bottom = 20 },
  }, ui.outlined { "txtMul", font = 34, wrap = false, top = -48 })
end

local function group(name, title, color, cell, rows, items)
  return ui.node { name, w = 2 * CHEST[1] + GAP, h = HEADING_HEIGHT + rows * (cell[2] + GAP),
    ui.ribbon { "title", text = title, color = color, top = 8, w = 520, h = 96, font = 40 },
    ui.grid { "plane", top = HEADING_HEIGHT, bottom = 0, cell = cell, gap = { GAP, GAP }, items },
  }
end

local function awning()
  local stripes = {}
  for i = 1, 14 do
    stripes[i] = ui.box { "Stripe", color = i % 2 == 0 and ui.white or ui.red, radius = 36, w = 75, h = 100,
      x = (i - 7.5) * 75, bottom = -40, Shadow = { color = "#14264A30", offset = { 0, -7 } } }
  end
  return stripes
end

return ui.window { "ShopWindow", style = "page",
  ui.image { "Root", color = ui.sand, hit = true,
    ui.scroll { top = TOP_HEIGHT + 24, bottom = 0,
      ui.column { "groups", top = 0, fit = true, gap = 0, padding = { 0, 24, 0, BANNER_ROOM },
        group("Chest", "Chests", ui.purple, CHEST, 2, {
          chest("Free", "#9BE86B", true), chest("Rare", "#6CCBFF"),
          chest("Epic", "#D3A2FF"), chest("Legendary", "#FFC061"),
        }),
        group("TimeWarp", "Time warps", ui.blue, WARP, 1, { timeWarp() }),
      },
    },
    ui.node { "Top", top = 0, h = TOP_HEIGHT,
      awning(),
      ui.image { "Band", color = "#1E96FF", hit = true, Shadow = { color = "#0B62C4", offset = { 0, -7 } } },
      wallet { left = 40 },
      ui.close { top = 22 },
    },
  },
}

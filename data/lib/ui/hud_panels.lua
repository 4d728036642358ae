-- The pieces of the HUD that have classes of their own.

local anim = require("anim")
local offers = require("ui.offers")
local ui = require("widgets")

local panels = {}

local STRIP_WIDTH = 150
local TILE = 96

-- The boost strip -----------------------------------------------------------------------------------------------------

local function star()
  return ui.node { "Star", w = TILE, h = TILE, offers.spark { size = 32, left = -10, top = -10 } }
end

-- An orange tile with a play mark, on which the [icon] "Icon" stands in a pale window. Its dark edge sets it
-- off from the sand.
local function advert(name, icon, ...)
  return ui.node { name, w = TILE, h = TILE + 8, Button = { reach = 6 },
    ui.box { "Edge", color = ui.navy, radius = 28, inset = -3 },
    ui.plate { "Plate", color = ui.orange },
    ui.box { "Inlay", color = ui.sky, radius = 16, left = 9, right = 9, top = 9, bottom = 30 },
    ui.icon(ui.with(icon, { size = 66, top = 8 })),
    { ... },
    ui.icon { "Ad", sprite = "play", w = 44, h = 36, left = -5, bottom = 0 },
    star(),
  }
end

-- The game colours the tag "bg" of the multiplier, and empties the bar as the offer runs out.
local function offer(name, color)
  return advert(name, { Animator = { clip = anim.shake(6, 0.7, 2.5) } },
    ui.bar { left = 38, right = 8, bottom = 12, h = 14, color = ui.white, trough = ui.shade(ui.orange, 0.55),
      fill = { inset = 2 } },
    ui.pill { "Rim", color = ui.navy, w = 54, h = 38, right = -26, top = -8 },
    ui.pill { "bg", color = color, w = 48, h = 32, right = -23, top = -5 },
    ui.number { "txtMul", text = "x4", font = 26, outline = true, wrap = false, w = 54, right = -26, top = -8 })
end

local function timer(name, sprite)
  return ui.node { name, w = TILE, h = 96,
    ui.pill { "bg", size = 80, top = 0, color = ui.white, Shadow = { color = ui.smoke, offset = { 0, -3 } } },
    ui.image { "Rays", sprite = "sunburst", color = ui.yellow, size = 84, top = -2,
      RotateProxy = { speed = { 0, 0, -90 } } },
    ui.icon { sprite = sprite, size = 60, top = 4 },
    ui.pill { "Time", h = 34, bottom = 0, color = ui.navy,
      ui.number { text = "00:00", font = 24, color = "#9CFF57", wrap = false, inset = 0 },
    },
  }
end

-- Its class slides it from x = 0 out to the left, and holds the countdown at -75 from the countdown's anchor.
function panels.adUp()
  local rows = {}
  for _, kind in ipairs({ { "ExcavatorUp", "#22C58B" }, { "TruckUp", ui.yellow }, { "ForkliftUp", ui.deepBlue } }) do
    table.insert(rows, { offer(kind[1], kind[2]), timer(kind[1] .. "Time") })
  end
  return ui.column { "AD_Up", left = 0, top = 58, w = STRIP_WIDTH, h = 700, pivot = { 0, 1 },
    gap = 16, align = "topLeft", loose = true,
    advert("Aircraft", { sprite = "UI/Icon_helicopter", Animator = { clip = anim.bob(4, 0.9) } }),
    ui.column { "Content", w = TILE, fit = true, gap = 16, rows, timer("TotalUpTime", "UI/Icon_bolt") },
    ui.bar { "InterAD", color = ui.orange, text = "Ad break", w = 220, h = 44, loose = true,
      Rect = { anchor = { 2.8, 1 }, pos = { -75, -28 } },
      ui.icon { sprite = "play", size = 56, left = -30 },
    },
  }
end

-- The flying bonus ----------------------------------------------------------------------------------------------------

-- It hovers within the narrowest screen, and waits beyond the edge of the widest.
function panels.flyReward()
  local sway = { loop = true, ease = "InOutSine",
    { turn = { { 0, { 0, 0, -6 } }, { 1.2, { 0, 0, 6 } }, { 2.4, { 0, 0, -6 } } },
      move = { { 0, 0 }, { 0.6, { 0, 8, 0 } }, { 1.2, 0 }, { 1.8, { 0, 8, 0 } }, { 2.4, 0 } } },
  }
  return ui.node { "FlyReward", size = 0,
    FlyRewardProxy = { spawnPos = { 4.6, 0, 100 }, posList = { { 0.8, 2.4, 100 }, { 0, 0, 100 }, { 1, -1.5, 100 } } },
    ui.image { "Button", sprite = "glow", color = "#FFF3A6", w = 170, h = 210, Button = {},
      ui.node { "fly", Animator = { clip = sway },
        ui.icon { "Fly01", sprite = "UI/Icon_helicopter", size = 140 },
        ui.icon { "Bonus_1", sprite = "Offers/Balloon", w = 140, h = 200, star() },
      },
    },
  }
end

-- The mission card ----------------------------------------------------------------------------------------------------

-- The child "panel" of a MissionTipPanel's node: takes a placement and the [tail] of a bubble.
function panels.missionTip(args)
  local node = ui.with(args, { "panel", w = 340, h = 100, Button = { sink = 0.97 } })
  table.insert(node, {
    ui.node { "doing",
      ui.label { "txtTitle", font = 24, align = "left", left = 76, right = 8, top = 4, h = 56,
        ui.icon { "Image", size = 60, left = -67, top = 12 },
      },
      ui.bar { "slider", left = 74, right = 12, bottom = 13, h = 28, value = "0/0", label = { h = 34 } },
    },
    ui.plate { "complete", color = ui.green, inset = 0, Animator = { clip = anim.pulse(1.03, 0.8) },
      ui.outlined { "Caption", text = "Collect", font = 26, outline = ui.shade(ui.green, 0.42), wrap = false,
        left = 88, right = 16, top = 5 },
      offers.amount { "txtReward", sprite = "UI/coin_02", font = 30, outline = ui.shade(ui.green, 0.42), fit = 180,
        x = 36, y = -10 },
      ui.icon { sprite = "Offers/Trophy", size = 68, left = 14, y = 5, Animator = { clip = anim.shake(10, 0.6, 0.8) } },
    },
  })
  return ui.bubble(node)
end

return panels

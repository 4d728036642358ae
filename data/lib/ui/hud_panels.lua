-- The pieces of the HUD that have classes of their own.

local anim = require("anim")
local offers = require("ui.offers")
local ui = require("widgets")

local panels = {}

local STRIP_WIDTH = 150
local TILE = 112

-- The boost strip -----------------------------------------------------------------------------------------------------

local function star()
  return ui.node { "Star", w = TILE, h = TILE,
    offers.spark { size = 36, left = -10, top = -8 },
    offers.spark { size = 24, right = -6, y = -8, phase = 0.5 },
  }
end

local function adMark()
  return ui.icon { "Ad", sprite = "UI/Icon_ad", size = 42, right = -16, bottom = 12, rot = { 0, 0, -10 } }
end

local function offer(name, color)
  return ui.node { name, w = TILE, h = TILE + 14, Button = { reach = 4 },
    ui.plate { color = color, top = 0, h = TILE },
    ui.icon { size = 92, top = 6, Animator = { clip = anim.shake(6, 0.7, 2.5) } },
    ui.bar { left = 4, right = 4, bottom = 0, h = 24, color = ui.yellow },
    adMark(),
    ui.number { "txtMul", text = "x4", font = 36, outline = true, wrap = false, w = 72, right = -26, top = -14 },
    star(),
  }
end

local function timer(name, sprite)
  return ui.node { name, w = TILE, h = 96,
    ui.pill { "bg", size = 84, top = 0, color = "#FFFFFFD0" },
    ui.image { "Rays", sprite = "sunburst", color = ui.yellow, size = 100, top = -8,
      RotateProxy = { speed = { 0, 0, -90 } } },
    ui.icon { sprite = sprite, size = 68, top = 2 },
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
  return ui.column { "AD_Up", left = 0, top = 62, w = STRIP_WIDTH, h = 700, pivot = { 0, 1 },
    gap = 16, align = "topLeft", loose = true,
    ui.iconButton { "Aircraft", sprite = "UI/Icon_helicopter", color = "#5CD0FF", w = TILE, h = TILE,
      icon = { Animator = { clip = anim.bob(6, 0.9) } },
      adMark(),
      star(),
    },
    ui.column { "Content", w = TILE, fit = true, gap = 16, rows, timer("TotalUpTime", "UI/Icon_bolt") },
    ui.bar { "InterAD", color = ui.orange, text = "Ad break", w = 220, h = 44, loose = true,
      Rect = { anchor = { 2.8, 1 }, pos = { -75, -28 } },
      ui.icon { sprite = "UI/Icon_ad", size = 56, left = -30 },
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
function panels.missionTip(spec)
  local node = ui.with(spec, { "panel", w = 380, h = 124, Button = { sink = 0.97 } })
  table.insert(node, {
    ui.node { "doing",
      ui.label { "txtTitle", font = 24, align = "left", left = 108, right = 14, top = 8, h = 62,
        ui.icon { "Image", size = 84, left = -94, top = 8 },
      },
      ui.bar { "slider", left = 106, right = 16, bottom = 20, h = 32, value = "0/0" },
    },
    ui.plate { "complete", color = ui.green, inset = 5, bottom = 10, Animator = { clip = anim.pulse(1.03, 0.8) },
      ui.outlined { "Caption", text = "Collect", font = 30, wrap = false, left = 108, right = 16, top = 3 },
      offers.amount { "txtReward", sprite = "UI/coin_02", font = 34, fit = 190, x = 46, y = -13 },
      ui.icon { sprite = "Offers/Trophy", size = 84, left = 14, y = 5, Animator = { clip = anim.shake(10, 0.6, 0.8) } },
    },
  })
  return ui.bubble(node)
end

return panels

local s = require("solids")
local c = require("palette")
local anim = require("anim")
local fx = require("effects")
local plan = require("plan")
local signs = require("common.signs")
local town = require("town.sites")
local ui = require("widgets")

-- A forklift stops this far short of its point, and the game gives the order's panel this scale.
local STAND_OFF, PANEL_SCALE = 0.5, 0.2

-- On the street behind the house.
local function points(name, xs)
  return { name, s.times(#xs, function(index) return { "Point", pos = { xs[index], 0, town.BEHIND - STAND_OFF } } end) }
end

local function orderButton(name, text, color)
  return ui.button { name, text = text, color = color, font = 32, w = 320, h = 88, y = -44 }
end

-- It floats as high as the closest view allows. Its buttons cover the clock, which has stopped by then.
local orderPanel = { "Bld_UI", scale = PANEL_SCALE,
  ui.world { scale = 0.0052 / PANEL_SCALE, w = 300, h = 120,
    ui.node { "Slider", w = 320, h = 124, y = 272, Animator = { clip = anim.pulse(1.06, 0.9) },
      ui.bubble {},
      ui.bar { "progress", slider = true, left = 66, right = 16, top = 14, h = 44,
        ui.number { "txtProgress", text = "0%", font = 28, outline = true, wrap = false, inset = 2 },
        ui.outlined { "Text_Finished", text = "Finished", font = 28, wrap = false, left = 12, right = 12,
          active = false },
      },
      ui.icon { "Brick", sprite = "UI/Icon_brick", size = 52, left = 10, top = 10 },
      ui.bar { "timeProgress", slider = true, color = ui.orange, left = 66, right = 104, top = 74, h = 24 },
      ui.node { "Time", left = 10, right = 14, top = 66, h = 40,
        ui.icon { sprite = "UI/Icon_clock", size = 40, left = 6 },
        ui.number { text = "00:00", font = 28, wrap = false, align = "right", w = 86, right = 0 },
      },
      ui.node { "DoOrder", orderButton("Btn_Finish", "Collect", ui.green),
        orderButton("Btn_Notime", "Time is up", ui.red) },
    },
  },
}

local unlockPanel = { "Unlock",
  ui.world { w = 280, h = 200,
    ui.bubble { "Image", w = 280, h = 196, y = 116, Animator = { clip = anim.bob(8, 1.6) },
      ui.icon { "Lock", sprite = "UI/Icon_lock", size = 76, top = -52 },
      ui.icon { "Gold", sprite = "UI/Icon_gold", size = 52, left = 48, top = 24 },
      ui.number { "Text_money", text = "0", font = 40, wrap = false, align = "left", left = 110, right = 16, top = 22 },
      signs.button { text = "Unlock", greyable = true },
    },
  },
}

local x, z = plan.town.x, plan.town.z

return { "Building_1",
  Collider = { size = { x[2] - x[1], 0.02, z[2] - z[1] }, center = { 0, 0, (z[1] + z[2]) / 2 } },
  town.ground(),
  { "Town", town.sites() },
  points("points", { -0.55, -0.15, 0.25, 0.65, 1.05 }),
  -- The camera sees past a tall house on its left.
  points("points2", { -0.75, -0.35, 0.05, 0.45, 0.85 }),
  { "UI", orderPanel, unlockPanel },
  { "Effect_Smoke",
    Particles = fx.dust { auto = false, duration = 2, rate = 45, color = { "#F3E6D0E0", "#D9C7ACE0" },
      size = { 0.22, 0.36 },
      life = { 0.7, 1.1 }, speed = { 0.5, 1.1 }, area = { 0.65, 0.1, 0.5 } },
    { "Chips", pos = { 0, 0.4, 0 }, Particles = fx.confetti { auto = false, burst = 0, rate = 16, duration = 1.8,
      color = { c.brick, c.wood, c.stone }, speed = { 1.2, 2.2 }, life = { 0.5, 0.8 }, gravity = 5,
      area = { 0.5, 0, 0.35 } } },
  },
}

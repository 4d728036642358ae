-- The pickup: a gem that turns above a ripple of light, under its worth.

local s = require("solids")
local c = require("palette")
local anim = require("anim")
local fx = require("effects")
local ui = require("widgets")

local GEM, FACETS = "#22B8FF", 8

return { "Diamond", tag = "RandomReward", Collider = { size = { 0.8, 1.3, 0.8 }, center = { 0, 0.65, 0 } },
  { "Ripple", pos = { 0, 0.02, 0 }, Particles = fx.ring { burst = 0, rate = 1.2, life = 1.5, size = 0.3, grow = 3.5 } },
  { "Sparkle", pos = { 0, 0.4, 0 }, Particles = fx.sparkle {} },
  { "Gem", pos = { 0, 0.12, 0 }, Animator = { clip = anim.bob(0.08, 1.6) }, RotateProxy = { speed = { 0, 70, 0 } },
    Mesh = s.times(FACETS, function(facet)
      local shade = facet % 2 * 0.3
      local function ring(profile, color)
        return s.lathe { profile, c.light(color, shade), arc = 360 / FACETS, segments = 1, flat = true, glow = 0.4,
          rot = { 0, 360 * facet / FACETS, 0 } }
      end
      return { ring({ { 0, 0 }, { 0.26, 0.38 } }, "#1B7CF0"), ring({ { 0.26, 0.38 }, { 0.15, 0.48 } }, GEM),
        ring({ { 0.15, 0.48 }, { 0, 0.48 } }, "#BDF3FF") }
    end),
  },
  { "Btn", pos = { 0, 1.25, 0 },
    ui.world { w = 120, h = 70, scale = 0.005,
      ui.bubble { "Image", w = 116, h = 66,
        ui.icon { sprite = "UI/diamond_11", size = 40, left = 12, y = 4 },
        ui.number { "Text", text = "5", font = 34, wrap = false, left = 52, right = 10, y = 4 },
      },
    },
  },
}

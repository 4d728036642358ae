-- The ornaments that can be bought for the crag. The game shows them at five times their size.

local s = require("solids")
local c = require("palette")
local gems = require("common.gems")
local signs = require("common.signs")
local layout = require("mine.layout")

local CRAG = layout.crag
local ORNAMENTS = { { 10.45, CRAG.top, -7.35 }, { 15.4, CRAG.top, -7.35 } }

local ornaments = {}

local function jeweller(color)
  return {
    s.block { 0.86, 0.5, 0.66, c.cream, drop = "bottom" },
    s.block { 0.96, 0.26, 0.76, color, taper = 0.45, pos = { 0, 0.5, 0 } },
    s.pane { 0.42, 0.22, c.glass, glow = 0.5, pos = { 0.14, 0.22, -0.333 } },
    s.pane { 0.17, 0.33, color, pos = { -0.25, 0.165, -0.333 } },
    s.pane { 0.34, 0.22, c.glass, glow = 0.5, yaw = 90, pos = { -0.433, 0.24, 0 } },
    s.times(6, function(stripe)
      return s.box { 0.14, 0.025, 0.22, stripe % 2 == 0 and c.white or color, rot = { -25, 0, 0 },
        pos = { (stripe - 3.5) * 0.14, 0.4, -0.42 } }
    end),
    s.torus { 0.15, 0.035, c.gold, axis = "z", glow = 0.3, pos = { 0, 0.92, 0 } },
    gems.cut { 0.12, gems.color(2), pos = { 0, 1.06, 0 } },
  }
end

local function monument(color)
  return {
    s.cylinder { 0.5, 0.12, c.white, bevel = 0.03, segments = 12, drop = "bottom" },
    s.disc { 0.42, c.water, glow = 0.4, pos = { 0, 0.122, 0 } },
    s.lathe { { { 0.2, 0.1 }, { 0.1, 0.24 }, { 0.1, 0.42 }, { 0.22, 0.54 }, { 0, 0.54 } }, c.gold, segments = 8 },
    s.around(4, gems.cluster { 0.26, color, pos = { 0.22, 0.1, 0.22 } }),
    gems.cut { 0.38, color, pos = { 0, 0.5, 0 } },
  }
end

function ornaments.models(variant)
  local color = ({ c.pink, c.teal, c.orange })[variant]
  return s.times(2, function(index)
    return { ("Miningbox%02d_%d"):format(variant, index), active = false, pos = ORNAMENTS[index],
      Mesh = { { scale = 0.2, (index == 1 and jeweller or monument)(color) } } }
  end)
end

function ornaments.sign(index)
  local at = ORNAMENTS[index]
  return signs.purchase { "Unlock0" .. index, pos = { at[1], at[2] + 0.85, at[3] }, currency = "UI/diamond_11",
    greyable = true }
end

return ornaments

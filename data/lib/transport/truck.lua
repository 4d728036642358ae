-- The sand truck. `truck.model(variant, true)` is the tutorial's, which is seen close up.

local s = require("solids")
local c = require("palette")
local v = require("common.vehicles")
local fx = require("effects")
local plan = require("plan")
local markers = require("common.markers")
local looks = require("transport.looks")
local parts = require("transport.parts")

-- Trucks drive both ways along one line, so each model keeps this far to the right of its node.
local truck = { KEEP_RIGHT = 0.13 }

local BOX_SIZE = plan.truckStop.boxSize
local BOX_Y, BOX_Z = plan.truckStop.box[2], -0.085
local WHEEL = 0.056
-- Where the game puts the sand of a full box, and the scale that it gives it.
local FULL_POS, FULL_SCALE = { 0, 0.015, 0.027 }, { 0.01, 0.01, 0.012 }

-- The cargo box with its sand, as a node; `pos` is the middle of its floor.
function truck.box(name, variant, pos, size)
  local look = looks[variant]
  size = size or BOX_SIZE
  return { name, pos = { pos[1], pos[2], pos[3] - FULL_POS[3] },
    Mesh = { s.at(0, 0, FULL_POS[3], parts.cargoBox(size, look.box)) },
    { "Plane014", pos = FULL_POS, scale = FULL_SCALE,
      Mesh = { { scale = { 1 / FULL_SCALE[1], 1 / FULL_SCALE[2], 1 / FULL_SCALE[3] },
        parts.cargoSand(size, look.sand) } } },
  }
end

local function body(color)
  return {
    s.box { 0.15, 0.05, 0.44, c.steel, pos = { 0, 0.06, 0 }, drop = "bottom" },
    s.box { 0.225, 0.016, 0.29, c.steel, pos = { 0, BOX_Y - 0.016, BOX_Z }, drop = "bottom" },
    s.block { 0.225, 0.09, 0.16, color, paint = true, foot = 0.12, pos = { 0, 0.085, 0.148 }, drop = "bottom" },
    v.cab { 0.205, 0.105, 0.125, color, paint = true, pos = { 0, 0.172, 0.137 } },
    s.box { 0.24, 0.035, 0.03, c.chrome, pos = { 0, 0.055, 0.222 }, drop = "bottom" },
    s.pane { 0.09, 0.05, c.steel, yaw = 180, pos = { 0, 0.127, 0.2295 } },
    v.lights { 0.036, 0.15, pos = { 0, 0.125, 0.227 } },
    s.mirror(s.pane { 0.035, 0.018, c.red, glow = 1, pos = { 0.085, 0.121, -0.231 } }),
    v.beacon { 0.017, pos = { 0, 0.276, 0.13 } },
  }
end

local function closeUpDetails()
  return {
    s.row(3, { 0, 0.015, 0 }, s.box { 0.084, 0.006, 0.004, c.chrome, pos = { 0, 0.124, 0.231 } }),
    s.mirror(
      s.box { 0.024, 0.038, 0.01, c.steel, pos = { 0.127, 0.195, 0.19 } },
      s.box { 0.004, 0.007, 0.025, c.chrome, pos = { 0.114, 0.148, 0.115 } },
      s.box { 0.05, 0.06, 0.006, c.tyre, pos = { 0.095, 0.05, -0.205 } },
      s.cylinder { 0.026, 0.085, c.chrome, axis = "z", segments = 8, pos = { 0.088, 0.075, 0.012 } },
      s.box { 0.025, 0.012, 0.012, c.lamp, glow = 1, pos = { 0.06, 0.274, 0.185 } }),
    s.cylinder { 0.011, 0.2, c.chrome, segments = 6, pos = { -0.118, 0.12, 0.072 } },
  }
end

local function axle(name, z, width)
  return { name, pos = { 0, WHEEL, z },
    Mesh = { v.axle { WHEEL, width, 0.245 - width, bar = true, paint = true } },
    RotateProxy = { speed = { 620, 0, 0 } },
    ResearchChangeProxy = { materials = { "Material/TruckWheelResearch" } },
  }
end

function truck.model(variant, closeUp)
  local look = looks[variant]
  local side = truck.KEEP_RIGHT
  return { "Truck_" .. variant .. (closeUp and "_high" or ""),
    Collider = { size = { 0.45, 0.45, 0.6 }, center = { side, 0.2, 0 } },
    { "Model", pos = { side, 0, 0 },
      Mesh = { body(look.truck), closeUp and closeUpDetails() or false },
      ResearchChangeProxy = { materials = { "Material/TruckBodyResearch" } },
      truck.box("car03_Sand", variant, { 0, BOX_Y, BOX_Z }),
      axle("Wheel_12A_F.L", 0.14, 0.045),
      axle("Wheel_12A_R.R", -0.13, 0.065),
      { "Dust", pos = { 0, 0.03, -0.22 }, Particles = fx.dust { rate = 0, perUnit = 7, size = { 0.05, 0.08 },
        color = c.alpha(c.light(look.sand, 0.5), 0.45) } },
    },
    markers.trails { pos = { side, 0.1, -0.2 }, apart = 0.18 },
    { "Trails02", pos = { side, 0.08, -0.24 }, active = false,
      Particles = fx.trail { color = { c.gold, c.orange }, size = 0.08, life = 0.3 } },
    markers.spawnFx { pos = { side, 0, 0 } },
  }
end

return truck

-- The auto area: a gantry that mills a bunker of sand, tips it into a hopper and belts it to the machine.

local s = require("solids")
local c = require("palette")
local v = require("common.vehicles")
local fx = require("effects")
local belts = require("common.belts")
local props = require("common.props")
local markers = require("common.markers")
local plan = require("plan")
local signs = require("common.signs")

local PIT = { x = 6.35, z = -4.95, length = 2.45, width = 0.86, layers = 4, layerHeight = 0.1 }
local STATION_X, HOPPER_X = 5.98, 5.0
local RAIL = 0.66 -- from the middle of the pit
local DECK = 0.82
local CENTER = { 6.9, 0, -4.4 }

local looks = {
  { frame = c.yellow, trim = c.blue, slab = c.concrete },
  { frame = c.orange, trim = c.teal, slab = "#E4E9EE" },
  { frame = c.teal, trim = c.red, slab = "#EBD9C3" },
}

-- The ground --------------------------------------------------------------------------------------------------------

local function slab(look)
  local x, z = plan.autoArea.x, plan.autoArea.z
  local outline = s.rounded(s.rect(x[1], z[1], x[2], z[2]), 0.25, true)
  return {
    s.extrude { outline, 0.04, look.slab, pos = { 0, -0.04, 0 }, drop = "bottom" },
    s.ribbon { outline, 0.07, c.light(look.slab, 0.6), height = 0.025, closed = true },
    s.at(7.3, 0.003, -3.95, s.row(14, { 0.24, 0, 0 }, s.patch { 0.12, 0.06, c.yellow })),
  }
end

local function bunker()
  local middle, height = PIT.x + PIT.length / 2, 0.2
  local wall = s.block { PIT.length + 0.16, height, 0.07, c.stone, drop = "bottom",
    pos = { 0, 0, PIT.width / 2 + 0.035 } }
  return s.at(middle, 0, PIT.z,
    s.patch { PIT.length, PIT.width, c.mix(c.sand, c.soil, 0.55), pos = { 0, 0.004, 0 } },
    s.mirrorZ(wall, s.at(0, 0, PIT.width / 2 + 0.085, s.row(6, { 0.46, 0, 0 },
      s.box { 0.06, height + 0.02, 0.04, c.dark(c.stone), drop = "bottom" }))),
    s.mirror(s.block { 0.07, height, PIT.width, c.stone, drop = "bottom", pos = { PIT.length / 2 + 0.04, 0, 0 } }))
end

-- The top one first. Each is a mesh lying along its z, under a node at its low-x end, which the game scales along x.
local function sandLayers()
  return { "SandLayer", s.times(PIT.layers, function(index)
    local color = c.mix(c.sand, c.soil, (index - 1) * 0.13)
    local y = (PIT.layers - index + 0.5) * PIT.layerHeight
    return { "Layer" .. index, pos = { PIT.x, y, PIT.z },
      { "Sand", pos = { PIT.length / 2, 0, 0 }, rot = { 0, 90, 0 }, Mesh = {
        s.box { PIT.width - 0.04 * (PIT.layers - index), PIT.layerHeight, PIT.length, color, center = true,
          bevel = 0.03,
          taper = { 0.94, 0.99 } },
        s.times(30, function(speck)
          return s.disc { s.random(0.015, 0.06), speck % 3 == 0 and c.light(color, 0.4) or c.mix(color, c.soil, 0.2),
            segments = 6, pos = { s.random(-0.27, 0.27), PIT.layerHeight / 2 + speck * 0.0001 + 0.001,
              s.random(-1.1, 1.1) } }
        end),
      } },
    }
  end) }
end

local function silo(x, z, height, look)
  return s.at(x, 0, z,
    s.around(4, s.box { 0.05, 0.4, 0.05, c.steel, pos = { 0.17, 0, 0.17 }, drop = { "top", "bottom" } }),
    s.lathe { { { 0.06, 0.16 }, { 0.3, 0.4 }, { 0.3, height }, { 0.08, height + 0.17 }, { 0, height + 0.17 } }, c.white,
      segments = 12 },
    s.cylinder { 0.308, 0.13, look.trim, segments = 12, pos = { 0, height - 0.24, 0 }, drop = { "top", "bottom" } },
    s.cylinder { 0.08, 0.05, look.frame, segments = 8, pos = { 0, height + 0.16, 0 }, drop = "bottom" })
end

local function controlRoom(look)
  return s.at(6.25, 0, -3.1,
    s.block { 0.9, 0.44, 0.58, c.cream, drop = "bottom" },
    s.block { 0.98, 0.07, 0.66, look.trim, pos = { 0, 0.44, 0 }, drop = "bottom" },
    s.at(0.13, 0.27, -0.293, s.row(2, { 0.27, 0, 0 }, s.pane { 0.22, 0.16, c.glass, glow = 0.4 })),
    s.pane { 0.17, 0.32, look.trim, pos = { -0.27, 0.16, -0.293 } },
    s.pane { 0.3, 0.16, c.glass, glow = 0.4, yaw = 90, pos = { -0.453, 0.27, 0 } },
    s.block { 0.24, 0.1, 0.2, c.chrome, pos = { 0.22, 0.51, 0.05 }, drop = "bottom" },
    s.cylinder { 0.012, 0.34, c.steel, segments = 4, pos = { -0.3, 0.51, 0.15 } },
    s.sphere { 0.03, c.red, glow = 0.8, segments = 6, pos = { -0.3, 0.86, 0.15 } })
end

-- The rig: +z is the way along the pit -------------------------------------------------------------------------------

local function rails(color)
  return s.at(7.1, 0, PIT.z, s.mirrorZ(s.at(0, 0, RAIL,
    s.row(13, { 0.28, 0, 0 }, s.box { 0.09, 0.015, 0.17, c.stone, drop = "bottom" }),
    s.box { 3.6, 0.04, 0.05, c.steel, drop = "bottom" },
    s.mirror(s.block { 0.07, 0.12, 0.14, color, pos = { 1.82, 0, 0 }, drop = "bottom" }))))
end

local function gantry(look)
  return {
    s.mirror(s.at(RAIL, 0, 0,
      s.block { 0.12, 0.09, 0.86, c.steel, pos = { 0, 0.07, -0.2 } },
      s.at(0, 0.09, -0.2, s.row(2, { 0, 0, 0.62 }, v.wheel { 0.055, 0.135, hub = look.frame })),
      s.beam { { 0, 0.14, 0.14 }, { -0.1, DECK, 0.08 }, 0.08, look.frame, bevel = 0.015 },
      s.beam { { 0, 0.14, -0.54 }, { -0.1, DECK, -0.48 }, 0.08, look.frame, bevel = 0.015 },
      s.beam { { -0.01, 0.2, 0.12 }, { -0.09, DECK - 0.06, -0.47 }, 0.035, c.dark(look.frame) },
      s.block { 0.11, 0.09, 0.82, look.frame, pos = { -0.1, DECK - 0.04, -0.22 } })),
    s.at(0, DECK - 0.03, -0.22, s.row(3, { 0, 0, 0.35 }, s.block { 1.1, 0.06, 0.1, c.dark(look.frame, 0.12) })),
    s.block { 0.3, 0.14, 0.3, look.trim, pos = { 0.43, DECK + 0.05, 0.02 } },
    v.cab { 0.26, 0.2, 0.26, look.trim, roof = c.white, pos = { 0.43, DECK + 0.19, 0.02 } },
    v.beacon { 0.028, pos = { 0.43, DECK + 0.39, 0.02 } },
    v.lights { 0.06, 0.9, pos = { 0, DECK, 0.2 } },
  }
end

local function engine(look)
  return s.at(-0.45, DECK + 0.05, -0.2,
    s.block { 0.26, 0.24, 0.56, look.trim },
    s.at(0, 0.24, 0.1, s.row(4, { 0, 0, 0.06 }, s.box { 0.18, 0.015, 0.03, c.steel, drop = "bottom" })),
    s.at(0, 0.2, -0.17, s.row(2, { 0.1, 0, 0 }, s.cylinder { 0.035, 0.3, c.chrome, segments = 7, drop = "bottom" })))
end

-- Its origin is lowered to the top of the sand.
local function drill(look)
  local tooth = s.box { 0.05, 0.06, 0.05, c.white, taper = { 0.4, 0.4 }, drop = "bottom" }
  local teeth = s.times(18, function(index)
    return { pos = { (index - 9.5) * 0.038, 0, 0 }, rot = { index * 100, 0, 0 }, s.at(0, 0.09, 0, tooth) }
  end)
  return { "Dummy002", pos = { 0, 0.56, 0 },
    Mesh = {
      s.mirror(s.block { 0.04, 0.24, 0.14, look.trim, pos = { 0.39, -0.02, 0 } },
        s.cylinder { 0.028, 0.6, c.chrome, segments = 6, pos = { 0.19, 0.22, 0 } }),
      s.block { 0.82, 0.05, 0.14, look.trim, pos = { 0, 0.19, 0 } },
      s.block { 0.5, 0.05, 0.09, look.frame, pos = { 0, 0.8, 0 } },
    },
    { "Dummy003", pos = { 0, 0.04, 0 }, RotateProxy = { speed = { -420, 0, 0 }, enabled = false },
      Mesh = { s.cylinder { 0.1, 0.72, c.steel, axis = "x" }, teeth } },
    { "SmokeDarkSoft", active = false,
      Particles = fx.dust { rate = 22, area = { 0.35, 0, 0.08 }, size = { 0.12, 0.2 }, speed = { 0.3, 0.6 } } },
  }
end

-- An open bin standing on y = 0, with a floor.
local function bin(width, height, depth, color)
  local wall = 0.035
  return {
    s.box { width, wall, depth, c.dark(color, 0.45) },
    s.mirror(s.box { wall, height, depth, color, pos = { (width - wall) / 2, 0, 0 } }),
    s.mirrorZ(s.box { width, height, wall, color, pos = { 0, 0, (depth - wall) / 2 } }),
    s.ribbon { s.rect(-width / 2, -depth / 2, width / 2, depth / 2), 0.05, c.light(color, 0.35), height = 0.03,
      closed = true,
      pos = { 0, height - 0.015, 0 } },
  }
end

local function filling(name, width, height, depth, pos)
  return { name, pos = pos,
    BoxSandProxy = { minPos = pos, maxPos = pos, minScale = { 0.6, 0, 0.6 } },
    Mesh = {
      s.box { width, height, depth, c.sand, drop = "bottom" },
      s.heap { 0.5, 0.13, c.sand, segments = 8, scale = { width, 1, depth }, pos = { 0, height, 0 } },
    },
  }
end

local function rig(look)
  local function pour(level)
    return { "Smoke_Sand_Lv" .. level, pos = { 0, DECK + 0.12, -0.92 },
      Particles = fx.pour { auto = false, rate = 50 * level, size = { 0.07, 0.11 }, area = { 0.14, 0.02, 0.03 } } }
  end
  return { "Dummy001", pos = { STATION_X, 0, PIT.z }, rot = { 0, 90, 0 }, Mesh = gantry(look),
    { "Lv2", active = false, Mesh = { engine(look) },
      { "Exhaust", pos = { -0.45, DECK + 0.58, -0.37 }, Particles = fx.smoke { size = { 0.07, 0.1 } } } },
    drill(look),
    { "Dummy005", pos = { 0, DECK + 0.14, 0.1 }, RotateProxy = { speed = { 500, 0, 0 }, enabled = false },
      Mesh = { s.cylinder { 0.07, 0.2, c.steel, axis = "x", segments = 8 },
        s.mirror(s.cylinder { 0.11, 0.03, c.red, axis = "x", segments = 6, pos = { 0.11, 0, 0 } }) } },
    -- The box, hinged at its back edge.
    { "Dummy006", pos = { 0, DECK + 0.06, -0.64 }, Mesh = { s.at(0, 0, 0.24, bin(0.5, 0.22, 0.46, c.red)) },
      filling("Sand_Lv1", 0.43, 0.17, 0.39, { 0, 0.03, 0.24 }),
      filling("Sand_Lv2", 0.43, 0.21, 0.39, { 0, 0.03, 0.24 }),
    },
    pour(1), pour(2),
    markers.bar { pos = { 0, DECK + 0.75, -0.3 } },
  }
end

-- From the hopper to the machine -------------------------------------------------------------------------------------

local intake = plan.sandIntake
local ROUTE = { { HOPPER_X, 0.13, PIT.z }, { HOPPER_X, 0.3, intake[3] },
  { intake[1] + 0.18, intake[2] + 0.13, intake[3] } }

local function hopper(look)
  return { "Dummy008", pos = { HOPPER_X, 0, PIT.z },
    Mesh = {
      s.around(4, s.box { 0.05, 0.44, 0.05, c.steel, pos = { 0.27, 0, 0.27 }, drop = "bottom" }),
      s.box { 0.24, 0.17, 0.24, c.dark(look.frame, 0.12), taper = 2.5, pos = { 0, 0.26, 0 } },
      s.at(0, 0.42, 0, bin(0.62, 0.2, 0.62, look.frame)),
    },
    filling("Dummy009", 0.55, 0.15, 0.55, { 0, 0.45, 0 }),
  }
end

local function belt(name, from, to, look)
  local width, pace = 0.24, 0.24
  return { belts.surface(name, { from, to }, width, pace),
    { name .. "_frame", Mesh = belts.frame(from, to, width, look.trim) } }
end

local function conveyor(look)
  local corner = ROUTE[2]
  return { "R", Mesh = { s.cylinder { 0.22, corner[2] + 0.004, look.trim, bevel = 0.02,
    pos = { corner[1], 0, corner[3] } },
      s.disc { 0.17, c.steel, pos = { corner[1], corner[2] + 0.035, corner[3] } } },
    belt("M1_r016", ROUTE[1], corner, look),
    belt("M1_r017", corner, ROUTE[3], look),
    { "Smoke_Sand", pos = ROUTE[3], Particles = fx.pour { auto = false, direction = { -1, -0.3, 0 }, life = 0.22 } },
  }
end

-- The area ------------------------------------------------------------------------------------------------------------

-- The rig still in its crates.
local function lockedSite(look)
  return { "Sand_boxLock",
    Mesh = {
      s.at(5.2, 0, -4.9, props.crate(0.4), s.at(0.02, 0.4, 0.02, props.crate(0.25))),
      s.turned(5.65, -5.05, 15, props.crate(0.3)), s.at(8.4, 0, -3.1, props.crate(0.4)),
      s.turned(5.3, -3.3, 90, props.tubes(look.trim)), s.at(5.6, 0, -4.2, props.barrels(c.red)),
      s.at(6.2, 0, -3.2, s.row(2, { 0.8, 0, 0 }, s.box { 0.08, 0.05, 0.55, c.wood }),
        s.at(0, 0.05, 0, s.row(3, { 0, 0, 0.15 }, s.block { 1.3, 0.1, 0.11, look.frame })),
        s.at(0, 0.15, 0, s.row(2, { 0, 0, 0.15 }, s.block { 1.2, 0.1, 0.11, look.frame }))),
      s.at(7.5, 0.17, -3.05, s.cylinder { 0.11, 0.2, c.steel, axis = "x" },
        s.mirror(s.cylinder { 0.17, 0.03, look.trim, axis = "x", pos = { 0.11, 0, 0 } })),
      s.at(6.8, 0, -5.75, s.row(3, { 1.2, 0, 0 }, s.at(-0.3, 0, 0, props.barrier()), s.at(0.3, 0, 0, props.cone()))),
      s.turned(4.75, -3.5, 90, s.row(2, { 1, 0, 0 }, props.barrier())),
    },
    { "Box", signs.purchase { "Unlock", pos = { 6.9, 1.3, -4.4 }, title = "Automatic sand rig",
      picture = "UI/Icon_sand",
      currency = "UI/Icon_gold" } },
  }
end

return function(variant)
  local look = looks[variant]
  return { "AutoArea_" .. variant,
    Collider = { size = { 4.3, 0.8, 3.3 }, center = { 6.85, 0.4, -4.25 } },
    Mesh = { slab(look), bunker() },
    { "Center", tag = "AutoArea", pos = CENTER },
    sandLayers(),
    { "Path", Spline = { points = ROUTE, radius = 0.12 }, { "Follower" } },
    lockedSite(look),
    { "Sand_box", active = false,
      Mesh = { controlRoom(look), s.at(4.75, 0, -5.75, props.cone()), s.at(5.5, 0, -2.7, props.cone()) },
      { "Dummy007",
        { "Lv1", Mesh = { rails(c.red), silo(7.4, -3.05, 0.8, look), s.at(8.3, 0, -3.1, props.sandHeap(0.42)) } },
        { "Lv2", active = false, Mesh = { rails(c.gold),
          silo(7.2, -3.05, 1, look), silo(7.87, -3.05, 1.25, look), silo(8.54, -3.05, 1, look),
          s.pipe { { { 7.2, 1.2, -3.05 }, { 7.2, 1.32, -3.05 }, { 7.87, 1.55, -3.05 }, { 8.54, 1.32, -3.05 },
            { 8.54, 1.2, -3.05 } },
            0.035, c.chrome } } },
        rig(look),
      },
      hopper(look),
      conveyor(look),
      { "Sand_content" },
      markers.arrow { pos = { 6.1, 0.75, -3.1 } },
    },
  }
end

-- The mining factory: gem lines that come out of a crag, and the yard where loaders fill the trucks.

local s = require("solids")
local c = require("palette")
local fx = require("effects")
local anim = require("anim")
local gems = require("common.gems")
local markers = require("common.markers")
local plan = require("plan")
local signs = require("common.signs")
local ui = require("widgets")

local ROCK, GRAVEL, DARK = "#9C93B8", "#E2D3C0", "#241F3A"
local CRAG = { face = -8.15, top = 0.8 }
local LINES_X, BOX_Z = { 11.25, 12.35, 13.45, 14.55 }, -10.45
local ROAD = { west = 10.1, east = 15.7, south = -14.7, stop = -14, hidden = -7.5 }
local PARKING = { x = 14.75, z = { -12.25, -12.8, -13.35, -13.9 } }
local ORNAMENTS = { { 10.45, CRAG.top, -7.35 }, { 15.4, CRAG.top, -7.35 } }
local BELT_Y = 0.22
-- One for each step of the mining speed.
local STEP_COLORS = { c.yellow, c.green, c.blue, c.purple, c.red }

-- The site ------------------------------------------------------------------------------------------------------------

local function boulder(x, y, z, radius)
  return s.sphere { radius, c.mix(ROCK, c.white, s.random(0, 0.25)), segments = 6, rough = radius * 0.16, flat = true,
    seed = math.random(99), scale = { 1, 0.8, 1 }, pos = { x, y + radius * 0.25, z } }
end

-- An opening in a face that looks towards -z, between timbers.
local function portal(width, height)
  return {
    s.pane { width, height, DARK, glow = 1, pos = { 0, height / 2, -0.035 } },
    s.mirror(s.box { 0.08, height, 0.2, c.wood, pos = { width / 2 + 0.02, 0, -0.04 }, drop = "bottom" }),
    s.block { width + 0.24, 0.09, 0.24, c.wood, pos = { 0, height, -0.04 } },
    s.sphere { 0.035, c.lamp, glow = 1, segments = 6, pos = { 0, height + 0.04, -0.18 } },
  }
end

local function crag()
  local x, z = plan.miningPlot.x, plan.miningPlot.z
  local outline = s.rounded(s.rect(x[1], CRAG.face, x[2], z[2]), 0.2, true, 1)
  return {
    s.extrude { outline, CRAG.top, c.dark(ROCK, 0.1), to = c.light(ROCK, 0.3), bevel = 0.06, drop = "bottom" },
    s.times(12, function(index) return boulder(x[1] + index * 0.55 - 0.2, 0.45, z[2] + s.random(-0.1, 0.15), s.random(0.45, 0.7)) end),
    s.times(4, function(index) return boulder(x[1] + 0.05, 0, CRAG.face + index * 0.4, s.random(0.28, 0.45)) end),
    s.times(5, function(index)
      local between = LINES_X[1] + (index - 1.5) * 1.1
      return { boulder(between, 0, CRAG.face - 0.02, 0.2), boulder(between + 0.1, CRAG.top - 0.1, CRAG.face + 0.08, 0.16),
        gems.cluster { 0.36, gems.color(index), pos = { between, 0.15, CRAG.face - 0.1 }, yaw = index * 70 } }
    end),
    s.times(6, function(index)
      return gems.cluster { s.random(0.5, 0.8), gems.color(index + 1), yaw = index * 50,
        pos = { x[1] + index * 1.05 - 0.4, 0.95, z[2] - 0.15 } }
    end),
    s.at(ROAD.west, 0, CRAG.face, portal(0.56, 0.56)), s.at(ROAD.east, 0, CRAG.face, portal(0.56, 0.56)),
    s.times(#LINES_X, function(index) return s.at(LINES_X[index], 0, CRAG.face, portal(0.4, 0.52)) end),
  }
end

local function ground()
  local x, z = plan.miningPlot.x, plan.miningPlot.z
  local outline = s.rounded(s.rect(x[1], z[1], x[2], CRAG.face + 0.5), 0.5, true)
  return {
    s.extrude { outline, 0.04, GRAVEL, pos = { 0, -0.04, 0 }, drop = "bottom" },
    s.ribbon { outline, 0.09, c.light(GRAVEL, 0.6), height = 0.03, closed = true },
    s.times(26, function()
      return s.disc { s.random(0.06, 0.22), c.mix(GRAVEL, c.soil, 0.14), segments = 7,
        pos = { s.random(10.8, 15), 0.001, s.random(-14, -8.6) } }
    end),
  }
end

local function oreCart(color)
  return {
    s.at(0, 0.05, 0, s.row(2, { 0, 0, 0.18 }, s.cylinder { 0.045, 0.24, c.tyre, axis = "x", segments = 7 })),
    s.block { 0.2, 0.16, 0.3, c.brick, taper = 1.3, pos = { 0, 0.07, 0 } },
    s.heap { 0.12, 0.08, ROCK, segments = 6, flat = true, scale = { 1, 1, 1.45 }, pos = { 0, 0.23, 0 } },
    gems.cluster { 0.18, color, pos = { 0, 0.25, 0 } },
  }
end

-- What stands where a gem line has yet to be built: a track out of the crag, with a cart and spoil.
local function diggings(index)
  local length = 1.5 + index % 2 * 0.5
  return s.at(LINES_X[index], 0, CRAG.face - length / 2,
    s.row(math.floor(length / 0.2), { 0, 0, 0.2 }, s.box { 0.32, 0.02, 0.07, c.wood, drop = "bottom" }),
    s.mirror(s.box { 0.025, 0.04, length, c.steel, pos = { 0.1, 0, 0 }, drop = "bottom" }),
    s.at(0, 0.03, 0.35 - index % 3 * 0.35, oreCart(gems.color(index))),
    s.at(0, 0, -length / 2 - 0.25, boulder(0, 0, 0, 0.24), boulder(0.26, 0, -0.1, 0.13),
      gems.cluster { 0.45, gems.color(index + 1), pos = { -0.14, 0, -0.16 }, yaw = index * 60 }))
end

-- Painted in the middle of the yard.
local function emblem()
  local white = c.light(GRAVEL, 0.6)
  return s.at(12.55, 0.003, -12.75,
    s.ribbon { s.circle(0.85, 24), 0.07, white, closed = true },
    s.polygon { { { 0, -0.55 }, { 0.55, 0.1 }, { -0.55, 0.1 } }, c.mix(GRAVEL, c.purple, 0.45) },
    s.polygon { { { -0.55, 0.15 }, { 0.55, 0.15 }, { 0.3, 0.42 }, { -0.3, 0.42 } }, c.mix(white, c.purple, 0.3) })
end

local function barrels(x, z)
  return s.at(x, 0, z, s.times(3, function(index)
    return s.cylinder { 0.075, 0.2, index == 2 and c.yellow or c.blue, bevel = 0.015, segments = 7, drop = "bottom",
      pos = { index % 2 * 0.1, 0, index * 0.15 } }
  end))
end

local function lamp(x, z)
  return s.at(x, 0, z, s.cylinder { 0.03, 0.8, c.steel, topRadius = 0.018, segments = 5, drop = "bottom" },
    s.block { 0.14, 0.04, 0.14, c.steel, pos = { 0, 0.88, 0 } }, s.box { 0.09, 0.09, 0.09, c.lamp, glow = 1, pos = { 0, 0.79, 0 } })
end

local function road()
  local path = s.rounded({ { ROAD.west, ROAD.hidden }, { ROAD.west, ROAD.south }, { ROAD.east, ROAD.south },
    { ROAD.east, ROAD.hidden } }, 0.55)
  return {
    s.at(0, 0.004, 0, s.ribbon { path, 0.62, c.road }),
    s.at(0, 0.008, 0, s.along(path, 0.4, s.patch { 0.035, 0.18, c.cream })),
    s.at(10.56, 0.006, -12.5, s.row(4, { 0, 0, 1 }, s.row(5, { 0, 0, 0.13 }, s.patch { 0.16, 0.065, c.yellow }))),
    emblem(), barrels(15.1, -11.7), barrels(15.1, -9.4),
    lamp(9.68, -10.5), lamp(9.68, -13.5), lamp(16.12, -10.5), lamp(16.12, -13.5),
  }
end

local function lockedSite()
  local function boards(width)
    return { s.beam { { -width, 0.08, -0.16 }, { width, 0.44, -0.16 }, 0.05, c.light(c.wood) },
      s.beam { { width, 0.08, -0.18 }, { -width, 0.44, -0.18 }, 0.05, c.wood } }
  end
  return { "Lock",
    Mesh = {
      s.at(ROAD.west, 0, CRAG.face, boards(0.3)), s.at(ROAD.east, 0, CRAG.face, boards(0.3)),
      s.times(#LINES_X, diggings),
      s.times(12, function(index)
        local x, z = index % 2 == 0 and s.random(9.9, 10.6) or s.random(15.3, 15.9), -8.6 - index * 0.5
        return { boulder(x, 0, z, s.random(0.16, 0.32)),
          gems.cluster { s.random(0.3, 0.6), gems.color(index), pos = { x - 0.15, 0, z - 0.2 }, yaw = index * 80 } }
      end),
      s.times(#LINES_X, function(index) return s.at(LINES_X[index], 0, CRAG.face, boards(0.22)) end),
    },
    { "Glitter", pos = { 12.9, 0.4, -9.6 }, Particles = fx.sparkle { area = { 2.6, 0.3, 1.3 }, rate = 8 } },
    -- The sign's canvas is a child of the site itself.
    s.with(signs.purchase { "Sign", title = "Gem mine", picture = "UI/diamond_11", currency = "UI/diamond_11", price = "1000" }[2],
      { pos = { 12.9, 0.9, -11.6 } }),
  }
end

-- The works on the crag, one for each level -------------------------------------------------------------------------

local function auger(step)
  local radius = 0.1 + 0.018 * step
  return { "Step" .. step, active = step == 1, RotateProxy = { speed = { 0, 120 * step, 0 } },
    Mesh = {
      s.cylinder { 0.045, 0.85, c.chrome, segments = 6 },
      s.times(4, function(turn)
        return s.cylinder { radius, 0.025, STEP_COLORS[step], segments = 8, pos = { 0, 0.02 + turn * 0.13, 0 }, rot = { 16, turn * 90, 0 } }
      end),
    },
  }
end

local function sheave(step)
  local radius = 0.14 + 0.02 * step
  return { "Step" .. step, active = step == 1, RotateProxy = { speed = { 0, 0, 70 * step } },
    Mesh = {
      s.torus { radius, 0.03, STEP_COLORS[step], axis = "z", segments = 12, sides = 4 },
      s.times(3, function(spoke) return s.box { 0.025, 2 * radius, 0.025, c.white, center = true, rot = { 0, 0, spoke * 60 } } end),
    },
  }
end

local function headframe(height)
  return {
    s.cylinder { 0.3, 0.05, c.steel, segments = 10, drop = "bottom" }, s.disc { 0.24, DARK, pos = { 0, 0.052, 0 } },
    s.around(4, s.beam { { 0.34, 0, 0.34 }, { 0.15, height, 0.15 }, 0.06, c.red },
      s.beam { { 0.25, height * 0.5, 0.25 }, { -0.25, height * 0.5, 0.25 }, 0.035, c.white },
      s.beam { { 0.25, height * 0.5, 0.25 }, { -0.16, height * 0.95, 0.16 }, 0.03, c.white }),
    s.block { 0.48, 0.07, 0.48, c.steel, pos = { 0, height, 0 } },
    s.mirrorZ(s.box { 0.16, 0.28, 0.03, c.red, taper = { 0.3, 1 }, pos = { 0, height + 0.06, 0.06 } }),
  }
end

local function hall(x, width, storeys, roof)
  local height = 0.14 + 0.26 * storeys
  return s.at(x, 0, 0,
    s.block { width, height, 0.72, c.cream, drop = "bottom" },
    s.gable { width + 0.1, 0.24, 0.84, roof, axis = "x", bevel = 0.02, pos = { 0, height, 0 } },
    s.times(storeys, function(storey)
      local y = storey * 0.26 - 0.02
      return { s.at(0, y, -0.363, s.row(math.floor(width / 0.26), { 0.25, 0, 0 }, s.pane { 0.15, 0.15, c.glass, glow = 0.5 })),
        s.pane { 0.3, 0.15, c.glass, glow = 0.5, yaw = 90, pos = { -width / 2 - 0.003, y, 0 } } }
    end))
end

local function works(level)
  local height = 0.8 + 0.17 * level
  local chimney = { 1.45, 0.75 + 0.15 * level, 0.42 }
  return { "Lv" .. level, active = level == 1,
    Mesh = s.times(#LINES_X, function(index) return index > level and diggings(index) end),
    { "Works", pos = { 12.8, CRAG.top, -7.45 },
      Mesh = {
        headframe(height),
        hall(1.05, 0.9 + (level > 2 and 0.25 or 0), level > 2 and 2 or 1, c.purple),
        level > 1 and hall(-1.05, 0.95, level > 3 and 2 or 1, c.blue),
        level > 3 and s.at(-1.05, 0.88, 0, gems.cut { 0.22, gems.color(2) }),
        s.cylinder { 0.1, chimney[2], c.brick, topRadius = 0.075, segments = 8, pos = { chimney[1], 0, chimney[3] } },
      },
      { "Drill", s.times(#STEP_COLORS, auger) },
      { "Mech", pos = { 0, height + 0.32, 0 }, s.times(#STEP_COLORS, sheave) },
      { "Smoke", pos = chimney, Particles = fx.smoke() },
    },
  }
end

-- A gem line, from its box at the origin back to the crag ---------------------------------------------------------------

local function belt(name, from, to)
  return { name, Mesh = { s.ribbon { { { 0, BELT_Y, from }, { 0, BELT_Y, to } }, 0.24 }, material = "Material/conveyor" },
    { "conveyor", s.times(#STEP_COLORS, function(step)
      return { "Step" .. step, active = step == 1, pos = { 0, 0, (from + to) / 2 }, Mesh = {
        s.mirror(s.box { 0.04, 0.09, from - to, STEP_COLORS[step], pos = { 0.14, BELT_Y - 0.06, 0 } }),
        s.row(2, { 0, 0, (from - to) * 0.6 }, s.box { 0.26, BELT_Y - 0.02, 0.05, c.steel, drop = { "top", "bottom" } }),
      } }
    end) },
  }
end

-- Ore goes in at the back and gems come out.
local function cutter(step)
  local color, height = STEP_COLORS[step], 0.44 + 0.035 * step
  return { "factory_lv" .. step, active = step == 1,
    Mesh = {
      s.block { 0.6, 0.1, 0.6, c.steel, drop = "bottom" },
      s.block { 0.52, height - 0.1, 0.52, color, pos = { 0, 0.1, 0 }, drop = "bottom" },
      s.pane { 0.26, 0.19, DARK, glow = 1, pos = { 0, BELT_Y + 0.09, -0.263 } },
      s.cylinder { 0.11, 0.03, c.white, axis = "x", pos = { -0.265, 0.3, 0 } },
      s.cylinder { 0.08, 0.04, gems.color(2), glow = 0.8, axis = "x", pos = { -0.265, 0.3, 0 } },
      s.at(0, height - 0.05, -0.262, s.row(step, { 0.07, 0, 0 }, s.box { 0.04, 0.025, 0.02, c.lamp, glow = 1 })),
      s.cylinder { 0.17, 0.05, c.white, bevel = 0.015, pos = { 0, height, 0 }, drop = "bottom" },
      step > 2 and s.mirror(s.cylinder { 0.04, 0.2, c.chrome, segments = 6, pos = { 0.19, height, 0.19 }, drop = "bottom" }),
    },
    { "Sample", pos = { 0, height + 0.06, 0 }, RotateProxy = { speed = { 0, 60 * step, 0 } },
      Mesh = { gems.cut { 0.08 + 0.014 * step, gems.color(step) } } },
  }
end

local function line(index)
  local mouth = CRAG.face - BOX_Z
  local middle = (mouth + 0.1) / 2
  local stops = { { 0, BELT_Y, mouth - 0.05 }, { 0, BELT_Y, 0.25 }, { 0, 0.12, 0.08 } }
  return { "Station" .. index, active = index == 1, pos = { LINES_X[index], 0, BOX_Z },
    Mesh = {
      s.box { 0.5, 0.04, 0.42, c.soil, drop = "bottom" },
      s.ribbon { s.rect(-0.24, -0.2, 0.24, 0.2), 0.04, c.wood, height = 0.14, closed = true },
    },
    { "miningbox", Mesh = { material = "Material/Miningbox01", s.extrude {
      s.rounded(s.rect(-0.44, -0.4, 0.44, mouth - 0.2), 0.15, true, 2), 0.012, paint = true, drop = "bottom" } } },
    belt("Conveyor", mouth, middle + 0.25),
    belt("Conveyor (1)", middle - 0.25, 0.22),
    { "factory", pos = { 0, 0, middle }, s.times(#STEP_COLORS, cutter) },
    { "gemBox", pos = { 0, 0.04, 0 }, Animator = anim.onTrigger("Add", anim.pop(1.2, 0.3)), gems.stack({ 3, 2, 2 }, 0.075) },
    { "path", s.times(#stops, function(stop) return { "Point" .. stop, pos = stops[stop] } end) },
    ui.number(ui.world { "Text (TMP)", pos = { -0.2, 0.06, -0.36 }, w = 110, h = 44, text = "0", font = 32, outline = true }),
  }
end

local function parkingSpot(index)
  return { "Point" .. index, pos = { PARKING.x, 0, PARKING.z[index] },
    Mesh = { s.ribbon { { { -0.6, 0.25 }, { 0.42, 0.25 }, { 0.42, -0.25 }, { -0.6, -0.25 } }, 0.03, c.white, pos = { 0, 0.006, 0 } } } }
end

-- Ornaments. The game shows them at five times their size. --------------------------------------------------------------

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

local function ornaments(variant)
  local color = ({ c.pink, c.teal, c.orange })[variant]
  return s.times(2, function(index)
    return { ("Miningbox%02d_%d"):format(variant, index), active = false, pos = ORNAMENTS[index],
      Mesh = { { scale = 0.2, (index == 1 and jeweller or monument)(color) } } }
  end)
end

local function ornamentSign(index)
  local at = ORNAMENTS[index]
  return signs.purchase { "Unlock0" .. index, pos = { at[1], at[2] + 0.85, at[3] }, currency = "UI/diamond_11", greyable = true }
end

return { "MiningFactory_1",
  Collider = { size = { 6.6, 0.8, 8.4 }, center = { 12.9, 0.4, -10.8 } },
  Mesh = { ground(), crag() },
  { "Center", tag = "MiningFactory", pos = { 12.7, 0, -10.2 } },
  { "TransportSpline", Spline = { points = { { ROAD.west, 0, ROAD.hidden }, { ROAD.west, 0, ROAD.stop } } }, { "Follower" } },
  { "LeaveSpline", { "Follower" }, Spline = { radius = 0.5, points = { { ROAD.west, 0, ROAD.stop }, { ROAD.west, 0, ROAD.south },
    { ROAD.east, 0, ROAD.south }, { ROAD.east, 0, ROAD.hidden } } } },
  lockedSite(),
  { "Area", active = false, Mesh = { road() },
    { "MiningFactory",
      { "Model", s.times(#LINES_X, works) },
      { "Stations", s.times(#LINES_X, line) },
      { "CarPoints", s.times(#PARKING.z, parkingSpot) },
      { "Miningbox", s.times(3, ornaments) },
    },
    s.times(2, ornamentSign),
    markers.unlock { "ExcavatorUnlockUI", sprite = "UI/Icon_excavator" },
    markers.arrow { pos = { 12.9, 1, -9.4 } },
  },
}

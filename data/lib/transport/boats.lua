-- The harbour's dredgers with their lanes, and its sand ships.

local s = require("solids")
local c = require("palette")
local plants = require("common.plants")
local v = require("common.vehicles")
local fx = require("effects")
local anim = require("anim")
local plan = require("plan")
local markers = require("common.markers")
local looks = require("transport.looks")
local parts = require("transport.parts")

-- Ships pass each other on one line, so each hull keeps this far to the right of its node.
local boats = { KEEP_RIGHT = 0.22 }

local look = looks[2]
local WATER = parts.WATER
-- It comes up wet.
local WET_SAND = c.mix(look.sand, c.soil, 0.3)
local grains = parts.grains(WET_SAND)

local LANE_X = { 3.9, 1, 6.8, -1.9, 9.7 }
local LANE_START, LANE_END = 0.7, 3.1
-- A ship is loaded 2.5 from a dredger's node. The hull lies part of the way there, which keeps its boom short.
local HULL_X = -1.2
local POUR_X = -2.5 - boats.KEEP_RIGHT

local function wake(changes) return fx.wake(s.with({ life = { 1.1, 1.6 } }, changes)) end

-- The cargo box of a sand ship, as a node; `pos` is the middle of its floor. The game moves the sand in it by whole
-- units, along a z that points up.
function boats.box(name, pos)
  local SCALE, FULL_POS, FULL_SCALE = 0.01, { 0, -2.545, 0.255 }, { 1, 1, 1.19 }
  local size = plan.shipStop.boxSize
  local ahead = -FULL_POS[2] * SCALE
  return { name, pos = { pos[1], pos[2], pos[3] - ahead }, rot = { -90, 0, 0 }, scale = SCALE,
    Mesh = { parts.upright(SCALE, s.at(0, 0, ahead, parts.cargoBox(size, look.box))) },
    { "Plane018", pos = FULL_POS, scale = FULL_SCALE,
      Mesh = { parts.upright(SCALE, parts.cargoSand(size, look.sand)) } },
  }
end

function boats.sandShip()
  local side, deck = boats.KEEP_RIGHT, plan.shipStop.box[2]
  return { "ShipTruck_2",
    Collider = { size = { 0.55, 0.5, 1 }, center = { side, 0.1, 0 } },
    { "Ship03_1", pos = { side, 0, 0 }, Animator = { clip = anim.bob(0.01, 2.2) },
      ResearchChangeProxy = { materials = { "Material/TruckBodyResearch" } },
      Mesh = {
        parts.hull { width = 0.42, length = 0.94, bow = 0.24, deck = deck, color = look.truck },
        s.box { 0.25, 0.08, 0.18, c.white, pos = { 0, deck, -0.335 }, drop = "bottom" },
        v.cab { 0.22, 0.115, 0.14, c.white, paint = true, pos = { 0, deck + 0.08, -0.32 } },
        s.at(0, deck + 0.19, -0.34, parts.funnel(0.028, 0.08, look.truck)),
        s.mirror(s.row(2, { 0, 0, 0.3 }, s.at(0.21, -0.035, -0.03, parts.fender(0.035)))),
        s.box { 0.014, 0.2, 0.014, c.white, pos = { 0, deck, 0.35 }, drop = "bottom" },
        s.extrude { { { 0, 0 }, { 0, 0.06 }, { -0.1, 0.03 } }, 0.006, c.yellow, axis = "x",
          pos = { 0, deck + 0.14, 0.35 } },
      },
      boats.box("Box1386", { 0, deck, 0 }),
      parts.exhaust({ 0, deck + 0.28, -0.34 }, 0.4),
    },
    { "Wake", pos = { side, WATER + 0.015, -0.42 }, Particles = wake { color = "#FFFFFF60", area = { 0.05, 0, 0 } },
      s.times(2, function(index)
        local outwards = index == 1 and -1 or 1
        return { "BowWave" .. index, pos = { outwards * 0.17, 0, 0.68 }, Particles = wake { perUnit = 24, area = 0,
          size = { 0.06, 0.08 }, grow = 1.4, direction = { outwards, 0, 0 }, speed = 0.17 } }
      end),
    },
    markers.trails { pos = { side, -0.02, -0.4 }, apart = 0.3 },
  }
end

local DECK = 0.05
local CHUTE_FOOT, CHUTE_TOP = { 0, DECK + 0.07, 0.72 }, { 0, 0.52, 0.12 }
local BOOM_FOOT, BOOM_TIP = { -0.2, 0.26, 0 }, { POUR_X - HULL_X + 0.04, 0.56, 0 }

-- A trough between two points, with a dark bed.
local function conveyor(from, to, width)
  local function lowered(point) return { point[1], point[2] - 0.018, point[3] } end
  return {
    s.beam { lowered(from), lowered(to), 0.055, look.digger, width = width },
    s.beam { from, to, 0.026, c.steel, width = width * 0.72 },
  }
end

local function dredgerBody()
  local top = { -0.32, 0.95, 0 }
  return {
    parts.hull { width = 0.8, length = 1.5, bow = 0.16, deck = DECK, color = look.hull, deckColor = c.concrete },
    s.at(0, DECK, 0, parts.cargoBox({ 0.52, 0.2, 0.52 }, c.red)),
    s.block { 0.56, 0.2, 0.36, c.white, foot = 0.1, pos = { 0, DECK, -0.5 }, drop = "bottom" },
    s.row(3, { 0.15, 0, 0 }, s.pane { 0.08, 0.07, c.blue, pos = { 0, DECK + 0.11, -0.682 } }),
    v.cab { 0.32, 0.18, 0.26, c.white, roof = look.digger, pos = { -0.08, DECK + 0.2, -0.48 } },
    v.beacon { 0.025, pos = { -0.08, DECK + 0.38, -0.48 } },
    s.at(0.19, DECK + 0.2, -0.53, parts.funnel(0.05, 0.26, c.red)),
    s.row(3, { 0, 0, 0.45 }, s.at(-0.405, -0.02, 0, parts.fender(0.045))),
    conveyor(CHUTE_FOOT, CHUTE_TOP, 0.17),
    s.mirror(s.beam { { 0.1, DECK, 0.32 }, { 0.07, 0.36, 0.3 }, 0.025, c.steel }),
    conveyor(BOOM_FOOT, BOOM_TIP, 0.14),
    s.lathe { { { 0.045, -0.15 }, { 0.085, 0.02 }, { 0, 0.02 } }, c.red, segments = 7,
      pos = { POUR_X - HULL_X, BOOM_TIP[2], 0 } },
    s.mirrorZ(s.beam { { -0.33, DECK, 0.2 }, top, 0.035, look.digger }),
    s.beam { top, { BOOM_TIP[1] + 0.2, BOOM_TIP[2], 0 }, 0.012, c.steel },
    s.beam { top, { 0.34, DECK, 0 }, 0.012, c.steel },
  }
end

-- The bucket wheel on its ladder at the bow. It dips into the water to work.
local function cutter()
  local scoop = s.box { 0.15, 0.08, 0.09, c.steel, taper = { 1, 0.55 }, shift = { 0, 0.03 }, pos = { 0, 0.16, 0 },
    drop = "bottom" }
  local function dip(degrees, yaw) return { degrees, yaw, 0 } end
  return { "Bone001", pos = { 0, DECK + 0.05, 0.66 }, rot = { -18, 0, 0 },
    Animator = {
      clips = {
        Idle = {},
        Work = { loop = true, ease = "InOutSine", { turn = { { 0, dip(32, -9) }, { 1.8, dip(36, 9) },
          { 3.6, dip(32, -9) } } } },
        Unload = { { turn = { { 0, 0 }, { 0.6, dip(-14, 0), "OutQuad" } } } },
      },
      transitions = {
        { "Idle", "Unload", when = "Unload" }, { "Unload", "Idle", unless = "Unload", blend = 0.4 },
        { "Idle", "Work", when = "Work", blend = 0.6 }, { "Work", "Idle", unless = "Work", blend = 0.6 },
      },
    },
    Mesh = { s.mirror(s.beam { { 0.16, 0, 0 }, { 0.1, 0, 0.42 }, 0.05, look.digger, width = 0.035 }) },
    { "Bone002", pos = { 0, 0, 0.4 },
      { "Bone003", RotateProxy = { speed = { -200, 0, 0 } }, Mesh = {
        s.cylinder { 0.17, 0.11, c.red, axis = "x", segments = 8 },
        s.cylinder { 0.05, 0.26, c.chrome, axis = "x", segments = 6 },
        s.times(8, function(index) return { rot = { index * 45, 0, 0 }, scoop } end),
      } },
    },
  }
end

function boats.dredger()
  -- The game raises the sand by 0.05 of these units as the hopper fills.
  local HOPPER_SCALE = 4.4
  local function above(point) return { point[1], point[2] + 0.035, point[3] } end
  return { "ShipExcavator_2",
    Collider = { size = { 1, 0.8, 2 }, center = { HULL_X, 0.25, 0.2 } },
    { "Ship", pos = { HULL_X, 0, 0 }, Mesh = dredgerBody(), Animator = { clip = anim.bob(0.012, 3) },
      cutter(),
      { "S", pos = { 0, -0.075 * HOPPER_SCALE - 0.1, -0.0906 * HOPPER_SCALE }, scale = HOPPER_SCALE,
        { "Sand", Mesh = { { scale = 1 / HOPPER_SCALE, parts.cargoSand({ 0.51, 0.16, 0.51 }, look.sand) } } } },
      { "Sand", { "Path", { "Start", pos = above(CHUTE_FOOT) }, { "Target", pos = above(CHUTE_TOP) } } },
      parts.exhaust({ 0.19, DECK + 0.48, -0.53 }, 0.6),
    },
    { "Smoke_Sand01", pos = { HULL_X, CHUTE_TOP[2], CHUTE_TOP[3] - 0.05 },
      Particles = fx.pour { auto = false, color = grains, rate = 35 } },
    { "Smoke_Sand02", pos = { POUR_X, BOOM_TIP[2] - 0.15, 0 },
      Particles = fx.pour { auto = false, color = grains, rate = 90, life = { 0.26, 0.32 }, size = { 0.05, 0.09 } } },
    { "Smoke_Sand03", pos = { HULL_X, WATER + 0.015, 1.08 }, Particles = wake { auto = false, perUnit = 0, rate = 7,
      color = { c.alpha(look.sand, 0.7), c.alpha(c.white, 0.7) }, size = { 0.14, 0.2 }, area = { 0.14, 0, 0.12 } } },
    { "ship_trail", pos = { HULL_X, WATER + 0.015, -0.75 },
      Particles = wake { auto = false, rate = 6, area = { 0.25, 0, 0 }, color = "#FFFFFF70",
        direction = { 0, 0, -1 }, speed = { 0.12, 0.22 } } },
    markers.bar { "ship_slider", pos = { HULL_X, 1.2, 0 }, scale = 1.3 },
    markers.trails { pos = { HULL_X, 0, -0.7 }, apart = 0.6 },
  }
end

function boats.lump()
  return { "Product_ship", Mesh = { s.sphere { 0.05, look.sand, segments = 5, rough = 0.008, flat = true },
    shadow = false } }
end

-- The bank that a lane works: pale water along it, and at its far end a bar that breaks the surface.
local function shoal(x, index)
  local function outline(grow)
    return s.rounded(s.rect(x - 0.6 - grow, LANE_START + 0.2 - grow, x + 0.6 + grow, 5 + grow), 0.6, true, 3)
  end
  return {
    s.polygon { outline(0.22), pos = { 0, WATER + 0.004, 0 } },
    s.polygon { outline(-0.1), pos = { 0, WATER + 0.008, 0 } },
  }, s.at(x, WATER - 0.01, 4.85,
    s.disc { 0.69, c.light(c.water, 0.85), glow = 1, segments = 16, pos = { 0, 0.024, 0 }, scale = { 1, 1, 0.55 } },
    s.heap { 0.62, 0.22, look.sand, to = c.light(look.sand), scale = { 1, 1, 0.52 } },
    s.at(0.3, 0.06, -0.08, plants.boulder(0.08, c.stone, index)),
    s.at(-0.1, 0.18, 0, s.box { 0.02, 0.36, 0.02, c.white },
      s.extrude { { { 0, 0 }, { 0.2, 0.06 }, { 0, 0.12 } }, 0.008, c.red, axis = "z", pos = { 0, 0.23, 0 } }))
end

-- What shows through the water over a bank: starfish along its edges, and a school of fish that circles.
local function reef(x, index)
  local colors = { c.pink, c.orange, c.cream, c.purple, c.gold }
  local function sunk(number, depth) return c.mix(colors[number % #colors + 1], "#3FD0CC", depth) end
  local starfish = s.times(7, function(place)
    local arm = s.disc { 0.05, sunk(place + index, 0.18), segments = 6, scale = { 1.7, 1, 0.8 }, pos = { 0.08, 0, 0 } }
    return { pos = { (place % 2 * 2 - 1) * s.random(0.55, 0.85), 0, place * 0.58 - 2.3 }, rot = { 0, place * 50, 0 },
      scale = s.random(0.55, 0.9), glow = 0.6, s.around(5, arm) }
  end)
  local fish = { color = sunk(index % 2 * 3 + 1, 0.15), glow = 0.6,
    s.polygon { { { 0, 0.09 }, { -0.035, 0.02 }, { 0, -0.06 }, { 0.035, 0.02 } } },
    s.polygon { { { 0, -0.04 }, { -0.035, -0.1 }, { 0.035, -0.1 } } } }
  return { "Reef" .. index, pos = { x, WATER + 0.01, 2.3 }, Mesh = { starfish, shadow = false },
    { "Fish", pos = { 1.5, 0, index % 3 * 0.9 - 0.7 },
      Animator = { clip = anim.spin({ 0, -360, 0 }, 11), phase = index / 5 },
      Mesh = { shadow = false, s.times(5, function(place)
        return { rot = { 0, place * 19, 0 }, s.at(0.42 + place % 3 * 0.11, 0, 0, fish) }
      end) } },
  }
end

function boats.lanes()
  local shallows, bars = {}, {}
  for index, x in ipairs(LANE_X) do shallows[index], bars[index] = shoal(x + HULL_X, index) end
  return { "SandCtrl_2",
    Collider = { size = { 15, 0.1, 5 }, center = { 2.2, WATER, 2.5 } },
    { "Shallows", Mesh = { shallows, material = "Material/Shallows", shadow = false } },
    { "Bars", Mesh = bars },
    s.times(#LANE_X, function(index)
      local x = LANE_X[index]
      return {
        { "Path" .. index, { "Start", pos = { x, 0, LANE_START } }, { "Target", pos = { x, 0, LANE_END } } },
        reef(x + HULL_X, index),
        { "Buoys" .. index, pos = { x + HULL_X + 0.62, 0, 2 },
          Animator = { clip = anim.bob(0.02, 2), phase = index * 0.17 },
          Mesh = { s.row(3, { 0, 0, 1.8 }, parts.buoy(index % 2 == 0 and c.green or c.red)) } },
      }
    end),
    { "Center", tag = "SandPile", pos = { 2.4, 0, 1.7 } },
    markers.arrow { pos = { 3.45, 0.95, 2.3 } },
  }
end

return boats

-- Small things that the sand pit, the truck yard and their vehicles share, as solids. Each stands on its origin.

local s = require("solids")
local c = require("palette")
local fx = require("effects")

local parts = {}

parts.WATER = -0.12

-- Solids measured in the world's units, for a node that is scaled by `scale` and has its z pointing up.
function parts.upright(scale, ...) return { rot = { 90, 0, 0 }, scale = 1 / scale, ... } end

-- An open steel box of `size` = { width, height, length }, with ribs and a pale rim.
function parts.cargoBox(size, color)
  local width, height, length = table.unpack(size)
  local wall, rim = 0.014, c.light(color, 0.35)
  return {
    s.box { width, 0.015, length, c.dark(color, 0.35) },
    s.mirror(
      s.box { wall, height, length, color, foot = 0.15, pos = { (width - wall) / 2, 0, 0 },
        drop = { "top", "bottom" } },
      s.box { wall * 1.8, 0.016, length, rim, pos = { (width - wall) / 2, height - 0.014, 0 }, drop = "bottom" }),
    s.mirrorZ(
      s.box { width, height, wall, color, foot = 0.15, pos = { 0, 0, (length - wall) / 2 },
        drop = { "top", "bottom" } },
      s.box { width + wall * 0.8, 0.018, wall * 1.8, rim, pos = { 0, height - 0.014, (length - wall) / 2 },
        drop = "bottom" }),
    s.mirror(s.row(3, { 0, 0, length * 0.3 },
      s.box { 0.008, height - 0.014, 0.02, c.dark(color, 0.18), pos = { width / 2 + 0.004, 0, 0 },
        drop = { "top", "bottom", "left" } })),
  }
end

-- The sand that fills such a box and heaps above its rim.
function parts.cargoSand(size, color)
  local width, height, length = size[1] - 0.03, size[2] * 0.72, size[3] - 0.03
  return {
    s.box { width, height, length, color, drop = "bottom" },
    s.heap { 0.5, 1, color, to = c.light(color, 0.3), segments = 7, pos = { 0, height, 0 },
      scale = { width, size[2] * 0.75, length } },
  }
end

-- The colours of flying sand.
function parts.grains(sand) return { sand, c.light(sand), c.mix(sand, c.soil, 0.3) } end

-- A boat's hull along z, floating with its deck at `deck`. The bow is `bow` long.
function parts.hull(args)
  local x, z, bow, deck = args.width / 2, args.length / 2, args.bow, args.deck
  local function outline(grow)
    local w, l = x + grow, z + grow
    return { { -w * 0.75, -l }, { w * 0.75, -l }, { w, -l + w * 0.35 }, { w, l - bow }, { w * 0.7, l - bow * 0.4 },
      { w * 0.15, l }, { -w * 0.15, l }, { -w * 0.7, l - bow * 0.4 }, { -w, l - bow }, { -w, -l + w * 0.35 } }
  end
  local keel = parts.WATER - 0.03
  return {
    s.polygon { outline(0.025), c.light(c.water, 0.7), glow = 1, pos = { 0, parts.WATER + 0.012, 0 } },
    s.extrude { outline(-0.012), deck - keel - 0.02, args.color, foot = 0.25, paint = true, pos = { 0, keel, 0 },
      drop = { "top", "bottom" } },
    s.extrude { outline(0), 0.03, c.white, pos = { 0, deck - 0.03, 0 }, drop = "bottom" },
    s.polygon { outline(-0.025), args.deckColor or c.light(c.wood, 0.3), pos = { 0, deck + 0.002, 0 } },
  }
end

-- A tyre hung on the side of a hull or quay that faces along x.
function parts.fender(radius)
  return s.torus { radius, radius * 0.4, c.tyre, segments = 6, sides = 3, rot = { 0, 0, 90 } }
end

function parts.funnel(radius, height, color)
  return {
    s.cylinder { radius, height, color, segments = 8, drop = { "top", "bottom" } },
    s.cylinder { radius * 1.08, height * 0.22, c.steel, segments = 8, pos = { 0, height * 0.8, 0 }, drop = "bottom" },
  }
end

-- A node that smokes from `pos`; `size` 1 is a factory chimney.
function parts.exhaust(pos, size)
  return { "Exhaust", pos = pos, scale = size, Particles = fx.smoke { rate = 3, life = { 0.9, 1.3 },
    color = "#FFFFFF90" } }
end

function parts.buoy(color)
  return s.at(0, parts.WATER, 0,
    s.disc { 0.1, c.light(c.water, 0.7), segments = 8, glow = 0.6, pos = { 0, 0.012, 0 } },
    s.lathe { { { 0.065, 0 }, { 0.065, 0.05 }, { 0.035, 0.065 }, { 0.015, 0.19 } }, color, segments = 6 },
    s.cylinder { 0.026, 0.04, c.white, segments = 5, glow = 0.5, pos = { 0, 0.18, 0 }, drop = "bottom" })
end

return parts

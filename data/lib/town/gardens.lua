-- What grows and stands round the town's houses. A garden is a list of pieces, in the order that they are built. It lies
-- in front of its house, whose middle is the origin.

local s = require("solids")
local c = require("palette")
local j = require("town.joinery")

local gardens = {}

local LAWN_TOP = 0.03
local MIDDLE, FRONT = -0.72, -0.97
local HALF_WIDTH = 0.78

local function box(spec) return s.box(s.with({ drop = { "bottom", "right" } }, spec)) end

-- Plants --------------------------------------------------------------------------------------------------------------

local function crown(radius, color, y)
  return s.lathe { { { radius * 0.55, 0 }, { radius, radius * 0.7 }, { radius * 0.72, radius * 1.45 }, { 0, radius * 1.8 } },
    c.dark(color, 0.08), to = c.light(color, 0.18), segments = 7, flat = true, pos = { 0, y, 0 } }
end

local function trunk(height) return s.cylinder { 0.028, height, c.soil, segments = 4, drop = { "top", "bottom" } } end

function gardens.tree(color) return { trunk(0.26), crown(0.19, color, 0.22) } end

function gardens.fir()
  return { trunk(0.12), s.times(3, function(tier)
    return s.cone { 0.21 - 0.045 * tier, 0.25, c.light("#27935B", 0.06 * tier), segments = 6, flat = true, drop = "bottom",
      pos = { 0, 0.14 * tier - 0.04, 0 } }
  end) }
end

function gardens.flower(color) return s.cone { 0.032, 0.03, color, segments = 4, glow = 0.3, drop = "bottom" } end

local function bush() return crown(0.085, c.leaves, 0) end

local function bed(color)
  return { box { 0.32, 0.035, 0.13, c.dark(c.leaves, 0.05) }, s.times(5, function(index)
    return s.at(0.06 * index - 0.18, 0.035, index % 2 * 0.05 - 0.025, gardens.flower(index == 3 and c.white or color))
  end) }
end

-- Furniture -----------------------------------------------------------------------------------------------------------

function gardens.lamp()
  return { box { 0.024, 0.42, 0.024, c.steel }, box { 0.05, 0.07, 0.05, c.lamp, glow = 1, taper = { 1.4, 1.4 }, pos = { 0, 0.42, 0 } },
    s.cone { 0.065, 0.045, c.steel, segments = 4, rot = { 0, 45, 0 }, pos = { 0, 0.49, 0 }, drop = "bottom" } }
end

local function bench()
  return { box { 0.26, 0.02, 0.09, c.wood, pos = { 0, 0.05, 0 } }, box { 0.26, 0.07, 0.02, c.wood, pos = { 0, 0.08, 0.045 } },
    s.row(2, { 0.2, 0, 0 }, box { 0.02, 0.05, 0.08, c.steel }) }
end

local function mailbox() return { box { 0.02, 0.13, 0.02, c.white }, box { 0.06, 0.055, 0.09, c.red, pos = { 0, 0.13, 0 }, taper = { 0.7, 1 } } } end

function gardens.car(color)
  return { box { 0.42, 0.08, 0.2, color, pos = { 0, 0.035, 0 }, taper = { 0.95, 0.92 } },
    box { 0.26, 0.07, 0.18, c.glass, pos = { 0.02, 0.115, 0 }, taper = { 0.7, 0.88 } },
    box { 0.19, 0.015, 0.165, color, pos = { 0.02, 0.185, 0 } },
    s.row(2, { 0, 0, 0.12 }, s.pane { 0.04, 0.03, c.lamp, yaw = 90, glow = 1, pos = { -0.21, 0.08, 0 } }),
    s.row(2, { 0.25, 0, 0 }, { pos = { 0, 0.045, -0.104 }, rot = { -90, 0, 0 }, s.disc { 0.047, c.tyre, segments = 8 },
      s.disc { 0.02, c.chrome, segments = 5, pos = { 0, 0.002, 0 } } }) }
end

local function cafeTable(color)
  return { j.parasol(color), s.cylinder { 0.07, 0.015, c.white, segments = 6, pos = { 0, 0.08, 0 }, drop = "bottom" },
    s.row(2, { 0.24, 0, 0 }, box { 0.055, 0.055, 0.055, c.wood }) }
end

local function pool()
  return { box { 0.52, 0.025, 0.32, c.white }, s.patch { 0.45, 0.25, c.water, glow = 0.5, pos = { 0, 0.028, 0 } },
    s.torus { 0.04, 0.018, c.red, segments = 6, sides = 3, pos = { 0.1, 0.035, 0 } } }
end

local function fountain()
  return { s.cylinder { 0.17, 0.05, c.concrete, segments = 8, drop = "bottom" },
    s.disc { 0.135, c.water, segments = 8, glow = 0.5, pos = { 0, 0.053, 0 } },
    s.lathe { { { 0.02, 0.05 }, { 0.075, 0.14 }, { 0, 0.14 } }, c.white, segments = 6 },
    s.cone { 0.035, 0.1, c.glass, segments = 5, glow = 0.6, pos = { 0, 0.14, 0 }, drop = "bottom" } }
end

local function hay() return s.row(2, { 0.17, 0, 0.03 }, s.cylinder { 0.07, 0.13, "#F5CE5A", axis = "z", segments = 7, pos = { 0, 0.065, 0 } }) end

-- Gardens -------------------------------------------------------------------------------------------------------------

-- Lengths of what borders the pavement.
local function pickets(length)
  return { box { length, 0.018, 0.012, c.white, pos = { 0, 0.05, 0.008 } },
    s.row(math.floor(length / 0.075), { 0.075, 0, 0 }, s.pane { 0.035, 0.11, c.white, glow = 0.3, pos = { 0, 0.055, 0 } }) }
end
local function hedge(length) return box { length, 0.09, 0.08, c.leaves, to = c.light(c.leaves, 0.15), taper = { 0.98, 0.7 } } end
local function rails(length)
  return { box { length, 0.02, 0.015, c.wood, pos = { 0, 0.07, 0 } }, s.row(2, { length - 0.03, 0, 0 }, box { 0.03, 0.12, 0.03, c.wood }) }
end

local PAVING = "#F1E4CC"

-- By house number: where its door is, its border, whether it is paved, and what stands there as { x, solids }.
local layouts = {
  { door = 0, border = pickets, { -0.42, bed(c.red) }, { 0.5, bush() }, { 0.22, mailbox() } },
  { door = 0.33, paved = true, { -0.48, cafeTable(c.teal) }, { -0.02, cafeTable(c.gold) }, { 0.62, bush() } },
  { door = -0.06, border = hedge, { -0.48, bed(c.pink) }, { 0.4, bed(c.purple) } },
  { door = 0, border = rails, { -0.42, bench() }, { 0.56, { scale = 0.8, gardens.fir() } } },
  { door = -0.43, paved = true, { 0.46, gardens.car(c.red) }, { -0.12, bed(c.orange) } },
  { door = 0, border = rails, { -0.42, bed(c.red) }, { 0.42, bed(c.gold) } },
  { door = 0.2, { -0.36, gardens.car(c.teal) }, { 0.56, bed(c.red) } },
  { door = 0, paved = true, { -0.45, fountain() }, { 0.45, bench() } },
  { door = -0.2, border = rails, { 0.36, hay() }, { -0.58, bush() } },
  { door = 0, border = hedge, { -0.44, bed(c.gold) }, { 0.44, fountain() } },
  { door = 0.34, { -0.28, pool() }, { 0.62, bush() } },
  { door = -0.48, border = pickets, { 0.05, bench() }, { 0.5, bed(c.blue) } },
}

function gardens.pieces(number)
  local layout, pieces = layouts[number], {}
  local function add(x, y, z, solids) pieces[#pieces + 1] = { "Garden", pos = { x, y, z }, Mesh = { solids } } end

  local ground = layout.paved and PAVING or c.light(c.grass, 0.14)
  add(0, 0, -0.24, box { 2 * HALF_WIDTH, LAWN_TOP, 1.54, ground })
  for step = 0, 2 do
    add(layout.door, LAWN_TOP + 0.003, -0.6 - 0.15 * step, s.patch { 0.19, 0.12, layout.paved and c.light(c.brick, 0.45) or PAVING })
  end
  for _, thing in ipairs(layout) do add(thing[1], LAWN_TOP, MIDDLE, thing[2]) end
  for side = -1, layout.border and 1 or -2, 2 do
    local gatepost, corner = layout.door + side * 0.13, side * HALF_WIDTH
    add((gatepost + corner) / 2, LAWN_TOP, FRONT, layout.border(math.abs(corner - gatepost)))
  end
  return pieces
end

return gardens

-- What grows and stands round the town's houses. A garden is a list of pieces, in the order that they are built. It
-- lies in front of its house, whose middle is the origin.

local s = require("solids")
local c = require("palette")
local plants = require("common.plants")
local props = require("common.props")
local variants = require("common.variants")
local j = require("town.joinery")

local gardens = {}

local LAWN_TOP = 0.03
local MIDDLE, FRONT = -0.72, -0.97
local HALF_WIDTH = 0.78

local function box(args) return s.box(s.with({ drop = { "bottom", "right" } }, args)) end

-- Looks ---------------------------------------------------------------------------------------------------------------

-- The valley and the harbour have lawns and clipped hedges; the desert has gravel, low adobe walls and cacti.
local GREEN = { lawn = c.light(c.grass, 0.14), soil = c.dark(c.leaves, 0.05) }
local LOOKS = { GREEN, GREEN,
  { lawn = "#F2C88E", soil = "#C9703F", gravel = { "#E3A66C", "#FBDDAE" }, wall = "#E39A63", cap = "#F6D2A2" } }

-- A piece that is drawn in each world's look.
local function looked(make)
  return { looked = variants(LOOKS, function(look) return { make(look) } end) }
end

-- Plants --------------------------------------------------------------------------------------------------------------

local function bush()
  return looked(function(look)
    if not look.gravel then return plants.topiary(0.085, c.leaves) end
    return { scale = 0.8, plants.barrelCactus(c.pink) }
  end)
end

local function bed(color)
  return looked(function(look)
    if not look.gravel then
      return { box { 0.32, 0.035, 0.13, look.soil }, s.times(5, function(index)
        return s.at(0.06 * index - 0.18, 0.035, index % 2 * 0.05 - 0.025,
          plants.bloom(index == 3 and c.white or color))
      end) }
    end
    -- Succulents between pebbles, each with a flower of the bed's colour.
    return { box { 0.32, 0.02, 0.13, look.soil }, s.times(3, function(index)
      local x = 0.11 * index - 0.22
      return { s.at(x, 0.02, 0, { scale = 0.42, plants.agave() }),
        s.at(x + 0.055, 0.02, index % 2 * 0.06 - 0.03, { scale = 0.3, plants.rock(look.gravel[index % 2 + 1]) }),
        s.at(x + 0.03, 0.075, 0, plants.bloom(index == 2 and c.white or color)) }
    end) }
  end)
end

local function tall()
  return looked(function(look)
    if not look.gravel then return { scale = 0.8, plants.fir() } end
    return { scale = 0.75, rot = { 0, 30, 0 }, plants.saguaro(0.55) }
  end)
end

-- Furniture -----------------------------------------------------------------------------------------------------------

local function bench() return { scale = 0.72, props.bench() } end

local function mailbox()
  return { box { 0.02, 0.13, 0.02, c.white },
    box { 0.06, 0.055, 0.09, c.red, pos = { 0, 0.13, 0 }, taper = { 0.7, 1 } } }
end

local function car(color) return s.turned(0, 0, 270, props.car(color)) end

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

local function hay() return s.row(2, { 0.17, 0, 0.03 }, { rot = { 0, 90, 0 }, scale = 0.66, props.bale() }) end

-- Gardens -------------------------------------------------------------------------------------------------------------

-- Lengths of what borders the pavement.
local function pickets(length)
  return { box { length, 0.018, 0.012, c.white, pos = { 0, 0.05, 0.008 } },
    s.row(math.floor(length / 0.075), { 0.075, 0, 0 },
      s.pane { 0.035, 0.11, c.white, glow = 0.3, pos = { 0, 0.055, 0 } }) }
end
local function hedge(length)
  return looked(function(look)
    if not look.gravel then
      return box { length, 0.09, 0.08, c.leaves, to = c.light(c.leaves, 0.15), taper = { 0.98, 0.7 } }
    end
    return { box { length, 0.08, 0.07, look.wall, foot = 0.15 },
      box { length + 0.01, 0.018, 0.085, look.cap, pos = { 0, 0.08, 0 } } }
  end)
end
local function rails(length)
  return { box { length, 0.02, 0.015, c.wood, pos = { 0, 0.07, 0 } },
    s.row(2, { length - 0.03, 0, 0 }, box { 0.03, 0.12, 0.03, c.wood }) }
end

local PAVING = "#F1E4CC"

-- By house number: where its door is, its border, whether it is paved, and what stands there as { x, solids }.
local layouts = {
  { door = 0, border = pickets, { -0.42, bed(c.red) }, { 0.5, bush() }, { 0.22, mailbox() } },
  { door = 0.33, paved = true, { -0.48, cafeTable(c.teal) }, { -0.02, cafeTable(c.gold) }, { 0.62, bush() } },
  { door = -0.06, border = hedge, { -0.48, bed(c.pink) }, { 0.4, bed(c.purple) } },
  { door = 0, border = rails, { -0.42, bench() }, { 0.56, tall() } },
  { door = -0.43, paved = true, { 0.46, car(c.red) }, { -0.12, bed(c.orange) } },
  { door = 0, border = rails, { -0.42, bed(c.red) }, { 0.42, bed(c.gold) } },
  { door = 0.2, { -0.36, car(c.teal) }, { 0.56, bed(c.red) } },
  { door = 0, paved = true, { -0.45, fountain() }, { 0.45, bench() } },
  { door = -0.2, border = rails, { 0.36, hay() }, { -0.58, bush() } },
  { door = 0, border = hedge, { -0.44, bed(c.gold) }, { 0.44, fountain() } },
  { door = 0.34, { -0.28, pool() }, { 0.62, bush() } },
  { door = -0.48, border = pickets, { 0.05, bench() }, { 0.5, bed(c.blue) } },
}

function gardens.pieces(number)
  local layout, pieces = layouts[number], {}
  local function add(x, y, z, thing)
    local piece = { "Garden", pos = { x, y, z } }
    if thing.looked then piece[2] = thing.looked else piece.Mesh = { thing } end
    pieces[#pieces + 1] = piece
  end

  if layout.paved then
    add(0, 0, -0.24, box { 2 * HALF_WIDTH, LAWN_TOP, 1.54, PAVING })
  else
    add(0, 0, -0.24, looked(function(look)
      local lawn = box { 2 * HALF_WIDTH, LAWN_TOP, 1.54, look.lawn }
      if not look.gravel then return lawn end
      return { lawn, s.times(9, function(index)
        return s.disc { 0.035 + index % 3 * 0.012, look.gravel[index % 2 + 1], segments = 5,
          pos = { (index * 0.37) % 1.4 - 0.7, LAWN_TOP + 0.002, -0.45 - (index * 0.29) % 0.5 } }
      end) }
    end))
  end
  for step = 0, 2 do
    add(layout.door, LAWN_TOP + 0.003, -0.6 - 0.15 * step,
      s.patch { 0.19, 0.12, layout.paved and c.light(c.brick, 0.45) or PAVING })
  end
  for _, thing in ipairs(layout) do add(thing[1], LAWN_TOP, MIDDLE, thing[2]) end
  for side = -1, layout.border and 1 or -2, 2 do
    local gatepost, corner = layout.door + side * 0.13, side * HALF_WIDTH
    add((gatepost + corner) / 2, LAWN_TOP, FRONT, layout.border(math.abs(corner - gatepost)))
  end
  return pieces
end

return gardens

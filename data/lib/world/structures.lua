-- The buildings and boats that more than one world uses. Each is a list of solids that stands on its origin.

local s = require("solids")
local c = require("palette")

local structures = {}

local TIMBER = "#9A6A44"
local OPEN = { "top", "bottom" }

-- A row of windows on the -z wall of something `depth` deep.
function structures.windows(count, step, y, depth, frame)
  return s.at(0, y, -depth / 2, s.row(count, { step, 0, 0 },
    s.pane { 0.17, 0.17, frame or c.white, pos = { 0, 0, -0.003 } },
    s.pane { 0.12, 0.12, c.mix(c.glass, c.blue, 0.35), glow = 0.4, pos = { 0, 0, -0.006 } }))
end

-- Walls under a roof whose ridge runs along x, with a door in the -x end.
function structures.house(width, height, depth, wall, roof)
  local rise = depth * 0.42
  local slope = math.deg(math.atan(rise, depth / 2))
  return {
    s.box { width, height, depth, wall, foot = 0.14, drop = OPEN },
    s.gable { width, rise, depth, wall, axis = "x", pos = { 0, height, 0 } },
    s.at(0, height + rise, 0, s.mirrorZ({ rot = { slope, 0, 0 },
      s.box { width + 0.14, 0.045, depth * 0.76, roof, pos = { 0, -0.01, depth * 0.37 } },
      s.row(3, { 0, 0, depth * 0.2 }, s.patch { width + 0.14, 0.014, c.dark(roof, 0.16),
        pos = { 0, 0.038, depth * 0.39 } }) })),
    s.box { width + 0.16, 0.05, 0.07, c.light(roof, 0.3), pos = { 0, height + rise, 0 }, drop = "bottom" },
    structures.windows(math.floor(width / 0.36), 0.33, height * 0.52, depth),
    s.pane { depth * 0.4, height * 0.8, c.white, yaw = 90, pos = { -width / 2 - 0.003, height * 0.4, 0 } },
    s.pane { depth * 0.32, height * 0.73, c.dark(roof, 0.25), yaw = 90,
      pos = { -width / 2 - 0.006, height * 0.365, 0 } },
  }
end

-- Boats face +z.

-- The outline of a deck.
function structures.deck(width, length)
  local x, z = width / 2, length / 2
  return { { -x * 0.8, -z }, { x * 0.8, -z }, { x, -z * 0.6 }, { x, z * 0.4 }, { x * 0.6, z * 0.78 }, { 0, z },
    { -x * 0.6, z * 0.78 }, { -x, z * 0.4 }, { -x, -z * 0.6 } }
end

function structures.hull(width, length, height, color, deck)
  local outline = structures.deck(width, length)
  return {
    s.extrude { outline, height, color, foot = 0.2, drop = OPEN, pos = { 0, -0.02, 0 } },
    s.extrude { outline, 0.025, c.white, scale = { 1.06, 1, 1.03 }, drop = "bottom", pos = { 0, height - 0.03, 0 } },
    s.polygon { outline, deck or c.wood, scale = { 0.84, 1, 0.9 }, pos = { 0, height, 0 } },
  }
end

function structures.sailboat(color)
  return {
    structures.hull(0.28, 0.7, 0.1, color),
    s.box { 0.02, 0.8, 0.02, TIMBER, pos = { 0, 0.1, 0.06 } },
    s.extrude { { { -0.32, 0.2 }, { 0.04, 0.2 }, { 0.04, 0.88 } }, 0.01, c.white, axis = "x", glow = 0.45 },
    s.extrude { { { 0.09, 0.18 }, { 0.34, 0.16 }, { 0.09, 0.74 } }, 0.01, color, axis = "x", glow = 0.45 },
  }
end

function structures.motorboat(color)
  return {
    structures.hull(0.3, 0.72, 0.11, color),
    s.box { 0.19, 0.13, 0.24, c.white, pos = { 0, 0.11, 0 }, drop = OPEN },
    s.box { 0.196, 0.055, 0.246, c.mix(c.glass, c.blue, 0.5), glow = 0.3, pos = { 0, 0.17, 0 }, drop = OPEN },
    s.box { 0.23, 0.025, 0.29, color, pos = { 0, 0.24, 0 }, drop = "bottom" },
    s.cylinder { 0.028, 0.1, c.yellow, segments = 5, pos = { 0, 0.26, -0.05 }, drop = "bottom" },
  }
end

-- Planks on piles, from its origin `length` towards +z.
function structures.pier(length, width)
  return s.at(0, 0, length / 2,
    s.box { width, 0.04, length, c.dark(c.wood, 0.25), pos = { 0, -0.01, 0 }, drop = "bottom" },
    s.row(math.floor(length / 0.14), { 0, 0, 0.14 },
      s.patch { width + 0.02, 0.115, c.light(c.wood, 0.2), pos = { 0, 0.034, 0 } }),
    s.mirror(s.row(math.floor(length / 0.6) + 1, { 0, 0, 0.6 },
      s.cylinder { 0.035, 0.24, TIMBER, segments = 5, drop = "bottom", pos = { width / 2, -0.12, 0 } })))
end

-- Four legs with cross braces that lean in from `foot` to `top`, both half widths.
function structures.trestle(foot, top, height, color)
  local waist = (foot + top) / 2
  return s.around(4,
    s.beam { { foot, 0, foot }, { top, height, top }, 0.04, color },
    s.beam { { -waist, height / 2, waist }, { waist, height / 2, waist }, 0.025, color },
    s.beam { { -foot, 0, foot }, { waist, height / 2, waist }, 0.02, color })
end

return structures

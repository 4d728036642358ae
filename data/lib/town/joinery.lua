-- Windows, doors and trimmings for masonry.lua. An opening is `at` a distance from the middle of its wall, `w` wide,
-- and `rows` courses high from course `row`. Its solids stand on the wall's face, with -z outwards.

local s = require("solids")
local c = require("palette")
local COURSE = require("town.masonry").COURSE

local joinery = {}

local GLASS = "#5FC0F2"
local HIDDEN = { "bottom", "front" }

local function board(w, h, depth, color, x, y)
  return s.box { w, h, depth, color, pos = { x, y, -depth / 2 }, drop = HIDDEN }
end

local function glazing(w, h, frame, bars, rail)
  return {
    s.box { w + 0.02, h + 0.02, 0.06, frame, pos = { 0, -0.01, 0.01 }, drop = HIDDEN },
    s.pane { w - 0.035, h - 0.035, GLASS, glow = 0.55, pos = { 0, h / 2, -0.022 } },
    s.pane { w - 0.035, (h - 0.035) * 0.4, c.light(GLASS, 0.45), glow = 0.55,
      pos = { 0, h / 2 + (h - 0.035) * 0.3, -0.024 } },
    s.row(bars, { w / (bars + 1), 0, 0 }, s.pane { 0.016, h, frame, pos = { 0, h / 2, -0.026 } }),
    rail and s.pane { w, 0.016, frame, pos = { 0, h * 0.55, -0.026 } } or false,
  }
end

-- A striped blind whose top edge is at its origin.
function joinery.awning(w, color)
  local count = 2 * math.floor(w / 0.16) + 1
  return s.times(count, function(index)
    local stripe, x = index % 2 == 1 and color or c.white, w * ((index - 0.5) / count - 0.5)
    return {
      s.patch { w / count, 0.17, stripe, pos = { x, -0.035, -0.08 }, rot = { -25, 0, 0 } },
      s.pane { w / count, 0.04, stripe, pos = { x, -0.09, -0.157 } },
    }
  end)
end

-- Also: frame, shutters, flowers and awning (colours), and bars (how many).
function joinery.window(args)
  local opening = s.with({ at = 0, row = 2, w = 0.18, rows = 2 }, args)
  local w, h = opening.w, opening.rows * COURSE
  opening.solids = {
    glazing(w, h, args.frame or c.white, args.bars or 1, not args.bars),
    args.shutters and s.mirror(s.pane { 0.06, h, args.shutters, pos = { w / 2 + 0.04, h / 2, -0.014 } }) or false,
    args.flowers and {
      board(w + 0.02, 0.04, 0.06, c.leaves, 0, -0.04),
      s.row(3, { w / 3, 0, 0 }, s.cone { 0.03, 0.03, args.flowers, segments = 4, pos = { 0, 0, -0.045 },
        drop = "bottom" }),
    } or false,
    args.awning and s.at(0, h + 0.08, 0, joinery.awning(w + 0.06, args.awning)) or false,
  }
  return opening
end

-- Also: color, frame, porch (the colour of a little roof).
function joinery.door(args)
  local opening = s.with({ at = 0, row = 0, w = 0.18, rows = 3 }, args)
  local w, h = opening.w, opening.rows * COURSE
  opening.solids = {
    s.box { w + 0.04, h + 0.02, 0.06, args.frame or c.white, pos = { 0, 0, 0.01 }, drop = HIDDEN },
    s.pane { w - 0.02, h - 0.01, args.color, pos = { 0, h / 2 - 0.005, -0.022 } },
    s.pane { w * 0.5, h * 0.25, c.lamp, glow = 0.7, pos = { 0, h * 0.72, -0.024 } },
    s.pane { 0.022, 0.022, c.gold, glow = 0.5, pos = { w * 0.28, h * 0.4, -0.024 } },
    opening.row == 0 and board(w + 0.08, 0.04, 0.11, c.concrete, 0, -0.05) or false,
    args.porch and s.gable { w + 0.16, 0.1, 0.12, args.porch, pos = { 0, h + 0.02, -0.06 } } or false,
  }
  return opening
end

-- A wide door with slats, or with `braced` a barn's crossed boards: color.
function joinery.gate(args)
  local opening = s.with({ at = 0, row = 0, w = 0.34, rows = 3 }, args)
  local w, h = opening.w, opening.rows * COURSE
  local function brace(side)
    return s.beam { { -side * w / 2, 0, -0.02 }, { side * w / 2, h, -0.02 }, 0.025, c.white }
  end
  opening.solids = {
    s.box { w + 0.05, h + 0.025, 0.06, c.white, pos = { 0, 0, 0.01 }, drop = HIDDEN },
    s.pane { w, h, args.color, pos = { 0, h / 2, -0.022 } },
    args.braced and { brace(1), brace(-1) }
      or s.at(0, h / 2, -0.024, s.row(3, { 0, h / 4, 0 }, s.pane { w, 0.012, c.dark(args.color) })),
  }
  return opening
end

local function upright(radius, color, z, glow)
  return s.disc { radius, color, segments = 10, rot = { -90, 0, 0 }, pos = { 0, 0, z }, glow = glow }
end

-- These are centred on a wall's face.
function joinery.porthole(radius)
  return { upright(radius, c.white, -0.008), upright(radius * 0.72, GLASS, -0.011, 0.55) }
end

function joinery.clock(radius)
  return { upright(radius, c.gold, -0.03, 0.3), upright(radius * 0.82, c.white, -0.033, 0.6),
    s.pane { 0.018, radius * 0.7, c.steel, pos = { 0, radius * 0.3, -0.036 } },
    s.pane { radius * 0.55, 0.018, c.steel, pos = { radius * 0.22, 0, -0.036 } } }
end

-- A window that stands out of a roof, with its face at the origin.
function joinery.dormer(wall, roof)
  return {
    s.box { 0.2, 0.17, 0.24, wall, pos = { 0, 0, 0.12 }, drop = HIDDEN },
    s.gable { 0.28, 0.1, 0.3, roof, pos = { 0, 0.17, 0.12 } },
    s.at(0, 0.03, 0, glazing(0.13, 0.12, c.white, 1)),
  }
end

-- A deck with a railing, standing out from a wall's face.
function joinery.balcony(w, color)
  return {
    board(w, 0.03, 0.14, color, 0, 0),
    s.box { w, 0.02, 0.025, color, pos = { 0, 0.12, -0.13 } },
    s.row(math.floor(w / 0.06), { 0.06, 0, 0 }, s.pane { 0.022, 0.1, color, pos = { 0, 0.075, -0.135 } }),
  }
end

function joinery.flag(color)
  return {
    s.box { 0.016, 0.22, 0.016, c.white, drop = "bottom" },
    s.extrude { { { 0, 0.12 }, { 0.17, 0.17 }, { 0, 0.22 } }, 0.008, color, axis = "z", glow = 0.3 },
  }
end

function joinery.parasol(color)
  return {
    s.box { 0.014, 0.22, 0.014, c.white, drop = "bottom" },
    s.times(6, function(index)
      return s.lathe { { { 0.16, 0.2 }, { 0, 0.27 } }, index % 2 == 0 and color or c.white, segments = 3, arc = 60,
        rot = { 0, 60 * index, 0 } }
    end),
  }
end

return joinery

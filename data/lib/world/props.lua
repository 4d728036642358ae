-- Scenery that more than one world uses. Each is a list of solids that stands on its origin.

local s = require("solids")
local c = require("palette")

local props = {}

local TRUNK = "#9A6A44"
local OPEN = { "top", "bottom" }

-- Plants and stones.

local function crown(radius, color, x, y, z, segments)
  return s.sphere { radius, c.dark(color, 0.16), to = c.mix(color, "#F4FF9A", 0.28), segments = segments, flat = true,
    rough = radius * 0.07, seed = segments, pos = { x, y, z } }
end

function props.tree(color, fruit)
  return {
    s.cylinder { 0.06, 0.36, TRUNK, topRadius = 0.04, segments = 5, drop = OPEN },
    crown(0.33, color, 0, 0.58, 0, 7),
    crown(0.2, color, 0.22, 0.43, -0.1, 6),
    fruit and s.around(5, s.cone { 0.04, 0.06, fruit, segments = 4, drop = "bottom", glow = 0.3,
      pos = { 0.27, 0.72, 0 } })
      or false,
  }
end

function props.pine(color)
  return {
    s.cylinder { 0.05, 0.2, TRUNK, segments = 5, drop = OPEN },
    s.times(3, function(tier)
      return s.cone { 0.42 - tier * 0.085, 0.44, c.dark(color, 0.15), to = c.light(color, 0.08 * tier), segments = 7,
        flat = true, drop = "bottom", pos = { 0, tier * 0.24 - 0.09, 0 }, rot = { 0, tier * 25, 0 } }
    end),
  }
end

local function dome(radius, height, color, top, x, z)
  return s.lathe { { { radius * 0.85, 0 }, { radius, height * 0.4 }, { radius * 0.6, height * 0.88 }, { 0, height } },
    color,
    to = top, segments = 6, flat = true, pos = { x, 0, z } }
end

function props.bush(color)
  local foot, top = c.dark(color, 0.15), c.mix(color, "#F4FF9A", 0.25)
  return { dome(0.16, 0.22, foot, top, 0, 0), dome(0.11, 0.14, foot, top, 0.17, -0.05) }
end

function props.rock(color)
  local function stone(radius, x, z, seed)
    return s.cylinder { radius, radius * 0.95, c.dark(color, 0.12), to = c.light(color, 0.2), topRadius = radius * 0.55,
      segments = 5, flat = true, rough = radius * 0.16, seed = seed, drop = "bottom", pos = { x, -0.02, z } }
  end
  return { stone(0.18, 0, 0, 1), stone(0.09, 0.2, -0.1, 2) }
end

function props.tuft(color)
  return s.around(3, s.cone { 0.025, 0.13, color, to = c.light(color, 0.2), segments = 3, drop = "bottom", glow = 0.3,
    pos = { 0.02, 0, 0 }, rot = { 0, 0, -22 } })
end

function props.flowers(color)
  return s.times(4, function(index)
    local angle, reach = index * 2.4, 0.05 + index * 0.04
    return s.at(reach * math.cos(angle), 0.045, reach * math.sin(angle),
      s.disc { 0.042, color, segments = 5, glow = 0.4 },
      s.patch { 0.026, 0.026, color == c.gold and c.orange or c.gold, glow = 0.4, pos = { 0, 0.004, 0 } })
  end)
end

function props.palm(height)
  local top = { 0.16, height, 0 }
  local frond = {
    s.polygon { { { 0, 0 }, { 0.22, -0.085 }, { 0.22, 0.085 } }, "#7BD648", rot = { 0, 0, 22 } },
    s.polygon { { { 0, -0.085 }, { 0.14, -0.07 }, { 0.3, 0 }, { 0.14, 0.07 }, { 0, 0.085 } }, "#3AA83E",
      pos = { 0.204, 0.082, 0 }, rot = { 0, 0, -28 } },
  }
  return {
    s.pipe { { { 0, 0, 0 }, { 0.04, height * 0.5, 0 }, top }, 0.04, "#B98652", segments = 5 },
    s.at(top[1], top[2], 0, s.around(7, frond), s.sphere { 0.06, "#7A5230", segments = 4, pos = { 0, -0.02, 0 } }),
  }
end

-- Things made by people.

-- Posts and two rails along a path of { x, z }.
function props.fence(path, color)
  return {
    s.along(path, 0.4, s.box { 0.04, 0.2, 0.04, color, foot = 0.15, drop = "bottom" }),
    s.row(2, { 0, 0.07, 0 }, s.ribbon { path, 0.018, color, height = 0.03, pos = { 0, 0.1, 0 } }),
  }
end

-- Its arm reaches towards -x.
props.lamp = {
  s.cylinder { 0.04, 0.08, c.steel, topRadius = 0.025, segments = 5, drop = OPEN },
  s.box { 0.026, 0.62, 0.026, c.steel, drop = OPEN },
  s.box { 0.2, 0.025, 0.06, c.steel, pos = { -0.07, 0.62, 0 } },
  s.box { 0.09, 0.035, 0.05, c.lamp, glow = 1, pos = { -0.12, 0.585, 0 }, drop = "top" },
}

-- It faces -z.
props.bench = {
  s.box { 0.36, 0.025, 0.12, c.wood, pos = { 0, 0.08, 0 } },
  s.box { 0.36, 0.08, 0.02, c.wood, pos = { 0, 0.13, 0.06 } },
  s.mirror(s.box { 0.025, 0.08, 0.11, c.steel, pos = { 0.14, 0, 0 }, drop = OPEN }),
}

function props.crate(size, color)
  return {
    s.box { size, size, size, color, foot = 0.12, drop = "bottom" },
    s.patch { size * 0.72, size * 0.72, c.dark(color, 0.14), pos = { 0, size + 0.002, 0 } },
    s.around(4, s.pane { size * 0.72, size * 0.72, c.dark(color, 0.2), pos = { 0, size / 2, -size / 2 - 0.002 } }),
  }
end

function props.barrel(color)
  return {
    s.cylinder { 0.07, 0.18, color, segments = 7, drop = "bottom" },
    s.cylinder { 0.073, 0.04, c.cream, segments = 7, drop = OPEN, pos = { 0, 0.07, 0 } },
  }
end

props.supplies = {
  props.crate(0.22, c.wood), s.at(0.25, 0, 0.04, props.crate(0.17, c.wood)), s.at(0.03, 0, -0.22, props.barrel(c.blue)),
  s.at(0.2, 0, -0.17, props.barrel(c.red)),
}

-- A row of windows on the -z wall of something `depth` deep.
function props.windows(count, step, y, depth, frame)
  return s.at(0, y, -depth / 2, s.row(count, { step, 0, 0 },
    s.pane { 0.17, 0.17, frame or c.white, pos = { 0, 0, -0.003 } },
    s.pane { 0.12, 0.12, c.mix(c.glass, c.blue, 0.35), glow = 0.4, pos = { 0, 0, -0.006 } }))
end

-- Walls under a roof whose ridge runs along x, with a door in the -x end.
function props.house(width, height, depth, wall, roof)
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
    props.windows(math.floor(width / 0.36), 0.33, height * 0.52, depth),
    s.pane { depth * 0.4, height * 0.8, c.white, yaw = 90, pos = { -width / 2 - 0.003, height * 0.4, 0 } },
    s.pane { depth * 0.32, height * 0.73, c.dark(roof, 0.25), yaw = 90,
      pos = { -width / 2 - 0.006, height * 0.365, 0 } },
  }
end

-- These face +z.

function props.car(color, isVan)
  local wheels = s.cylinder { 0.042, 0.235, c.tyre, axis = "x", segments = 7, pos = { 0, 0.042, 0.125 } }
  local length, z = isVan and 0.31 or 0.23, isVan and -0.045 or -0.03
  return {
    s.block { 0.22, 0.09, 0.42, color, pos = { 0, 0.035, 0 }, drop = "bottom" },
    s.box { 0.2, 0.075, length, c.mix(c.glass, c.blue, 0.3), glow = 0.3, taper = { 0.88, 0.8 }, pos = { 0, 0.12, z },
      drop = OPEN },
    s.box { 0.185, 0.02, length * 0.84, isVan and c.white or color, pos = { 0, 0.192, z }, drop = "bottom" },
    s.mirrorZ(wheels),
    s.mirror(s.pane { 0.045, 0.03, c.lamp, glow = 1, yaw = 180, pos = { 0.06, 0.085, 0.212 } },
      s.pane { 0.04, 0.025, c.red, glow = 1, pos = { 0.06, 0.085, -0.212 } }),
  }
end

-- The outline of a deck.
function props.deck(width, length)
  local x, z = width / 2, length / 2
  return { { -x * 0.8, -z }, { x * 0.8, -z }, { x, -z * 0.6 }, { x, z * 0.4 }, { x * 0.6, z * 0.78 }, { 0, z },
    { -x * 0.6, z * 0.78 }, { -x, z * 0.4 }, { -x, -z * 0.6 } }
end

function props.hull(width, length, height, color, deck)
  local outline = props.deck(width, length)
  return {
    s.extrude { outline, height, color, foot = 0.2, drop = OPEN, pos = { 0, -0.02, 0 } },
    s.extrude { outline, 0.025, c.white, scale = { 1.06, 1, 1.03 }, drop = "bottom", pos = { 0, height - 0.03, 0 } },
    s.polygon { outline, deck or c.wood, scale = { 0.84, 1, 0.9 }, pos = { 0, height, 0 } },
  }
end

function props.sailboat(color)
  return {
    props.hull(0.28, 0.7, 0.1, color),
    s.box { 0.02, 0.8, 0.02, TRUNK, pos = { 0, 0.1, 0.06 } },
    s.extrude { { { -0.32, 0.2 }, { 0.04, 0.2 }, { 0.04, 0.88 } }, 0.01, c.white, axis = "x", glow = 0.45 },
    s.extrude { { { 0.09, 0.18 }, { 0.34, 0.16 }, { 0.09, 0.74 } }, 0.01, color, axis = "x", glow = 0.45 },
  }
end

function props.motorboat(color)
  return {
    props.hull(0.3, 0.72, 0.11, color),
    s.box { 0.19, 0.13, 0.24, c.white, pos = { 0, 0.11, 0 }, drop = OPEN },
    s.box { 0.196, 0.055, 0.246, c.mix(c.glass, c.blue, 0.5), glow = 0.3, pos = { 0, 0.17, 0 }, drop = OPEN },
    s.box { 0.23, 0.025, 0.29, color, pos = { 0, 0.24, 0 }, drop = "bottom" },
    s.cylinder { 0.028, 0.1, c.yellow, segments = 5, pos = { 0, 0.26, -0.05 }, drop = "bottom" },
  }
end

-- Planks on piles, from its origin `length` towards +z.
function props.pier(length, width)
  return s.at(0, 0, length / 2,
    s.box { width, 0.04, length, c.dark(c.wood, 0.25), pos = { 0, -0.01, 0 }, drop = "bottom" },
    s.row(math.floor(length / 0.14), { 0, 0, 0.14 },
      s.patch { width + 0.02, 0.115, c.light(c.wood, 0.2), pos = { 0, 0.034, 0 } }),
    s.mirror(s.row(math.floor(length / 0.6) + 1, { 0, 0, 0.6 },
      s.cylinder { 0.035, 0.24, TRUNK, segments = 5, drop = "bottom", pos = { width / 2, -0.12, 0 } })))
end

-- Four legs with cross braces that lean in from `foot` to `top`, both half widths.
function props.trestle(foot, top, height, color)
  local waist = (foot + top) / 2
  return s.around(4,
    s.beam { { foot, 0, foot }, { top, height, top }, 0.04, color },
    s.beam { { -waist, height / 2, waist }, { waist, height / 2, waist }, 0.025, color },
    s.beam { { -foot, 0, foot }, { waist, height / 2, waist }, 0.02, color })
end

return props

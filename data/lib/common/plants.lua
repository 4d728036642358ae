-- Plants and stones. Each is a list of solids that stands on its origin.

local s = require("solids")
local c = require("palette")

local plants = {}

local TRUNK, CACTUS = "#9A6A44", "#45A866"
local OPEN = { "top", "bottom" }

local function crown(radius, color, x, y, z, segments)
  return s.sphere { radius, c.dark(color, 0.16), to = c.mix(color, "#F4FF9A", 0.28), segments = segments, flat = true,
    rough = radius * 0.07, seed = segments, pos = { x, y, z } }
end

function plants.tree(color, fruit)
  return {
    s.cylinder { 0.06, 0.36, TRUNK, topRadius = 0.04, segments = 5, drop = OPEN },
    crown(0.33, color, 0, 0.58, 0, 7),
    crown(0.2, color, 0.22, 0.43, -0.1, 6),
    fruit and s.around(5, s.cone { 0.04, 0.06, fruit, segments = 4, drop = "bottom", glow = 0.3,
      pos = { 0.27, 0.72, 0 } })
      or false,
  }
end

function plants.pine(color)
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

function plants.bush(color)
  local foot, top = c.dark(color, 0.15), c.mix(color, "#F4FF9A", 0.25)
  return { dome(0.16, 0.22, foot, top, 0, 0), dome(0.11, 0.14, foot, top, 0.17, -0.05) }
end

function plants.rock(color)
  local function stone(radius, x, z, seed)
    return s.cylinder { radius, radius * 0.95, c.dark(color, 0.12), to = c.light(color, 0.2), topRadius = radius * 0.55,
      segments = 5, flat = true, rough = radius * 0.16, seed = seed, drop = "bottom", pos = { x, -0.02, z } }
  end
  return { stone(0.18, 0, 0, 1), stone(0.09, 0.2, -0.1, 2) }
end

function plants.tuft(color)
  return s.around(3, s.cone { 0.025, 0.13, color, to = c.light(color, 0.2), segments = 3, drop = "bottom", glow = 0.3,
    pos = { 0.02, 0, 0 }, rot = { 0, 0, -22 } })
end

function plants.flowers(color)
  return s.times(4, function(index)
    local angle, reach = index * 2.4, 0.05 + index * 0.04
    return s.at(reach * math.cos(angle), 0.045, reach * math.sin(angle),
      s.disc { 0.042, color, segments = 5, glow = 0.4 },
      s.patch { 0.026, 0.026, color == c.gold and c.orange or c.gold, glow = 0.4, pos = { 0, 0.004, 0 } })
  end)
end

function plants.palm(height)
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

function plants.saguaro(height)
  local function limb(radius, points)
    local tip = points[#points]
    return { s.pipe { points, radius, CACTUS, segments = 5 },
      s.cone { radius, radius, c.light(CACTUS, 0.2), segments = 5, drop = "bottom", pos = tip } }
  end
  return {
    limb(0.065, { { 0, 0, 0 }, { 0, height, 0 } }),
    limb(0.045, { { 0, height * 0.4, 0 }, { 0.17, height * 0.44, 0 }, { 0.18, height * 0.78, 0 } }),
    limb(0.04, { { 0, height * 0.55, 0 }, { -0.15, height * 0.58, 0 }, { -0.16, height * 0.86, 0 } }),
  }
end

function plants.barrelCactus(flower)
  return { s.sphere { 0.1, c.dark(CACTUS, 0.1), to = "#8FD86E", segments = 6, flat = true, pos = { 0, 0.07, 0 } },
    s.disc { 0.045, flower, segments = 5, glow = 0.4, pos = { 0, 0.175, 0 } } }
end

function plants.agave()
  return s.around(7, s.cone { 0.04, 0.24, "#4FAE9A", to = "#A6E0B8", segments = 3, drop = "bottom",
    rot = { 0, 0, -48 } })
end

-- Small kinds with few triangles, for gardens and streets.

function plants.topiary(radius, color)
  local profile = { { 0.55, 0 }, { 1, 0.7 }, { 0.72, 1.45 }, { 0, 1.8 } }
  return s.lathe { profile, c.dark(color, 0.08), to = c.light(color, 0.18), segments = 7, flat = true, scale = radius }
end

local function stem(height) return s.cylinder { 0.028, height, c.soil, segments = 4, drop = OPEN } end

function plants.sapling(color) return { stem(0.26), s.at(0, 0.22, 0, plants.topiary(0.19, color)) } end

function plants.fir()
  return { stem(0.12), s.times(3, function(tier)
    return s.cone { 0.21 - 0.045 * tier, 0.25, c.light("#27935B", 0.06 * tier), segments = 6, flat = true,
      drop = "bottom", pos = { 0, 0.14 * tier - 0.04, 0 } }
  end) }
end

function plants.bloom(color) return s.cone { 0.032, 0.03, color, segments = 4, glow = 0.3, drop = "bottom" } end

function plants.boulder(radius, color, seed)
  return s.sphere { radius, color, segments = radius > 0.15 and 6 or 5, rough = radius * 0.18, seed = seed, flat = true,
    scale = { 1, 0.75, 1 }, pos = { 0, radius * 0.25, 0 } }
end

-- What grows in a bed, about `size` in radius: a bush, or in the desert a cactus.
function plants.shrub(variant, size, seed)
  if variant == 3 then return { scale = size * 3.6, rot = { 0, 35 + seed * 9, 0 }, plants.saguaro(0.55) } end
  return s.sphere { size, c.leaves, to = c.light(c.grass, 0.1), segments = 6, rough = size * 0.14, seed = seed,
    flat = true, pos = { 0, size * 0.7, 0 } }
end

return plants

-- The turquoise harbour: quays with containers and a marina, palm gardens inland, and islands out at sea.

local s = require("solids")
local c = require("palette")
local anim = require("anim")
local plan = require("plan")
local Site = require("world.site")
local plants = require("common.plants")
local props = require("common.props")
local structures = require("world.structures")
local life = require("world.life")
local roads = require("world.roads")
local water = require("world.water")
local root = require("world.root")

local look = { ground = "#74D690", patches = { "#6ACF8A", "#82DE96" }, water = "#14BFD0", shallows = "#7DF0E2",
  road = "#7383A0", kerb = c.white, line = c.white, paving = "#FBE9C6",
  border = { plants.bush("#FF7FAE"), plants.bush("#2FB56C") } }
local QUAY, BEACH = "#EADCC2", "#FBEBBC"
-- The paving ends here.
local INLAND = -6.3
local OPEN = { "top", "bottom" }

local palms = { plants.palm(0.75), plants.palm(0.95), plants.palm(0.6) }
local rock = plants.rock("#9FB0C4")
local shrubs = { plants.bush("#2FB56C"), plants.bush("#FF7FAE"), plants.bush("#47C45E") }

local site = Site.new()
local shores = { Site.reversed(plan.shoreline) }

local function quay()
  local far, edge = water.FAR, plan.shoreline
  water.land(site, { { far, -far }, { -far, -far }, table.unpack(edge) }, look.ground, c.stone)
  site:mottle(look.patches, function(_, z) return z < INLAND end)
  site:paint(3, s.polygon { { { 30, INLAND }, { -30, INLAND }, table.unpack(edge) }, QUAY })
  for x = Site.bounds.x[1], Site.bounds.x[2] do
    if math.abs(x) > 5 then site:paint(4, s.ribbon { { { x, INLAND }, { x, -2 } }, 0.025, c.dark(QUAY, 0.08) }) end
  end
  for z = -6, -3 do site:paint(4, s.ribbon { { { -30, z }, { 30, z } }, 0.025, c.dark(QUAY, 0.08) }) end
  site:add(s.ribbon { edge, 0.12, c.white, offset = 0.06, height = 0.028 })
  for _, part in ipairs { { { -16, -2 }, { -4.3, -2 } }, { { 4.45, -2 }, { 24, -2 } } } do
    site:paint(5, s.along(part, 0.4, s.patch { 0.09, 0.22, c.yellow, pos = { 0.18, 0, 0 } }))
    site:add(s.along(part, 1.2, s.at(0.07, 0.02, 0, props.bollard())))
  end
  site:takeRect(Site.bounds.x[1] - 1, INLAND, Site.bounds.x[2] + 1, Site.bounds.z[2] + 1)
end

local containers = { props.container(c.red), props.container(c.blue), props.container(c.yellow),
  props.container(c.teal), props.container(c.orange), props.container(c.white) }

local function stacks(columns, rows, highest)
  return s.times(columns * rows, function(index)
    local x, z = (index - 1) % columns - (columns - 1) / 2, (index - 1) // columns - (rows - 1) / 2
    return s.times(math.random(highest), function(level) return s.at(x * 0.86, (level - 1) * 0.305, z * 0.37,
      Site.pick(containers)) end)
  end)
end

-- Its trolley carries a container out over the ship and back.
local function gantry(x, z)
  site:put { {
    s.mirror(s.mirrorZ(s.box { 0.09, 1.5, 0.09, c.red, pos = { 0.55, 0, 0.35 } }),
      s.box { 0.14, 0.12, 1, c.steel, pos = { 0.55, 0, 0 } },
      s.beam { { 0.55, 0.15, -0.35 }, { 0.55, 1.4, 0.35 }, 0.05, c.white },
      s.box { 0.08, 0.1, 3, c.red, pos = { 0.16, 1.56, 0.75 } },
      s.beam { { 0.16, 1.6, -0.35 }, { 0, 2.2, 0.3 }, 0.05, c.white },
      s.beam { { 0.16, 1.6, 2 }, { 0, 2.2, 0.3 }, 0.03, c.white }),
    s.mirrorZ(s.box { 1.2, 0.1, 0.1, c.red, pos = { 0, 1.47, 0.35 } }),
    s.block { 0.5, 0.26, 0.45, c.white, pos = { 0, 1.64, -0.52 } },
  }, x, z }
  site:node { "Trolley", pos = { x, 1.5, z },
    Animator = { phase = math.random(), clip = { loop = true, ease = "InOutSine",
      { move = { { 0, { 0, 0, 0 } }, { 4, { 0, 0, 1.6 } }, { 6, { 0, 0, 1.6 } }, { 10, { 0, 0, 0 } },
        { 12, { 0, 0, 0 } } } } } },
    Mesh = { s.box { 0.4, 0.08, 0.24, c.yellow },
      s.mirror(s.box { 0.015, 0.25, 0.015, c.steel, pos = { 0.15, -0.25, 0 } }),
      s.at(0, -0.55, 0, Site.pick(containers)) },
  }
end

local function freighter()
  return {
    structures.hull(1.15, 5.4, 0.3, "#27508F", "#C9573F"),
    { pos = { 0, 0.3, 0.2 }, rot = { 0, 90, 0 }, stacks(4, 2, 2) },
    s.at(0, 0.3, -2.05, s.block { 0.85, 0.7, 0.6, c.white, drop = "bottom" },
      s.row(2, { 0, 0.22, 0 }, s.box { 0.86, 0.08, 0.61, c.mix(c.glass, c.blue, 0.6), pos = { 0, 0.4, 0 },
        drop = OPEN }),
      s.cylinder { 0.13, 0.3, c.red, segments = 8, pos = { 0, 0.7, -0.05 }, drop = "bottom" }),
  }
end

local function parasol(color)
  return {
    s.box { 0.02, 0.36, 0.02, c.white },
    s.times(8, function(gore)
      return s.lathe { { { 0.26, 0.32 }, { 0, 0.43 } }, gore % 2 == 0 and color or c.white, arc = 45, segments = 1,
        rot = { 0, gore * 45, 0 } }
    end),
    s.box { 0.14, 0.04, 0.32, c.light(color, 0.3), pos = { -0.22, 0, -0.12 }, drop = "bottom" },
  }
end

local parasols = { parasol(c.red), parasol(c.blue), parasol(c.orange) }

local function island(x, z, radiusX, radiusZ, trees)
  local outline = Site.blob(x, z, radiusX, radiusZ, 20)
  shores[#shores + 1] = s.with(outline, { closed = true })
  site:add(s.extrude { outline, 0.16, BEACH, bevel = 0.07, drop = "bottom", pos = { 0, -0.16, 0 } })
  site:paint(3, s.polygon { Site.grown(outline, x, z, 0.66), look.ground })
  for index, point in ipairs(Site.grown(outline, x, z, 0.55)) do
    if index <= trees * 4 and index % 2 == 0 then
      site:put { Site.pick(index % 4 == 0 and palms or shrubs), point[1], point[2], yaw = s.random(0, 360) }
    end
  end
  for index = 3, #outline, 7 do
    site:put { rock, outline[index][1], outline[index][2], y = -0.08, scale = 1.4, yaw = index * 50 }
  end
end

local function lighthouse(x, z)
  site:put { {
    s.cylinder { 0.42, 0.14, c.stone, drop = "bottom" },
    s.times(5, function(band)
      return s.cylinder { 0.35 - band * 0.03, 0.26, band % 2 == 1 and c.white or c.red, topRadius = 0.32 - band * 0.03,
        drop = OPEN, pos = { 0, band * 0.26 - 0.12, 0 } }
    end),
    s.cylinder { 0.28, 0.05, c.steel, pos = { 0, 1.44, 0 } },
    s.cylinder { 0.14, 0.22, c.lamp, glow = 1, segments = 8, drop = OPEN, pos = { 0, 1.49, 0 } },
    s.cone { 0.21, 0.2, c.red, pos = { 0, 1.71, 0 } },
  }, x, z }
  local beam = s.polygon { { { 0, 0.05 }, { 0, -0.05 }, { 1.3, -0.24 }, { 1.3, 0.24 } } }
  site:node(life.turning("Beam", { x, 1.57, z }, 0, { 0, 40, 0 },
    { s.around(2, beam), material = "Material/Beam", shadow = false }))
end

local function buoy(color)
  return { s.cylinder { 0.11, 0.06, color, segments = 7, drop = "bottom" },
    s.cylinder { 0.07, 0.2, c.white, topRadius = 0.03, segments = 5, drop = OPEN, pos = { 0, 0.06, 0 } },
    s.cone { 0.06, 0.1, color, segments = 5, pos = { 0, 0.24, 0 } } }
end

local function villa(x, z, wall)
  site:paint(4, s.polygon { s.rounded(s.rect(x - 0.9, z - 0.75, x + 0.8, z + 0.6), 0.3, true, 2), BEACH })
  site:put { { structures.house(0.9, 0.48, 0.62, wall, wall == c.white and c.blue or "#F07850"),
    s.at(0.2, 0, -0.58, props.bench()), s.at(-0.68, 0, -0.5, shrubs[2]) }, x, z, radius = 0.8 }
end

local function pool(x, z)
  site:paint(4, s.polygon { s.rounded(s.rect(x - 1.35, z - 0.95, x + 1.35, z + 1.55), 0.3, true, 2), BEACH })
  site:put { s.block { 2.2, 0.05, 1.5, c.white, drop = "bottom" }, x, z }
  site:node { "Pool", pos = { x, 0.025, z }, Mesh = { s.patch { 1.8, 1.1, "#45D6E8" }, material = "Material/Water",
    shadow = false },
    { "Ring", pos = { 0.3, 0.01, 0 }, Animator = { clip = anim.bob(0.015, 2) },
      Mesh = { s.torus { 0.09, 0.035, c.pink, sides = 5 } } } }
  for index = 1, 3 do site:put { parasols[index], x + (index - 2) * 0.8, z + 1.15 } end
  site:takeRect(x - 1.2, z - 0.8, x + 1.2, z + 1.4)
end

local planter = { s.cylinder { 0.15, 0.12, c.brick, topRadius = 0.18, segments = 8, drop = "bottom" },
  s.disc { 0.15, c.soil, segments = 8, pos = { 0, 0.123, 0 } }, { pos = { 0, 0.1, 0 }, scale = 0.7, palms[3] } }

local tank = {
  s.cylinder { 0.5, 0.6, c.white, segments = 14, foot = 0.15, drop = OPEN },
  s.cylinder { 0.505, 0.12, c.teal, segments = 14, drop = OPEN, pos = { 0, 0.36, 0 } },
  s.cone { 0.52, 0.14, c.concrete, segments = 14, drop = "bottom", pos = { 0, 0.6, 0 } },
}

quay()
roads.ring(site, look, { { -20, -4.9 }, { roads.WEST, -4.9 } }, { { roads.EAST, -5.4 }, { 27, -5.4 } })
root.plaza(site, look)
for _, spot in ipairs(plan.tunnelHills) do
  site:hill(spot, { rock = "#D9CDBB", grass = "#5CCB80", trees = palms, shrubs = shrubs }, 0.62)
end

-- The walk between the office and the machine.
for index = 1, 3 do site:put { planter, -4.02, -2.55 - index * 1.05 } end
for index = 1, 2 do site:put { props.bench(), -3.95, -3.07 - index * 1.05, yaw = 90 } end

-- The container terminal.
site:put { stacks(2, 3, 2), 10.6, -5.2 }
site:put { stacks(3, 3, 3), 13.4, -5.2 }
site:put { stacks(2, 3, 2), 16.1, -5.2 }
site:put { stacks(2, 2, 2), 17.8, -3.6 }
site:put { stacks(1, 2, 1), 10, -3.4 }
site:put { props.supplies(), 11.2, -3.6 }
site:put { props.supplies(), 14.3, -3.8, yaw = 70 }
site:put { props.car(c.orange, true), 12.2, -3.95, yaw = 100 }
site:put { props.car(c.white, true), 16.6, -4.1, yaw = 260 }
site:put { s.row(2, { 1.2, 0, 0 }, tank), 20.4, -3.6 }
gantry(13, -2.75)
gantry(15.6, -2.75)
site:put { freighter(), 14.4, -1.2, yaw = 270, y = Site.WATER - Site.GROUND }

-- The marina.
for index, color in ipairs { c.red, c.blue, c.orange } do
  local x = -6.2 - index * 1.9
  site:put { structures.pier(2.3, 0.36), x, -2 }
  site:node(life.afloat(structures.sailboat(color), x + 0.48, -1.2))
  site:node(life.afloat(structures.motorboat(color), x - 0.48, -0.3, 180))
  site:put { structures.house(0.9, 0.45, 0.62, ({ "#FFE08A", "#FFB3C1", "#9FE3FF" })[index], c.blue), x - 1, -3.5 }
  site:put { index == 1 and props.supplies() or parasols[index], x, -3.3 }
end

for index = 1, 5 do site:put { planter, -8.6 - index * 1.3, -5.9 } end

-- Out at sea, clear of the dredgers.
island(-8.9, 4.4, 1.3, 1.05, 2)
lighthouse(-8.9, 4.4)
for _, args in ipairs { { -3.2, 8.6, 1.7, 1.1, 5 }, { 3.4, 8.8, 1.3, 1, 5 }, { 9.2, 8.6, 1.9, 1.2, 5 },
  { 14.6, 4.2, 1.6, 1.2, 5 },
  { -11.8, 9.6, 1.5, 1.2, 5 }, { 16.6, 9.6, 1.4, 1.1, 5 }, { 20.6, 2.6, 1.3, 1.1, 5 } } do
  island(table.unpack(args))
  site:put { Site.pick(parasols), args[1] - args[3] * 0.35, args[2] - args[4] * 0.62, scale = 0.8 }
end
for index = 1, 7 do site:node(life.afloat(buoy(index % 2 == 0 and c.red or c.green), index * 2.8 - 9.4, 5.7)) end
site:node(life.boats(life.circuit(-6.6, 6.5, 12.8, 11.2, 1.6),
  { structures.sailboat(c.red), structures.motorboat(c.orange), structures.sailboat(c.blue),
    structures.sailboat(c.yellow) }))
site:node(life.boats(life.circuit(11.8, 1, 18, 6.6, 2), { structures.motorboat(c.red), structures.sailboat(c.purple) }))
site:node(life.boats(life.circuit(-12, 1.6, -7, 7, 2), { structures.sailboat(c.green) }))
for _, point in ipairs { { -8, 2.5 }, { 3, 6.5 }, { 13, 1.5 } } do
  site:node(life.birds(point[1], point[2], c.white))
end
water.surface(site, look, -3, water.FAR, shores)

-- Inland.
pool(11, -19)
pool(3, -23.4)
for index, spot in ipairs { { 13.8, -17.8 }, { 16, -19.2 }, { -10.7, -14.4 }, { -10.8, -17 }, { -11, -19.6 },
  { -5.6, -22.7 },
  { -3, -22.8 }, { -0.4, -22.7 }, { 6.2, -22.7 }, { 9, -22.8 }, { 13.6, -22.7 }, { 19.8, -9 }, { 19.8, -12.2 },
    { 19.9, -17 } } do
  villa(spot[1], spot[2], ({ c.white, "#FFE08A", "#9FE3FF", "#FFB3C1" })[index % 4 + 1])
end
site:scatter(s.with(palms, { spacing = 0.8, radius = 0.16, height = 0.9,
  chance = function(x, z) return 0.36 + Site.noise(x, z, 2) * 0.3 end }))
site:scatter { rock, spacing = 0.62, radius = 0.12, chance = 0.45, table.unpack(shrubs) }
site:scatter { plants.flowers(c.red), plants.flowers(c.white), plants.flowers(c.gold), spacing = 0.6, radius = 0.1,
  chance = 0.4 }
site:scatter { plants.tuft("#3DB86A"), spacing = 0.38, radius = 0.04, chance = 0.4 }

return root.template(2, site, "UI/Icon_ship")

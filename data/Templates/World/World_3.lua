-- The red desert: a river at the foot of canyon walls, mesas, cacti and oil wells.

local s = require("solids")
local c = require("palette")
local plan = require("plan")
local Site = require("world.site")
local plants = require("common.plants")
local props = require("common.props")
local structures = require("world.structures")
local life = require("world.life")
local water = require("world.water")
local root = require("world.root")

local look = { ground = "#EDA765", patches = { "#E99F5E", "#F0AF6E", "#F3B876" }, bank = "#B8553A", beach = "#9CC65A",
  water = "#2BB3C4", shallows = "#7FE0D0", road = "#77687A", kerb = "#F8DDB0", line = c.yellow, bridge = c.cream,
  paving = "#FBE7C2" }
local STRATA = { "#B9492F", "#E07B48", "#F6C896", "#CF5C38", "#E88A50" }
local OPEN = { "top", "bottom" }

local saguaros = { plants.saguaro(0.55), plants.saguaro(0.75) }
local rocks = { plants.rock("#C9603C"), plants.rock("#DE8B5A") }
local boulders = { scale = 2, rocks[1], { pos = { -0.16, 0, 0.1 }, scale = 0.6, rocks[2] } }
-- What the wind leaves in the sand.
local ripples = s.row(3, { 0.04, 0, 0.1 },
  s.ribbon { { { -0.2, 0.03 }, { -0.07, -0.01 }, { 0.07, 0.02 }, { 0.2, -0.03 } }, 0.025, "#FAD29A",
    pos = { 0, 0.014, 0 } })
local palms = { plants.palm(0.7), plants.palm(0.9) }

local site = Site.new()

-- Layers of rock, each a little narrower than the one below.
local function mesa(x, z, radiusX, radiusZ, layers)
  local outline, y = Site.blob(x, z, radiusX, radiusZ, radiusX > 1 and 13 or 7, 0.09), 0
  site:paint(4, s.polygon { Site.grown(outline, x, z, 1.16), "#DB8850" })
  for layer = 1, layers do
    local height, color = layer % 3 == 0 and 0.12 or 0.3, STRATA[(layer - 1) % #STRATA + 1]
    local ring = Site.grown(outline, x, z, 1.06 - layer * 0.07 - (layer > 1 and 0.06 or 0))
    site:add(s.extrude { ring, height, color, foot = 0.12, flat = true, drop = "bottom", pos = { 0, y, 0 } })
    y = y + height
    if layer == layers then
      site:add(s.polygon { Site.grown(ring, x, z, 0.86), "#F2AC6C", pos = { 0, y + 0.004, 0 } })
    end
  end
  site:takeWithin(outline, x, z)
  if radiusX > 1 then
    site:put { saguaros[1], x + 0.3, z, y = y, yaw = s.random(0, 90) }
    site:put { rocks[1], x - 0.35, z + 0.1, y = y }
    site:put { plants.agave(), x, z - 0.35, y = y }
  end
end

local nod = { loop = true, ease = "InOutSine", { turn = { { 0, { 0, 0, -14 } }, { 1.5, { 0, 0, 14 } },
  { 3, { 0, 0, -14 } } } } }

local function oilWell(x, z)
  site:put { {
    s.block { 1.3, 0.06, 0.5, c.concrete, drop = "bottom" },
    s.mirror(s.mirrorZ(s.beam { { 0.18, 0.05, 0.15 }, { 0, 0.62, 0.04 }, 0.04, c.steel })),
    s.cylinder { 0.16, 0.16, c.red, axis = "z", segments = 8, pos = { 0.42, 0.22, 0 } },
    s.box { 0.02, 0.55, 0.02, c.chrome, pos = { -0.53, 0, 0 } },
    s.at(0.1, 0, -0.42, s.row(3, { 0.17, 0, 0 }, props.barrel(c.steel))),
  }, x, z, radius = 0.75 }
  site:node { "OilWell", pos = { x, 0.6, z }, Animator = { clip = nod, phase = math.random() }, Mesh = {
    s.box { 0.95, 0.07, 0.07, c.teal, center = true },
    s.extrude { { { -0.42, 0.12 }, { -0.52, 0.12 }, { -0.58, -0.02 }, { -0.54, -0.2 }, { -0.42, -0.04 } }, 0.1,
      c.yellow, axis = "z" },
    s.box { 0.03, 0.34, 0.2, c.steel, pos = { 0.42, -0.32, 0 } },
  } }
end

local function windPump(x, z)
  site:put { structures.trestle(0.2, 0.04, 1.2, c.cream), x, z, radius = 0.4 }
  site:node(life.turning("WindPump", { x - 0.05, 1.2, z - 0.1 }, 25, { 0, 0, 110 }, s.times(10, function(index)
    return { rot = { 0, 0, index * 36 }, s.box { 0.03, 0.34, 0.01, index % 2 == 0 and c.red or c.white,
      taper = { 4.5, 1 } } }
  end)))
end

local waterTower = {
  structures.trestle(0.28, 0.22, 0.7, c.soil),
  s.cylinder { 0.36, 0.45, c.wood, flat = true, foot = 0.15, pos = { 0, 0.7, 0 } },
  s.row(2, { 0, 0.24, 0 }, s.cylinder { 0.368, 0.03, c.steel, drop = OPEN, pos = { 0, 0.9, 0 } }),
  s.cone { 0.42, 0.22, c.teal, flat = true, pos = { 0, 1.15, 0 } },
}

local function adobe(x, z, accent)
  local function storey(width, height, depth)
    return { s.block { width, height, depth, "#FBE3BC", foot = 0.15, drop = "bottom" },
      s.patch { width - 0.14, depth - 0.14, "#E5BC8A", pos = { 0, height + 0.003, 0 } },
      s.row(math.floor(width / 0.2), { 0.2, 0, 0 },
        s.box { 0.035, 0.035, 0.08, c.soil, pos = { 0, height - 0.1, -depth / 2 - 0.03 } }),
      structures.windows(math.floor(width / 0.4), 0.42, height * 0.42, depth, accent) }
  end
  site:put { {
    storey(1, 0.46, 0.75), s.at(0.2, 0.45, 0.08, storey(0.55, 0.38, 0.5)),
    s.pane { 0.2, 0.3, c.dark(accent, 0.3), yaw = 90, pos = { -0.503, 0.15, 0 } },
    s.row(5, { 0, 0, 0.1 }, s.patch { 0.3, 0.06, accent, rot = { 0, 0, 15 }, pos = { -0.64, 0.34, 0 } }),
    s.mirrorZ(s.box { 0.025, 0.3, 0.025, c.soil, pos = { -0.77, 0, 0.22 } }),
  }, x, z, radius = 0.8 }
end

local function solarFarm(x, z, columns, rows)
  local panel = { s.box { 0.05, 0.14, 0.05, c.steel, drop = OPEN }, { pos = { 0, 0.15, 0 }, rot = { -24, 0, 0 },
    s.box { 0.62, 0.02, 0.4, c.white }, s.row(3, { 0.2, 0, 0 }, s.row(2, { 0, 0, 0.19 },
      s.patch { 0.18, 0.17, "#2D5FC4", glow = 0.3, pos = { 0, 0.023, 0 } })) } }
  site:put { s.row(rows, { 0, 0, 0.62 }, s.row(columns, { 0.68, 0, 0 }, panel)), x, z }
  site:takeRect(x - columns * 0.34, z - rows * 0.31, x + columns * 0.34, z + rows * 0.31)
end

local function oasis(x, z)
  local outline = Site.blob(x, z, 0.9, 0.7, 16)
  site:paint(4, s.polygon { Site.grown(outline, x, z, 1.45), look.beach })
  water.pond(site, outline, "#3FCBD0")
  for index, point in ipairs(Site.grown(outline, x, z, 1.25)) do
    if index % 2 == 0 then
      site:put { index > 4 and index <= 10 and Site.pick(palms) or plants.bush("#6DBE52"), point[1], point[2],
        yaw = s.random(0, 360) }
    end
  end
  site:take(x, z, 1.25)
end

local function tumbleweed(x1, x2, z)
  local ball = s.around(3, s.torus { 0.1, 0.012, "#B98A4A", segments = 6, sides = 3, rot = { 70, 0, 0 } })
  site:node { "Tumbleweed", Animator = { clip = life.tour({ { x1, z }, { x2, z } }, 0.8), phase = math.random() },
    life.turning("Ball", { 0, 0.1, 0 }, 0, { 380, 0, 0 }, ball) }
  site:takePath({ { x1, z }, { x2, z } }, 0.1)
end

water.river(site, look)
root.plaza(site, s.with(look, { border = { plants.barrelCactus(c.pink), plants.agave() } }))
for _, spot in ipairs(plan.tunnelHills) do
  mesa(spot[1], spot[2], spot[3] * 1.1, spot[4] * 1.1, spot[3] > 1 and 4 or 3)
end

-- The canyon's wall leaves a gap for each bridge.
for _, x in ipairs { -15, -12, -5.9, -3, 0, 3, 6, 9, 12, 15, 21 } do
  mesa(x, 10.3 + s.random(-0.2, 0.3), 2, 1.55, math.random(4, 5))
  mesa(x + 0.2, 13, 2, 1.8, 7)
end
for _, args in ipairs { { 14.8, 1.2, 1.7, 1.4, 5 }, { 21, 0.5, 1.7, 2.2, 5 }, { 21, -6, 1.8, 2.3, 7 },
  { 21, -13.5, 1.7, 2.2, 5 },
  { -12.4, 1.4, 1.8, 1.7, 5 }, { -13.6, -4.4, 1.4, 1.5, 4 }, { -12.4, -18.6, 1.6, 1.7, 4 }, { -7.6, -24.4, 2, 1.5, 4 },
  { 5, -24.4, 2.2, 1.5, 4 }, { 14.4, -24.4, 2, 1.5, 4 }, { 10.8, 2.7, 0.55, 0.5, 7 }, { 11.7, 1.7, 0.4, 0.4, 4 },
  { -7.4, -0.2, 0.45, 0.4, 4 }, { 16.4, -19, 0.6, 0.5, 7 }, { -10.6, -14.6, 0.5, 0.5, 5 },
    { 0.6, -23.4, 0.55, 0.5, 5 } } do
  mesa(table.unpack(args))
end

oasis(-7.1, 2.2)
oasis(10.2, -18.6)
solarFarm(11.4, -4.5, 4, 3)
for _, spot in ipairs { { 14.6, -4.8 }, { 16, -2.8 }, { 13.6, -18.2 }, { 9.8, -23 } } do oilWell(spot[1], spot[2]) end
adobe(11.4, -1, c.teal)
adobe(-10.6, -3.4, c.blue)
adobe(-3.6, -22.9, c.red)
site:put { waterTower, 13, -2, radius = 0.5 }
site:put { waterTower, -10.4, -5.8, radius = 0.5 }
windPump(9.3, -1.2)
windPump(-1.8, -22.7)
tumbleweed(-17, 25, -21.8)

site:node(life.boats(life.circuit(-7.2, 6.6, 16.2, 7.2, 0.5),
  { structures.motorboat(c.red), structures.motorboat(c.yellow) }))
site:node(life.birds(12, 3, "#5A4038"))
site:node(life.balloon(-6.6, 6.4, c.purple))
site:node(life.balloon(11.6, 5.6, c.teal))

site:scatter { boulders, spacing = 2.6, radius = 0.35, height = 0.4, chance = 0.5 }
site:scatter(s.with(saguaros, { spacing = 0.9, radius = 0.16, height = 0.7,
  chance = function(x, z) return 0.45 + Site.noise(x, z, 3) * 0.4 end }))
site:scatter { plants.barrelCactus(c.pink), plants.barrelCactus(c.gold), plants.agave(), plants.bush("#B5B85A"),
  rocks[1], rocks[2],
  spacing = 0.58,
  radius = 0.12, chance = 0.5 }
site:scatter { ripples, spacing = 0.9, radius = 0.15, chance = 0.6, yaw = 0 }
site:scatter { plants.tuft("#C9A24A"), plants.tuft("#9DB050"), { scale = 0.35, rocks[1] }, spacing = 0.38,
  radius = 0.05,
  chance = 0.4 }

return root.template(3, site, "UI/Icon_truck")

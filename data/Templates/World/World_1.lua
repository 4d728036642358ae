-- The green valley: a river, woods and hills, and farms all round.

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

local look = { ground = c.grass, patches = { "#86CE54", "#9ADB62", "#A3E068" }, bank = c.soil, beach = "#EEDDA4",
  water = "#3DB4EE", shallows = "#86DEF7", road = c.road, kerb = c.concrete, line = c.cream, bridge = c.red,
  paving = "#F1E4C8", border = { plants.bush("#FF8FB5"), plants.bush("#55BE50") } }

local trees = { plants.tree(c.leaves), plants.tree("#57BE4E"), plants.tree("#6DC843"), plants.tree(c.leaves, c.red) }
local pines = { plants.pine("#2E9E62"), plants.pine("#3BAE63") }
local blossom = { plants.tree("#FF9EC4"), plants.tree("#FFB83D") }
local rock = plants.rock(c.stone)
local shrubs = { plants.bush(c.leaves), plants.bush("#62C24A"), plants.bush("#62C24A"), rock }
local flowers = { plants.flowers(c.white), plants.flowers(c.gold), plants.flowers(c.pink), plants.flowers("#B48CFF") }
local hills = { rock = "#C59A6C", grass = "#7CCB4E", trees = pines,
  shrubs = { shrubs[2], rock, flowers[1], flowers[2] } }

local site = Site.new()

local crops = {
  wheat = function(length)
    return s.box { length, 0.13, 0.19, "#E0A932", to = "#FFDF6B", taper = { 1, 0.6 }, drop = "bottom" }
  end,
  lavender = function(length)
    return s.box { length, 0.12, 0.18, "#5FA858", to = "#BE8CFF", taper = { 1, 0.55 }, drop = "bottom" }
  end,
  cabbage = function(length)
    return s.row(math.floor(length / 0.24), { 0.24, 0, 0 },
      s.cylinder { 0.085, 0.08, c.leaves, to = "#A8EC78", topRadius = 0.045, segments = 5, drop = "bottom" })
  end,
  pumpkin = function(length)
    return { s.patch { length, 0.07, c.leaves, pos = { 0, 0.03, 0 } }, s.row(math.floor(length / 0.34), { 0.34, 0, 0 },
      s.sphere { 0.075, c.orange, segments = 6, scale = { 1, 0.8, 1 }, pos = { 0, 0.06, 0 } }) }
  end,
}

local function field(x1, z1, x2, z2, crop)
  site:paint(5, s.polygon { s.rounded(s.rect(x1, z1, x2, z2), 0.2, true, 2), c.soil })
  site:put { s.row(math.floor((z2 - z1 - 0.1) / 0.28), { 0, 0, 0.28 }, crops[crop](x2 - x1 - 0.24)), (x1 + x2) / 2,
    (z1 + z2) / 2 }
  site:takeRect(x1, z1, x2, z2)
end

local sheep = props.sheep()

local function pasture(x1, z1, x2, z2)
  site:add(props.fence({ { x1, z1 }, { x2, z1 }, { x2, z2 }, { x1, z2 }, { x1, z1 } }, c.cream))
  site:node(life.convoy("Sheep", life.tour(life.circuit(x1 + 0.35, z1 + 0.35, x2 - 0.35, z2 - 0.35, 0.6), 0.07),
    { sheep, count = 3, y = Site.GROUND }))
  for side = -1, 1, 2 do
    site:put { sheep, (x1 + x2) / 2 + side * 0.25, (z1 + z2) / 2 + side * 0.1, yaw = 150 + side * 70 }
  end
  site:takeRect(x1, z1, x2, z2)
end

local function windmill(x, z)
  site:put { {
    s.cylinder { 0.4, 0.2, c.stone, topRadius = 0.38, segments = 8, flat = true, drop = "bottom" },
    s.cylinder { 0.36, 1.1, c.cream, topRadius = 0.24, segments = 8, flat = true, drop = "bottom" },
    s.cone { 0.32, 0.34, c.brick, segments = 8, flat = true, pos = { 0, 1.1, 0 } },
    s.box { 0.16, 0.34, 0.1, c.soil, pos = { 0, 0, -0.36 } },
  }, x, z, yaw = 22, radius = 0.65 }
  site:node(life.turning("Windmill", { x - 0.15, 1.05, z - 0.37 }, 22, { 0, 0, 35 }, {
    s.cylinder { 0.06, 0.2, c.soil, axis = "z", segments = 6 },
    s.times(4, function(index)
      return { rot = { 0, 0, index * 90 }, pos = { 0, 0, -0.05 }, s.box { 0.03, 0.8, 0.03, c.soil },
        s.box { 0.19, 0.58, 0.012, c.white, glow = 0.4, pos = { 0.105, 0.2, 0 } } }
    end),
  }))
end

local function cottage(x, z, roof)
  site:put { { structures.house(0.85, 0.42, 0.62, c.cream, roof),
    s.box { 0.11, 0.3, 0.11, c.brick, pos = { 0.22, 0.55, 0.1 } } },
    x, z, radius = 0.7 }
  site:node(life.smoke(x + 0.22, 0.85, z + 0.1))
end

local function farm(x, z)
  site:paint(4, s.polygon { Site.blob(x + 0.1, z - 0.15, 1.35, 0.95, 14), "#E3CB94" })
  site:put { {
    structures.house(1.15, 0.55, 0.85, "#E5493C", "#5B6784"),
    s.at(0.95, 0, 0.1, s.cylinder { 0.26, 1, c.concrete, foot = 0.15, drop = { "top", "bottom" } },
      s.lathe { { { 0.28, 0 }, { 0.2, 0.14 }, { 0, 0.22 } }, c.blue, pos = { 0, 1, 0 } }),
    s.at(0.2, 0, -0.72, s.row(3, { 0.26, 0, 0.03 }, props.bale())),
  }, x, z, radius = 1.25 }
end

local lily = { s.disc { 0.08, "#4DBB5A", segments = 6 }, s.cone { 0.035, 0.05, c.pink, segments = 4, glow = 0.4 } }
local duck = {
  s.sphere { 0.06, c.white, segments = 5, glow = 0.3, scale = { 1, 0.8, 1.4 }, pos = { 0, 0.02, 0 } },
  s.sphere { 0.035, c.white, segments = 5, glow = 0.3, pos = { 0, 0.09, 0.06 } },
  s.box { 0.025, 0.012, 0.04, c.orange, pos = { 0, 0.08, 0.1 } },
}

local function pond(x, z)
  local outline = Site.blob(x, z, 1.15, 0.85, 18)
  site:paint(4, s.polygon { Site.grown(outline, x, z, 1.16), look.beach })
  water.pond(site, outline, "#5CCBF4")
  site:node(life.convoy("Ducks", life.tour(life.circuit(x - 0.5, z - 0.35, x + 0.5, z + 0.35, 0.5), 0.1),
    { duck, duck, y = -0.015 }))
  site:put { { s.at(0.7, 0, 0.2, lily), s.at(-0.7, 0, -0.1, lily), lily }, x, z, y = 0.02, radius = 1.3 }
end

local farBank = water.river(site, look)
root.plaza(site, look)
for _, spot in ipairs(plan.tunnelHills) do site:hill(spot, hills, 0.62) end

farm(11.6, -1.3)
field(9.9, -5.6, 12.6, -3.6, "cabbage")
field(13, -5.6, 16.8, -2.8, "wheat")
field(13.6, -2.3, 16.8, -0.6, "pumpkin")
pasture(9.8, 0.7, 12.6, 3)
windmill(14.6, 1.6)
pond(-6.85, 1.9)
cottage(-10.8, -3.6, c.brick)
cottage(-10.6, 0.2, c.blue)
field(-14.4, -2.6, -12, 0.6, "lavender")
pond(10.4, -18.6)
cottage(13.2, -17.7, c.teal)
field(14.4, -20, 17, -17.2, "lavender")
farm(-4.4, -23.3)
field(-2.2, -24.6, 1.6, -22, "wheat")
field(2, -24.2, 4.6, -22, "pumpkin")
pasture(5.2, -24.4, 8, -22.1)
windmill(-10.7, -15)
field(-13.6, -19.6, -10, -16.6, "wheat")
cottage(3.6, 9.7, c.brick)
site:put { structures.pier(1.2, 0.36), 2.6, 7.6 }
site:node(life.afloat(structures.motorboat(c.blue), 3.1, 7.75, 80))

for _, args in ipairs { { -12.6, 10.6, 2, 1.5 }, { -5, 11, 2.3, 1.6 }, { 0.4, 11.4, 1.8, 1.4 }, { 8, 11, 2.4, 1.6 },
  { 13.8, 10.8, 2, 1.5 }, { 21, 0, 1.7, 2.2 }, { 21, -7, 1.7, 2.3 }, { 21, -14.5, 1.6, 2 }, { 12, -24, 2.2, 1.5 },
  { -9.5, -24, 2, 1.5 }, { -13.6, -5, 1.2, 1.3 } } do
  site:hill(args, hills, 0.4)
end
for _, point in ipairs(farBank) do
  if math.random() < 0.45 and math.abs(point[1] + 9) > 1 and point[1] ~= 18 then
    site:put { rock, point[1], point[2] - 0.08, y = -0.08, yaw = s.random(0, 360), scale = s.random(0.8, 1.4) }
  end
end

site:node(life.boats(life.circuit(-7.2, 6.6, 16.2, 7.2, 0.5),
  { structures.sailboat(c.red), structures.motorboat(c.green), structures.sailboat(c.orange) }))
site:node(life.birds(-6.5, 6, c.white))
site:node(life.birds(12, 4, c.white))
site:node(life.balloon(8.4, -22, c.red))

local function woods(x, z) return 0.42 + Site.noise(x, z, 1) * 0.75 end
site:scatter(s.with(pines, { spacing = 0.7, radius = 0.2, height = 1,
  chance = function(x, z) return woods(x, z) - 0.45 end }))
site:scatter(s.with(blossom, { spacing = 2.2, radius = 0.22, height = 0.8, chance = 0.55 }))
site:scatter(s.with(trees, { spacing = 0.75, radius = 0.22, height = 0.8,
  chance = function(x, z) return math.max(woods(x, z), 0.25) end }))
site:scatter(s.with(shrubs, { spacing = 0.62, radius = 0.12, chance = 0.4 }))
site:scatter(s.with(flowers, { spacing = 0.55, radius = 0.1, chance = 0.45 }))
site:scatter { plants.tuft("#5DB845"), spacing = 0.36, radius = 0.04, chance = 0.4 }

return root.template(1, site, "UI/Icon_truck")

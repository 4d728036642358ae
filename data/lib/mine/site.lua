-- The gem mine's crag, yard and road, and how they stand before it is bought.

local s = require("solids")
local c = require("palette")
local fx = require("effects")
local plan = require("plan")
local gems = require("common.gems")
local plants = require("common.plants")
local props = require("common.props")
local signs = require("common.signs")
local variants = require("common.variants")
local layout = require("mine.layout")

local DARK = layout.dark
local PARKING = layout.parking
local ROAD = layout.road
local LINES_X = layout.linesX
local CRAG = layout.crag
local ORE = "#9C93B8"
local LOOKS = {
  { rock = ORE, cap = "#86CE54", gravel = "#E2D3C0",
    plants = { plants.pine("#2E9E62"), plants.bush("#62C24A"), plants.pine("#3BAE63") } },
  { rock = "#8FA9C4", cap = "#74D690", gravel = "#F3E6C4",
    plants = { plants.palm(0.7), plants.bush("#FF7FAE"), plants.palm(0.55) } },
  { rock = "#C9603C", cap = "#F2AC6C", gravel = "#F3D2A4",
    plants = { plants.saguaro(0.7), plants.agave(), plants.saguaro(0.5) } },
}

local site = {}

local function boulder(x, y, z, radius, rock)
  return s.at(x, y, z, plants.boulder(radius, c.light(rock or ORE, s.random(0, 0.25)), math.random(99)))
end

-- An opening in a face that looks towards -z, between timbers.
local function portal(width, height)
  return {
    s.pane { width, height, DARK, glow = 1, pos = { 0, height / 2, -0.035 } },
    s.mirror(s.box { 0.08, height, 0.2, c.wood, pos = { width / 2 + 0.02, 0, -0.04 }, drop = "bottom" }),
    s.block { width + 0.24, 0.09, 0.24, c.wood, pos = { 0, height, -0.04 } },
    s.sphere { 0.035, c.lamp, glow = 1, segments = 6, pos = { 0, height + 0.04, -0.18 } },
  }
end

local function crag(look)
  local x, z = plan.miningPlot.x, plan.miningPlot.z
  local outline = s.rounded(s.rect(x[1], CRAG.face, x[2], z[2]), 0.2, true, 1)
  return {
    s.times(3, function(layer)
      return s.extrude { outline, CRAG.top / 3 - (layer == 3 and 0.01 or 0),
        c.light(look.rock, layer == 2 and 0.3 or 0),
        foot = 0.15, drop = { "top", "bottom" }, pos = { 0, (layer - 1) * CRAG.top / 3, 0 } }
    end),
    s.extrude { s.rounded(s.rect(x[1] - 0.04, CRAG.face - 0.04, x[2] + 0.04, z[2]), 0.2, true, 1), 0.08, look.cap,
      bevel = 0.03, drop = "bottom", pos = { 0, CRAG.top - 0.08, 0 } },
    s.times(12, function(index)
      return boulder(x[1] + index * 0.55 - 0.2, 0.45, z[2] + s.random(-0.1, 0.15), s.random(0.45, 0.7), look.rock)
    end),
    s.times(4, function(index)
      return boulder(x[1] + 0.05, 0, CRAG.face + index * 0.4, s.random(0.28, 0.45), look.rock)
    end),
    s.times(5, function(index)
      local between = LINES_X[1] + (index - 1.5) * 1.1
      return { boulder(between, 0, CRAG.face - 0.02, 0.2, look.rock),
        boulder(between + 0.1, CRAG.top - 0.1, CRAG.face + 0.08, 0.16, look.rock),
        gems.cluster { 0.36, gems.color(index), pos = { between, 0.15, CRAG.face - 0.1 }, yaw = index * 70 } }
    end),
    s.times(6, function(index)
      return gems.cluster { s.random(0.5, 0.8), gems.color(index + 1), yaw = index * 50,
        pos = { x[1] + index * 1.05 - 0.4, 0.95, z[2] - 0.15 } }
    end),
    s.at(ROAD.west, 0, CRAG.face, portal(0.56, 0.56)), s.at(ROAD.east, 0, CRAG.face, portal(0.56, 0.56)),
    s.times(#LINES_X, function(index) return s.at(LINES_X[index], 0, CRAG.face, portal(0.4, 0.52)) end),
  }
end

local function ground(look)
  local x, z = plan.miningPlot.x, plan.miningPlot.z
  local outline = s.rounded(s.rect(x[1], z[1], x[2], CRAG.face + 0.5), 0.5, true)
  return {
    s.extrude { outline, 0.04, look.gravel, pos = { 0, -0.04, 0 }, drop = "bottom" },
    s.ribbon { outline, 0.09, c.light(look.gravel, 0.6), height = 0.03, closed = true },
    s.times(26, function()
      return s.disc { s.random(0.06, 0.22), c.mix(look.gravel, c.soil, 0.14), segments = 7,
        pos = { s.random(10.8, 15), 0.001, s.random(-14, -8.6) } }
    end),
  }
end

function site.land() return variants(LOOKS, function(look) return { ground(look), crag(look) } end) end

local function oreCart(color)
  return {
    s.at(0, 0.05, 0, s.row(2, { 0, 0, 0.18 }, s.cylinder { 0.045, 0.24, c.tyre, axis = "x", segments = 7 })),
    s.block { 0.2, 0.16, 0.3, c.brick, taper = 1.3, pos = { 0, 0.07, 0 } },
    s.heap { 0.12, 0.08, ORE, segments = 6, flat = true, scale = { 1, 1, 1.45 }, pos = { 0, 0.23, 0 } },
    gems.cluster { 0.18, color, pos = { 0, 0.25, 0 } },
  }
end

-- What stands where a gem line has yet to be built: a track out of the crag, with a cart and spoil.
function site.diggings(index)
  local length = 1.5 + index % 2 * 0.5
  return s.at(LINES_X[index], 0, CRAG.face - length / 2,
    s.row(math.floor(length / 0.2), { 0, 0, 0.2 }, s.box { 0.32, 0.02, 0.07, c.wood, drop = "bottom" }),
    s.mirror(s.box { 0.025, 0.04, length, c.steel, pos = { 0.1, 0, 0 }, drop = "bottom" }),
    s.at(0, 0.03, 0.35 - index % 3 * 0.35, oreCart(gems.color(index))),
    s.at(0, 0, -length / 2 - 0.25, boulder(0, 0, 0, 0.24), boulder(0.26, 0, -0.1, 0.13),
      gems.cluster { 0.45, gems.color(index + 1), pos = { -0.14, 0, -0.16 }, yaw = index * 60 }))
end

-- Painted in the middle of the yard.
local function emblem()
  local function facet(shade, ...) return s.polygon { { ... }, c.light(c.purple, shade), pos = { 0, 0.003, 0 } } end
  local point = { 0, -0.6 }
  return s.at(0, 0.003, 0, s.turned(12.55, -12.75, 35,
    s.disc { 0.85, c.cream, segments = 24 },
    s.ribbon { s.circle(0.85, 24), 0.07, c.light(c.purple, 0.4), closed = true, pos = { 0, 0.003, 0 } },
    facet(0.25, point, { 0.22, 0.15 }, { -0.22, 0.15 }), facet(0.7, { -0.22, 0.15 }, { 0.22, 0.15 }, { 0, 0.5 }),
    s.mirror(facet(0, point, { 0.56, 0.15 }, { 0.22, 0.15 }),
      facet(0.45, { 0.22, 0.15 }, { 0.56, 0.15 }, { 0.32, 0.5 }, { 0, 0.5 }))))
end

function site.road()
  local path = s.rounded({ { ROAD.west, ROAD.hidden }, { ROAD.west, ROAD.south }, { ROAD.east, ROAD.south },
    { ROAD.east, ROAD.hidden } }, 0.55)
  return {
    s.at(0, 0.004, 0, s.ribbon { path, 0.62, c.road }),
    s.at(0, 0.008, 0, s.along(path, 0.4, s.patch { 0.035, 0.18, c.cream })),
    s.at(10.56, 0.006, -12.5, s.row(4, { 0, 0, 1 }, s.row(5, { 0, 0, 0.13 }, s.patch { 0.16, 0.065, c.yellow }))),
    emblem(), s.at(15.15, 0, -11.4, props.barrels(c.blue)), s.at(15.15, 0, -9.1, props.barrels(c.yellow)),
    s.at(12.9, 0, -12, s.mirror(s.row(2, { 0, 0, 3 }, s.at(3.22, 0, 0, props.lamp())))),
  }
end

-- What covers the crag until the works are built: a peak that bristles with crystals, and trees on either side.
local function summit(look)
  return { s.at(12.9, CRAG.top, -7.4,
    boulder(0, 0, 0.1, 0.7, look.rock), boulder(-0.8, 0, 0, 0.45, look.rock), boulder(0.85, 0, -0.05, 0.5, look.rock),
    gems.cluster { 1.15, gems.color(1), pos = { 0, 0.4, -0.1 } },
    gems.cluster { 0.7, gems.color(2), pos = { -0.6, 0.1, -0.35 }, yaw = 70 },
    gems.cluster { 0.6, gems.color(3), pos = { 0.65, 0.1, -0.45 }, yaw = 200 },
    s.times(8, function(index)
      local side, place = index % 2 * 2 - 1, (index + 1) // 2
      return s.turned(side * (1.1 + 0.48 * place), place % 2 * 0.55 - 0.4, index * 80,
        look.plants[(index + place) % #look.plants + 1])
    end)) }
end

function site.locked()
  local function boards(width)
    return { s.beam { { -width, 0.08, -0.16 }, { width, 0.44, -0.16 }, 0.05, c.light(c.wood) },
      s.beam { { width, 0.08, -0.18 }, { -width, 0.44, -0.18 }, 0.05, c.wood } }
  end
  return { "Lock",
    Mesh = {
      s.at(ROAD.west, 0, CRAG.face, boards(0.3)), s.at(ROAD.east, 0, CRAG.face, boards(0.3)),
      s.times(#LINES_X, site.diggings),
      s.times(12, function(index)
        local x, z = index % 2 == 0 and s.random(9.9, 10.6) or s.random(15.3, 15.9), -8.6 - index * 0.5
        return { boulder(x, 0, z, s.random(0.16, 0.32)),
          gems.cluster { s.random(0.3, 0.6), gems.color(index), pos = { x - 0.15, 0, z - 0.2 }, yaw = index * 80 } }
      end),
      s.times(#LINES_X, function(index) return s.at(LINES_X[index], 0, CRAG.face, boards(0.22)) end),
    },
    variants(LOOKS, summit),
    { "Glitter", pos = { 12.9, 0.4, -9.6 }, Particles = fx.sparkle { area = { 2.6, 0.3, 1.3 }, rate = 8 } },
    -- The sign's canvas is a child of the site itself.
    s.with(signs.purchase { "Sign", title = "Gem Factory", picture = "UI/diamond_11", currency = "UI/diamond_11",
      price = "1000" }[2],
      { pos = { 12.9, 0.9, -11.6 } }),
  }
end

function site.parkingSpot(index)
  return { "Point" .. index, pos = { PARKING.x, 0, PARKING.z[index] },
    Mesh = { s.ribbon { { { -0.6, 0.25 }, { 0.42, 0.25 }, { 0.42, -0.25 }, { -0.6, -0.25 } }, 0.03, c.white,
      pos = { 0, 0.006, 0 } } } }
end

return site

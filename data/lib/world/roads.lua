-- The road that runs round every world, its branches to the plots, and its traffic.

local s = require("solids")
local c = require("palette")
local plan = require("plan")
local Site = require("world.site")
local props = require("common.props")
local life = require("world.life")

local roads = { WEST = -8.9, EAST = 18, SOUTH = -21, WIDTH = 0.8 }

-- Round the far side of the railway's tunnel, the town and the mine.
local AROUND = { { roads.WEST, -7.4 }, { -11.9, -7.4 }, { -11.9, -12.2 }, { roads.WEST, -12.2 },
  { roads.WEST, roads.SOUTH },
  { roads.EAST, roads.SOUTH } }

local cars = { props.car(c.red), props.car(c.blue, true), props.car(c.yellow), props.car(c.white),
  props.car(c.teal, true) }

-- A road through those points, which gives way to any that has `priority`.
function roads.lay(site, look, points, priority)
  local path, layer = s.rounded(points, 0.9, false, 5), priority and 7 or 6
  site:paint(5, s.ribbon { path, roads.WIDTH + 0.2, look.kerb })
  site:paint(layer, s.ribbon { path, roads.WIDTH, look.road })
  site:paint(layer + 0.5, s.along(path, 0.6, s.patch { 0.04, 0.26, look.line }))
  site:takePath(path, roads.WIDTH + 0.1)
  return path
end

local function branches(site, look)
  local streets, town, yard = plan.townStreets, plan.town, plan.forkliftYard
  for _, points in ipairs {
    { { roads.WEST, streets.z[2] }, { town.x[1] + 0.3, streets.z[2] } },
    { { roads.WEST, streets.z[4] }, { town.x[1] + 0.3, streets.z[4] } },
    { { plan.townAvenue.x, roads.SOUTH }, { plan.townAvenue.x, town.z[1] + 0.3 } },
    { { town.x[2] - 0.3, streets.z[3] }, { roads.EAST, streets.z[3] } },
    { { yard.x[2] - 0.2, -6.9 }, { 8.9, -6.9 }, { 8.9, -5.8 } },
  } do
    roads.lay(site, look, points)
  end
end

local function lamps(site, path)
  for _, step in ipairs(s.along(path, 2.6)) do
    local yaw = step.rot[2]
    local x, z = step.pos[1] + 0.78 * math.cos(math.rad(yaw)), step.pos[3] - 0.78 * math.sin(math.rad(yaw))
    if site:fits(x, z, 0.01, 0) then site:put { props.lamp(), x, z, yaw = yaw, radius = 0.1 } end
  end
end

-- Lays the ring road, which comes in through the points `from` and leaves through `to`; both ends are out of sight.
function roads.ring(site, look, from, to)
  local points = {}
  for _, part in ipairs { from, AROUND, to } do table.move(part, 1, #part, #points + 1, points) end
  local path = roads.lay(site, look, points, true)
  branches(site, look)
  lamps(site, path)
  for _, way in ipairs { path, Site.reversed(path) } do
    site:node(life.convoy("Traffic", life.tour(way, 1.1), s.with(cars, { count = 8, y = -0.01, side = 0.2 })))
  end
end

return roads

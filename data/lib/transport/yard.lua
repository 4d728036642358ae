-- The truck area: the way to the crane and the way back, which are roads on land and channels in the harbour, and the
-- office.

local s = require("solids")
local c = require("palette")
local plants = require("common.plants")
local props = require("common.props")
local anim = require("anim")
local plan = require("plan")
local markers = require("common.markers")
local looks = require("transport.looks")
local parts = require("transport.parts")
local truck = require("transport.truck")
local boats = require("transport.boats")
local office = require("transport.office")

local HARBOUR = 2
local CORNER = 0.6

-- The lines that vehicles' nodes follow, as { x, z }. Both must hold the longest queue: six trucks 0.5 apart, or six
-- ships 1 apart.
local function route(stop, keepRight, entry, exit)
  local x, z = stop.pos[1], stop.pos[3] - keepRight
  return { transport = { entry, { entry[1], z }, { x, z } }, exit = { { x, z }, { exit[1], z }, exit } }
end

local ROADS = route(plan.truckStop, truck.KEEP_RIGHT, { 2.6, -0.6 }, { -3.8, -0.9 })
-- The z of the fairway, which passes the heads of all lanes: ships take it to their channels and from them to the way
-- to the crane. The game reads it from the node "Fairway".
local FAIRWAY_Z = -0.8
-- Idle ships wait in a row on the way back, so it runs on past the end of the quay, along it, and at the row's end
-- turns up towards the fairway. The fairway passes the row, so the row keeps a hull's width below it, and room for the
-- swing of a hull that turns onto the fairway above it: the hulls of both keep to the right of their lines.
local ROW_Z = FAIRWAY_Z - 1.15
local ROW_END_X = -5.8
local CHANNELS = route(plan.shipStop, boats.KEEP_RIGHT, { 4.2, -1.3 }, { -3.9, ROW_Z })
for _, point in ipairs({ { ROW_END_X, ROW_Z }, { ROW_END_X, -1.1 } }) do table.insert(CHANNELS.exit, point) end

local function spline(name, line)
  return { name,
    Spline = { radius = CORNER, points = s.times(#line, function(index)
      return { line[index][1], 0, line[index][2] }
    end) },
    { "Follower" },
  }
end

local function road(look)
  local WIDTH, side = 0.5, truck.KEEP_RIGHT
  local top = plan.truckLoop.z[2]
  local entry, exit = ROADS.transport, ROADS.exit
  local path = s.rounded({ { entry[1][1], top }, entry[2], exit[2], { exit[3][1], top } }, CORNER, false, 6)
  local chevron = { { -0.09, -0.06 }, { 0, 0.01 }, { 0.09, -0.06 }, { 0.09, 0 }, { 0, 0.07 }, { -0.09, 0 } }
  local stop = plan.truckStop.pos
  return {
    s.ribbon { path, WIDTH, look.road, offset = side, pos = { 0, 0.004, 0 } },
    s.times(2, function(edge)
      local sign = edge == 1 and -1 or 1
      return {
        s.ribbon { path, 0.05, look.kerb, height = 0.025, offset = side + sign * (WIDTH / 2 + 0.025) },
        s.ribbon { path, 0.018, c.white, offset = side + sign * (WIDTH / 2 - 0.035), pos = { 0, 0.006, 0 } },
      }
    end),
    s.along(path, 1.05, s.polygon { chevron, c.white, pos = { side, 0.006, 0 } }),
    s.at(stop[1], 0.008, stop[3],
      s.patch { 0.74, 0.4, c.yellow }, s.patch { 0.68, 0.34, look.road, pos = { 0, 0.001, 0 } },
      s.row(5, { 0.125, 0, 0 }, s.patch { 0.03, 0.33, c.yellow, rot = { 0, 25, 0 }, pos = { 0, 0.002, 0 } })),
  }
end

-- A wash on the way back. New trucks appear anywhere on this road, so it has no roof to hide them.
local function wash(look)
  local corner = ROADS.exit[2]
  local brush = s.times(4, function(ring)
    return s.cylinder { 0.06, 0.07, ring % 2 == 0 and c.white or c.water, segments = 7, drop = "bottom",
      pos = { 0.25, ring * 0.07 - 0.02, 0 } }
  end)
  return s.turned(corner[1] + 1.1, corner[2] + truck.KEEP_RIGHT, 90,
    s.patch { 0.42, 0.6, c.mix(look.road, c.water, 0.45), pos = { 0, 0.009, 0 } },
    s.mirror(brush, s.block { 0.08, 0.46, 0.1, look.wall, foot = 0.15, pos = { 0.35, 0, 0 }, drop = "bottom" }),
    s.block { 0.82, 0.09, 0.13, look.roof, pos = { 0, 0.44, 0 } })
end

local function fuelStation(look)
  local pump = {
    s.block { 0.12, 0.24, 0.1, c.red, drop = "bottom" },
    s.pane { 0.07, 0.06, c.white, glow = 0.5, pos = { 0, 0.17, -0.051 } },
  }
  return {
    s.block { 1.3, 0.03, 0.55, look.kerb, drop = "bottom" },
    s.at(0.22, 0.03, 0.03,
      s.mirror(s.box { 0.06, 0.08, 0.22, c.steel, pos = { 0.18, 0, 0 }, drop = "bottom" }),
      s.cylinder { 0.15, 0.62, c.white, axis = "x", bevel = 0.04, pos = { 0, 0.19, 0 } },
      s.cylinder { 0.154, 0.14, c.red, axis = "x", pos = { 0, 0.19, 0 } }),
    s.at(-0.38, 0.03, -0.1, s.row(2, { 0.22, 0, 0 }, pump)),
  }
end

local function island(variant, look)
  local tyres = s.times(3, function(level)
    return s.torus { 0.075, 0.032, level == 2 and c.white or c.red, segments = 8, sides = 4,
      pos = { 0, level * 0.055, 0 } }
  end)
  local shrubs = { { -2.85, -1.4, 0.17 }, { -2.6, -1.7, 0.11 }, { -0.95, -1.35, 0.13 }, { 1.7, -1.45, 0.17 },
    { 1.45, -1.75, 0.1 } }
  return {
    s.extrude { s.rounded(s.rect(-3.2, -2.02, 2.08, -1.08), 0.35, true, 3), 0.025, look.island, drop = "bottom" },
    s.times(#shrubs, function(index)
      local x, z, size = table.unpack(shrubs[index])
      return s.at(x, 0.02, z, plants.shrub(variant, size, index))
    end),
    s.at(0.35, 0.02, -1.5, fuelStation(look)),
    s.at(-1.35, 0, -1.75, tyres),
    s.at(-2.2, 0.02, -1.25, props.floodlight()),
    s.times(7, function(index)
      return s.at(index * 0.62 - 3.4, 0.02, index % 2 == 0 and -1.85 or -1.24, look.weeds[index % #look.weeds + 1])
    end),
    s.at(3.25, 0, -1.3, props.barrier()),
    s.at(3.2, 0, -2.3, props.barrel(c.blue)), s.at(3.33, 0, -2.2, props.barrel(c.yellow)),
    s.at(3.15, 0, -1.8, props.cone()),
  }
end

local function landYard(variant)
  local look = looks[variant]
  local x, z = plan.truckLoop.x, plan.truckLoop.z
  return { "Ground", Mesh = {
    s.box { x[2] - x[1], 0.06, z[2] - z[1], look.ground, pos = { (x[1] + x[2]) / 2, -0.06, (z[1] + z[2]) / 2 },
      drop = "bottom" },
    road(look), island(variant, look), wash(look),
  } }
end

-- Piles mark the berth under the crane, and buoys the two ends of the basin.
local function harbourYard()
  local stop, quay = plan.shipStop.pos, plan.shoreline[3][2]
  local pile = {
    s.cylinder { 0.05, 0.3, c.wood, foot = 0.35, segments = 6, pos = { 0, parts.WATER - 0.02, 0 },
      drop = { "top", "bottom" } },
    s.cylinder { 0.055, 0.04, c.white, segments = 6, pos = { 0, 0.16, 0 }, drop = "bottom" },
  }
  return {
    { "Fairway", pos = { 0, 0, FAIRWAY_Z } },
    { "Berth", Mesh = { s.at(stop[1], 0, quay + 0.07, s.row(8, { 0.95, 0, 0 }, pile)) } },
    { "Buoys", Animator = { clip = anim.bob(0.02, 2.3) },
      Mesh = { s.at(-6.35, 0, -1.75, parts.buoy(c.red)), s.at(4.8, 0, -1.75, parts.buoy(c.green)) } },
  }
end

return function(variant)
  local lines = variant == HARBOUR and CHANNELS or ROADS
  local center, size = office.CENTER, office.SIZE
  return { "TruckCtrl_" .. variant,
    Collider = { size = size, center = { center[1], size[2] / 2, center[3] } },
    spline("TransportSpline", lines.transport),
    spline("ExitSpline", lines.exit),
    variant == HARBOUR and harbourYard() or landYard(variant),
    office.nodes(variant),
    { "Center", tag = "Office", pos = center },
    markers.arrow { pos = { center[1] - 0.6, 1, center[3] } },
  }
end

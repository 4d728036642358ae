-- The mining factory: gem lines that come out of a crag, and the yard where loaders fill the trucks.

local s = require("solids")
local markers = require("common.markers")
local layout = require("mine.layout")
local line = require("mine.line")
local ornaments = require("mine.ornaments")
local site = require("mine.site")
local works = require("mine.works")

local ROAD = layout.road

return { "MiningFactory_1",
  Collider = { size = { 6.6, 0.8, 8.4 }, center = { 12.9, 0.4, -10.8 } },
  site.land(),
  { "Center", tag = "MiningFactory", pos = { 12.7, 0, -10.2 } },
  { "TransportSpline", Spline = { points = { { ROAD.west, 0, ROAD.hidden }, { ROAD.west, 0, ROAD.stop } } },
    { "Follower" } },
  { "LeaveSpline", { "Follower" }, Spline = { radius = 0.5, points = { { ROAD.west, 0, ROAD.stop },
    { ROAD.west, 0, ROAD.south }, { ROAD.east, 0, ROAD.south }, { ROAD.east, 0, ROAD.hidden } } } },
  site.locked(),
  { "Area", active = false, Mesh = { site.road() },
    { "MiningFactory",
      { "Model", s.times(#layout.linesX, works) },
      { "Stations", s.times(#layout.linesX, line) },
      { "CarPoints", s.times(#layout.parking.z, site.parkingSpot) },
      { "Miningbox", s.times(3, ornaments.models) },
    },
    s.times(2, ornaments.sign),
    markers.unlock { "ExcavatorUnlockUI", sprite = "UI/Icon_excavator" },
    markers.arrow { pos = { 12.9, 1, -9.4 } },
  },
}

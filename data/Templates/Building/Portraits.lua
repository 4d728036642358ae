-- What pebblor-portrait draws into data/Atlas/House/. Run it again after changing a house or a garden.

local s = require("solids")
local c = require("palette")
local plants = require("common.plants")
local props = require("common.props")
local gardens = require("town.gardens")
local houses = require("town.houses")
local town = require("town.sites")

local function turf(z)
  return s.at(0, 0, z, s.box { 1.72, 0.05, 1.7, c.grass, pos = { 0, -0.05, 0 } },
    s.box { 1.68, 0.08, 1.66, c.soil, pos = { 0, -0.13, 0 } })
end

return { "Portraits",
  s.times(houses.count, function(number)
    return { ("house_%04d"):format(number), Mesh = { turf(-0.24) }, houses.finished(number), gardens.pieces(number) }
  end),
  { "Road", Mesh = { turf(0), town.roadSample(1.72),
    s.at(-0.45, 0, 0.7, plants.sapling(c.leaves)), s.at(0.62, 0, 0.7, plants.fir()),
    s.at(0.1, 0.03, 0.48, props.lantern()),
    s.at(0.2, 0.02, -0.2, s.turned(0, 0, 270, props.car(c.red))),
    s.at(-0.4, 0.02, 0.2, s.turned(0, 0, 270, props.car(c.gold))) } },
}

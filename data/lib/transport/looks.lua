-- The colours of the sand pit, the truck yard and their vehicles, by variant.

local c = require("palette")
local plants = require("common.plants")

return {
  { sand = "#F9D67F", ground = "#C8965C", track = "#9A9CAC", island = c.grass, kerb = c.concrete, road = c.road,
    digger = c.yellow, truck = c.blue, box = c.orange, hull = c.red, wall = c.cream, roof = c.blue,
    paving = c.concrete, puddle = "#8ED8F2",
    weeds = { plants.flowers(c.white), plants.tuft("#5DB845"), plants.flowers(c.gold) } },
  { sand = "#FBE3A6", kerb = c.concrete,
    digger = c.yellow, truck = c.red, box = c.orange, hull = "#27508F", wall = c.white, roof = c.red,
    paving = "#E9E4DA" },
  { sand = "#FBCF8A", ground = "#C9794C", track = "#A58A86", island = "#F0B879", kerb = "#F6E3C8", road = "#77687A",
    digger = c.teal, truck = c.white, box = c.orange, hull = "#7A4FD0", wall = "#FFE0B5", roof = c.teal,
    paving = "#F3DDBF", puddle = "#7FD6CC",
    weeds = { { scale = 0.6, plants.agave() }, plants.tuft("#B9B24E"), { scale = 0.7, plants.barrelCactus(c.pink) } } },
}

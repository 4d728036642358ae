-- The colours of the sand pit, the truck yard and their vehicles, by variant.

local c = require("palette")

return {
  { sand = "#F9D67F", ground = "#C99A64", track = "#A9A5AE", island = c.grass, kerb = c.concrete, road = c.road,
    digger = c.yellow, truck = c.blue, box = c.orange, hull = c.red, wall = c.cream, roof = c.blue,
    paving = c.concrete },
  { sand = "#FBE3A6", kerb = c.concrete,
    digger = c.yellow, truck = c.red, box = c.orange, hull = "#27508F", wall = c.white, roof = c.red,
    paving = "#E9E4DA" },
  { sand = "#FBCF8A", ground = "#C9794C", track = "#A58A86", island = "#F0B879", kerb = "#F6E3C8", road = "#77687A",
    digger = c.teal, truck = c.white, box = c.orange, hull = "#7A4FD0", wall = "#FFE0B5", roof = c.teal,
    paving = "#F3DDBF" },
}

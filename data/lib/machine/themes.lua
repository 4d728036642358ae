-- The machine area's colours in the valley, the harbour and the desert.

local c = require("palette")

return {
  { body = c.blue, trim = c.yellow, wall = c.cream, kiln = c.brick, crane = c.yellow, forklift = c.orange,
    slab = c.concrete, pad = "#A9B6CC", spare = c.grass, yard = "#8590A6", walkway = "#62C28A", earth = "#DDB57E",
    props = "valley" },
  { body = "#FF6B5A", trim = c.white, wall = "#F2F8FF", kiln = "#4E9BEA", crane = "#FF5A48", forklift = "#2FD07A",
    slab = "#E6EDF2", pad = "#A3C4D8", spare = "#F6E2B0", yard = "#7E9DB8", walkway = "#4FC6CF", earth = "#EBD3A0",
    props = "harbour", water = true },
  { body = "#14B5A8", trim = c.orange, wall = "#FFF0D4", kiln = "#C94F3D", crane = "#F7F1E3", forklift = c.blue,
    slab = "#F3DDBA", pad = "#D2A87E", spare = "#EDAA6E", yard = "#A8857A", walkway = "#D9A066", earth = "#D98F5C",
    props = "desert" },
}

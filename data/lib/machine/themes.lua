-- The machine area's colours in the valley, the harbour and the desert.

local c = require("palette")

return {
  { body = c.blue, trim = c.yellow, wall = c.cream, kiln = c.brick, crane = c.yellow, forklift = c.orange,
    slab = c.concrete, pad = "#BCC6D6", yard = "#8590A6", props = "valley" },
  { body = "#FF6B5A", trim = c.white, wall = "#F2F8FF", kiln = "#3F74C9", crane = "#FF5A48", forklift = "#2FD07A",
    slab = "#E6EDF2", pad = "#B9D3E0", yard = "#7E9DB8", props = "harbour", water = true },
  { body = "#14B5A8", trim = c.orange, wall = "#FFF0D4", kiln = "#E9A45C", crane = "#F7F1E3", forklift = c.blue,
    slab = "#F3DDBA", pad = "#DDBB92", yard = "#A8857A", props = "desert" },
}

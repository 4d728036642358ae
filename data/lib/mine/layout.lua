-- The measures and colours that the parts of the gem mine share.

local c = require("palette")

return {
  crag = { face = -8.15, top = 0.8 },
  linesX = { 11.25, 12.35, 13.45, 14.55 },
  road = { west = 10.1, east = 15.7, south = -14.7, stop = -14, hidden = -7.5 },
  parking = { x = 14.75, z = { -12.25, -12.8, -13.35, -13.9 } },
  -- Of an opening that no light reaches.
  dark = "#241F3A",
  -- One for each step of the mining speed.
  stepColors = { c.yellow, c.green, c.blue, c.purple, c.red },
}

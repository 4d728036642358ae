-- One lot of sand on the auto area's belt.
local s, c = require("solids"), require("palette")

return { "Product", Mesh = { s.heap { 0.1, 0.11, c.sand, segments = 6, pos = { 0, 0.005, 0 } } } }

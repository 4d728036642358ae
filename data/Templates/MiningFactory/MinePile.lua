-- A lump of ore on its way to be cut.
local s, gems = require("solids"), require("common.gems")

return { "MinePile", Mesh = {
  s.sphere { 0.09, "#9C93B8", segments = 5, rough = 0.015, flat = true, pos = { 0, 0.05, 0 } },
  gems.cluster { 0.15, gems.color(1), pos = { 0, 0.07, 0 } },
} }

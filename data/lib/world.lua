local s = require("solids")
local c = require("palette")
local plan = require("plan")
local markers = require("markers")

return function(variant)
  local shore = variant == 2 and plan.shoreline or { { -30, 4.5 }, { 30, 4.5 } }
  local land = { { 30, -32 }, { -30, -32 }, table.unpack(shore) }
  return { "World_" .. variant,
    { "Floor", { "PowerupIconRandom" },
      Mesh = { s.extrude { land, 0.3, ({ c.grass, c.concrete, "#EDB277" })[variant], pos = { 0, -0.33, 0 } } } },
    { "MiningPlot", { "box" }, { "box_shadow" } },
    { "Water", Mesh = { s.polygon { s.rect(-30, -3, 30, 20), c.water, pos = { 0, -0.12, 0 } }, material = "Material/Water" } },
    markers.unlock { "TruckUnlock", pos = plan.truckUnlock[variant], sprite = variant == 2 and "UI/Icon_ship" or "UI/Icon_truck" },
    markers.unlock { "ExcavatorUnlock", pos = plan.excavatorUnlock[variant], sprite = "UI/Icon_excavator" },
  }
end

-- The whole machine area of a variant.

local s = require("solids")
local markers = require("common.markers")
local layout = require("machine.layout")
local crane = require("machine.crane")
local line = require("machine.line")
local plant = require("machine.plant")
local themes = require("machine.themes")
local yard = require("machine.yard")

return function(variant)
  local theme, middleX = themes[variant], layout.hopper.x
  return { "Machine_" .. variant,
    Collider = { size = { 5.8, 0.84, 3.9 }, center = { middleX, 0.42, -4.95 } },
    NavSurface = yard.surface(),
    yard.ground(theme),
    crane(theme, variant),
    { "Models", s.times(layout.lines, function(level) return plant(theme, level) end) },
    line.entrances(),
    { "Stations", s.times(layout.lines, function(index) return line.station(theme, index) end) },
    { "Carline", yard.bays(theme), markers.unlock { sprite = "UI/Icon_forklift" } },
    markers.unlock { sprite = "UI/Icon_machine" },
    markers.arrow { pos = { middleX, 0.95, layout.kilnZ + 0.38 } },
    { "Center", tag = "Machine", pos = { middleX, 0, -5 } },
  }
end

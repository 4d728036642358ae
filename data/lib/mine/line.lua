-- A gem line, from its box at the origin back to the crag.

local s = require("solids")
local c = require("palette")
local anim = require("anim")
local ui = require("widgets")
local belts = require("common.belts")
local gems = require("common.gems")
local layout = require("mine.layout")

local STEP_COLORS = layout.stepColors
local DARK = layout.dark
local LINES_X = layout.linesX
local CRAG = layout.crag
local BOX_Z, BELT_Y = -10.45, 0.22

local function belt(name, from, to)
  return { name, Mesh = { s.ribbon { { { 0, BELT_Y, from }, { 0, BELT_Y, to } }, 0.24 },
    material = "Material/conveyor" },
    { "conveyor", s.times(#STEP_COLORS, function(step)
      return { "Step" .. step, active = step == 1,
        Mesh = belts.frame({ 0, BELT_Y, from }, { 0, BELT_Y, to }, 0.24, STEP_COLORS[step]) }
    end) },
  }
end

-- Ore goes in at the back and gems come out.
local function cutter(step)
  local color, height = STEP_COLORS[step], 0.44 + 0.035 * step
  return { "factory_lv" .. step, active = step == 1,
    Mesh = {
      s.block { 0.6, 0.1, 0.6, c.steel, drop = "bottom" },
      s.block { 0.52, height - 0.1, 0.52, color, pos = { 0, 0.1, 0 }, drop = "bottom" },
      s.pane { 0.26, 0.19, DARK, glow = 1, pos = { 0, BELT_Y + 0.09, -0.263 } },
      s.cylinder { 0.11, 0.03, c.white, axis = "x", pos = { -0.265, 0.3, 0 } },
      s.cylinder { 0.08, 0.04, gems.color(2), glow = 0.8, axis = "x", pos = { -0.265, 0.3, 0 } },
      s.at(0, height - 0.05, -0.262, s.row(step, { 0.07, 0, 0 }, s.box { 0.04, 0.025, 0.02, c.lamp, glow = 1 })),
      s.cylinder { 0.17, 0.05, c.white, bevel = 0.015, pos = { 0, height, 0 }, drop = "bottom" },
      step > 2 and s.mirror(s.cylinder { 0.04, 0.2, c.chrome, segments = 6, pos = { 0.19, height, 0.19 },
        drop = "bottom" }),
    },
    { "Sample", pos = { 0, height + 0.06, 0 }, RotateProxy = { speed = { 0, 60 * step, 0 } },
      Mesh = { gems.cut { 0.08 + 0.014 * step, gems.color(step) } } },
  }
end

local function line(index)
  local mouth = CRAG.face - BOX_Z
  local middle = (mouth + 0.1) / 2
  local stops = { { 0, BELT_Y, mouth - 0.05 }, { 0, BELT_Y, 0.25 }, { 0, 0.12, 0.08 } }
  return { "Station" .. index, active = index == 1, pos = { LINES_X[index], 0, BOX_Z },
    Mesh = {
      s.box { 0.5, 0.04, 0.42, c.soil, drop = "bottom" },
      s.ribbon { s.rect(-0.24, -0.2, 0.24, 0.2), 0.04, c.wood, height = 0.14, closed = true },
    },
    { "miningbox", Mesh = { material = "Material/Miningbox01", s.extrude {
      s.rounded(s.rect(-0.44, -0.4, 0.44, mouth - 0.2), 0.15, true, 2), 0.012, paint = true, drop = "bottom" } } },
    belt("Conveyor", mouth, middle + 0.25),
    belt("Conveyor (1)", middle - 0.25, 0.22),
    { "factory", pos = { 0, 0, middle }, s.times(#STEP_COLORS, cutter) },
    { "gemBox", pos = { 0, 0.04, 0 }, Animator = anim.onTrigger("Add", anim.pop(1.2, 0.3)),
      gems.stack({ 3, 2, 2 }, 0.075) },
    { "path", s.times(#stops, function(stop) return { "Point" .. stop, pos = stops[stop] } end) },
    ui.number(ui.world { "Text (TMP)", pos = { -0.2, 0.06, -0.36 }, w = 110, h = 44, text = "0", font = 32,
      outline = true }),
  }
end

return line

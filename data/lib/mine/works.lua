-- The works on the crag, one for each level.

local s = require("solids")
local c = require("palette")
local fx = require("effects")
local gems = require("common.gems")
local layout = require("mine.layout")
local site = require("mine.site")

local STEP_COLORS = layout.stepColors
local DARK = layout.dark
local LINES_X = layout.linesX
local CRAG = layout.crag

local function auger(step)
  local radius = 0.1 + 0.018 * step
  return { "Step" .. step, active = step == 1, RotateProxy = { speed = { 0, 120 * step, 0 } },
    Mesh = {
      s.cylinder { 0.045, 0.85, c.chrome, segments = 6 },
      s.times(4, function(turn)
        return s.cylinder { radius, 0.025, STEP_COLORS[step], segments = 8, pos = { 0, 0.02 + turn * 0.13, 0 },
          rot = { 16, turn * 90, 0 } }
      end),
    },
  }
end

local function sheave(step)
  local radius = 0.14 + 0.02 * step
  return { "Step" .. step, active = step == 1, RotateProxy = { speed = { 0, 0, 70 * step } },
    Mesh = {
      s.torus { radius, 0.03, STEP_COLORS[step], axis = "z", segments = 12, sides = 4 },
      s.times(3, function(spoke) return s.box { 0.025, 2 * radius, 0.025, c.white, center = true,
        rot = { 0, 0, spoke * 60 } } end),
    },
  }
end

local function headframe(height)
  return {
    s.cylinder { 0.3, 0.05, c.steel, segments = 10, drop = "bottom" }, s.disc { 0.24, DARK, pos = { 0, 0.052, 0 } },
    s.around(4, s.beam { { 0.34, 0, 0.34 }, { 0.15, height, 0.15 }, 0.06, c.red },
      s.beam { { 0.25, height * 0.5, 0.25 }, { -0.25, height * 0.5, 0.25 }, 0.035, c.white },
      s.beam { { 0.25, height * 0.5, 0.25 }, { -0.16, height * 0.95, 0.16 }, 0.03, c.white }),
    s.block { 0.48, 0.07, 0.48, c.steel, pos = { 0, height, 0 } },
    s.mirrorZ(s.box { 0.16, 0.28, 0.03, c.red, taper = { 0.3, 1 }, pos = { 0, height + 0.06, 0.06 } }),
  }
end

local function hall(x, width, storeys, roof)
  local height = 0.14 + 0.26 * storeys
  return s.at(x, 0, 0,
    s.block { width, height, 0.72, c.cream, drop = "bottom" },
    s.gable { width + 0.1, 0.24, 0.84, roof, axis = "x", bevel = 0.02, pos = { 0, height, 0 } },
    s.times(storeys, function(storey)
      local y = storey * 0.26 - 0.02
      return { s.at(0, y, -0.363,
        s.row(math.floor(width / 0.26), { 0.25, 0, 0 }, s.pane { 0.15, 0.15, c.glass, glow = 0.5 })),
        s.pane { 0.3, 0.15, c.glass, glow = 0.5, yaw = 90, pos = { -width / 2 - 0.003, y, 0 } } }
    end))
end

local function works(level)
  local height = 0.8 + 0.17 * level
  local chimney = { 1.45, 0.75 + 0.15 * level, 0.42 }
  return { "Lv" .. level, active = level == 1,
    Mesh = s.times(#LINES_X, function(index) return index > level and site.diggings(index) end),
    { "Works", pos = { 12.8, CRAG.top, -7.45 },
      Mesh = {
        headframe(height),
        hall(1.05, 0.9 + (level > 2 and 0.25 or 0), level > 2 and 2 or 1, c.purple),
        level > 1 and hall(-1.05, 0.95, level > 3 and 2 or 1, c.blue),
        level > 3 and s.at(-1.05, 0.88, 0, gems.cut { 0.22, gems.color(2) }),
        s.cylinder { 0.1, chimney[2], c.brick, topRadius = 0.075, segments = 8, pos = { chimney[1], 0, chimney[3] } },
      },
      { "Drill", s.times(#STEP_COLORS, auger) },
      { "Mech", pos = { 0, height + 0.32, 0 }, s.times(#STEP_COLORS, sheave) },
      { "Smoke", pos = chimney, Particles = fx.smoke() },
    },
  }
end

return works

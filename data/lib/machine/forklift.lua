-- The forklift of each variant. Research repaints its body and its driver's hat.

local s = require("solids")
local c = require("palette")
local fx = require("effects")
local v = require("common.vehicles")
local markers = require("common.markers")
local parts = require("machine.parts")
local themes = require("machine.themes")

local MAST_Z, LIFT = 0.115, 0.075

local function body(color)
  local side = s.rounded({ { -0.24, 0.05 }, { 0.1, 0.05 }, { 0.1, 0.15 }, { -0.1, 0.15 }, { -0.12, 0.22 },
    { -0.24, 0.2 } }, 0.025, true, 1)
  return {
    s.extrude { side, 0.22, color, axis = "x", paint = true, foot = 0.12 },
    parts.block { 0.235, 0.09, 0.06, c.steel, pos = { 0, 0.045, -0.23 } },
    v.lights { 0.04, 0.15, c.red, pos = { 0, 0.165, -0.243 } },
    parts.box { 0.12, 0.11, 0.03, c.tyre, pos = { 0, 0.15, -0.1 } },
    parts.box { 0.1, 0.07, 0.04, c.steel, pos = { 0, 0.15, 0.07 } },
    v.axle { 0.068, 0.06, 0.23, pos = { 0, 0.068, 0.035 } },
    v.axle { 0.054, 0.05, 0.22, pos = { 0, 0.054, -0.16 } },

    s.mirror(
      s.beam { { 0.095, 0.15, 0.085 }, { 0.09, 0.385, 0.055 }, 0.018, c.steel },
      s.beam { { 0.095, 0.2, -0.135 }, { 0.09, 0.385, -0.115 }, 0.018, c.steel },
      parts.box { 0.035, 0.022, 0.21, color, paint = true, pos = { 0.09, 0.38, -0.03 } }),
    s.at(0, 0.38, -0.03, s.row(2, { 0, 0, 0.17 }, parts.box { 0.15, 0.02, 0.04, color, paint = true })),
    v.beacon { 0.022, pos = { 0, 0.4, -0.115 } },

    s.mirror(parts.box { 0.026, 0.44, 0.03, c.steel, pos = { 0.065, 0.025, MAST_Z } }),
    parts.box { 0.156, 0.026, 0.03, c.steel, pos = { 0, 0.45, MAST_Z } },
    v.lights { 0.04, 0.21, pos = { 0, 0.33, 0.08 } },
  }
end

local function forks()
  return {
    parts.box { 0.2, 0.09, 0.016, c.tyre },
    s.mirror(parts.box { 0.035, 0.014, 0.19, c.chrome, pos = { 0.07, 0, 0.1 } }),
  }
end

local function animator()
  local fork, raised = "Dummy001/Dummy002", { 0, LIFT, 0 }
  local hum = { "Dummy001", move = { { 0, 0 }, { 0.14, { 0, 0.004, 0 } }, { 0.28, 0 } } }
  return {
    clips = { Idle = {}, Up = { loop = true, hum,
      { fork, move = { { 0, raised } }, turn = { { 0, { -4, 0, 0 } } } } } },
    transitions = { { "Idle", "Up", when = "Up", blend = 0.3 }, { "Up", "Idle", unless = "Up", blend = 0.3 } },
  }
end

local function looks(...)
  local names = { ... }
  return { materials = s.times(#names, function(index) return "Material/" .. names[index] end) }
end

return function(variant)
  return { "Car_" .. variant,
    NavAgent = { radius = 0.2, length = 0.58 },
    Collider = { size = { 0.5, 0.55, 0.7 }, center = { 0, 0.25, 0.03 } },
    { "Car", Animator = animator(),
      { "Boy.001", Mesh = { v.driver { 0.22, pos = { 0, 0.14, -0.045 } } },
        ResearchChangeProxy = looks("ForkliftGold") },
      { "Dummy001",
        { "Car", Mesh = body(themes[variant].forklift), ResearchChangeProxy = looks("ForkliftPurple", "ForkliftGold") },
        { "Dummy002", pos = { 0, 0.025, MAST_Z + 0.022 }, Mesh = forks(),
          { "BrickParent", pos = { 0, 0.014, 0.1 }, scale = 0.9 } },
      },
    },
    markers.bar { pos = { 0, 0.75, 0 }, active = false },
    markers.income { pos = { 0, 0.8, 0 }, active = false },
    markers.spawnFx {},
    markers.trails { pos = { 0, 0.05, -0.24 }, apart = 0.22 },
    { "Trails02", active = false, pos = { 0, 0.12, -0.26 },
      Particles = fx.trail { color = { c.orange, c.gold }, size = 0.1 } },
    { "Effect_Cash", pos = { 0, 0.4, 0.2 }, Particles = fx.coins { auto = false } },
  }
end

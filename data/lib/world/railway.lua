-- The railway of each variant: the track between its two tunnels, the level crossing, and the trains.

local s = require("solids")
local c = require("palette")
local fx = require("effects")
local anim = require("anim")
local bricks = require("common.bricks")
local plan = require("plan")

local line = plan.railway
-- The x of each platform slot. They leave the level crossing free.
local SLOTS = { -3.16, -1.38, 1.38, 3.16, 4.94 }
local GAUGE, RAIL_TOP, DECK = 0.26, 0.04, 0.15
local WAGONS = { 0.03, 0.59 }

local looks = {
  { bed = "#B9B4AE", verge = "#CFC9BD", sleeper = "#8A6446", stone = "#E3DFD6",
    liveries = { c.red, c.blue }, wagon = c.wood },
  { bed = "#AEB8C8", verge = "#C9D2DE", sleeper = "#7C879E", stone = "#F4F7FA",
    liveries = { c.orange, c.teal }, wagon = "#3C6FC0", diesel = true },
  { bed = "#C58F66", verge = "#E3B27F", sleeper = "#6E4630", stone = "#F2D2A0",
    liveries = { "#2F9E6B", "#46506B" }, wagon = "#A8503A", catcher = true },
}

-- Trains face -x, so the camera sees their front and their -z side. The far wheels are never seen.

local function wheel(x, radius, color)
  return s.at(x, RAIL_TOP + radius, -GAUGE / 2 - 0.03,
    s.cylinder { radius, 0.035, c.tyre, axis = "z", segments = 8 },
    s.disc { radius * 0.6, color, segments = 6, rot = { -90, 0, 0 }, pos = { 0, 0, -0.02 } })
end

local function cab(x, color, roof)
  return s.at(x, DECK, 0,
    s.box { 0.2, 0.27, 0.3, color, foot = 0.15, drop = { "top", "bottom" } },
    s.pane { 0.12, 0.09, c.glass, glow = 0.4, pos = { 0, 0.2, -0.152 } },
    s.pane { 0.22, 0.06, c.glass, glow = 0.4, yaw = 90, pos = { -0.102, 0.225, 0 } },
    s.pane { 0.2, 0.022, c.gold, pos = { 0, 0.09, -0.152 } },
    s.box { 0.27, 0.045, 0.35, roof, taper = { 0.9, 0.7 }, pos = { 0, 0.27, 0 }, drop = "bottom" })
end

local function steamEngine(color, look)
  local flare = look.catcher and 0.075 or 0.052
  return {
    s.cylinder { 0.1, 0.32, color, axis = "x", segments = 8, pos = { -0.06, DECK + 0.09, 0 } },
    s.cylinder { 0.106, 0.06, c.steel, axis = "x", segments = 8, pos = { -0.23, DECK + 0.09, 0 } },
    s.cylinder { 0.032, 0.14, c.steel, topRadius = flare, segments = 6, drop = "bottom",
      pos = { -0.18, DECK + 0.17, 0 } },
    s.cylinder { 0.045, 0.06, c.gold, topRadius = 0.025, segments = 6, drop = "bottom",
      pos = { -0.03, DECK + 0.18, 0 } },
    s.disc { 0.04, c.lamp, glow = 1, segments = 6, rot = { -90, 90, 0 }, pos = { -0.262, DECK + 0.1, 0 } },
    s.wedge { 0.28, 0.09, look.catcher and 0.1 or 0.05, c.red, rot = { 0, 270, 0 }, pos = { -0.3, 0.06, 0 } },
    cab(0.17, color, c.cream),
    wheel(-0.17, 0.045, c.red), wheel(-0.05, 0.045, c.red), wheel(0.15, 0.075, c.red),
  }
end

local function dieselEngine(color)
  return {
    s.block { 0.35, 0.17, 0.22, color, pos = { -0.09, DECK, 0 }, drop = "bottom" },
    s.row(3, { 0.08, 0, 0 }, s.pane { 0.045, 0.07, c.dark(color, 0.4), pos = { -0.09, DECK + 0.085, -0.112 } }),
    s.pane { 0.12, 0.05, c.lamp, glow = 1, yaw = 90, pos = { -0.267, DECK + 0.1, 0 } },
    s.cylinder { 0.025, 0.1, c.steel, segments = 6, drop = "bottom", pos = { -0.18, DECK + 0.17, 0 } },
    s.box { 0.03, 0.08, 0.32, c.yellow, pos = { -0.29, 0.07, 0 } },
    cab(0.17, c.white, color),
    wheel(-0.16, 0.05, c.yellow), wheel(0, 0.05, c.yellow), wheel(0.16, 0.05, c.yellow),
  }
end

local function chassis(length)
  return s.box { length, 0.045, 0.31, c.steel, pos = { 0, DECK - 0.045, 0 }, drop = "bottom" }
end

local function wagon(index, look, livery)
  local places = bricks.places(3, 3, 2)
  return { "Carriage" .. index, pos = { WAGONS[index], 0, 0 },
    Mesh = {
      chassis(0.5),
      s.box { 0.1, 0.02, 0.05, c.tyre, pos = { -0.28, 0.11, 0 }, drop = "bottom" },
      s.box { 0.52, 0.02, 0.33, c.light(look.wagon, 0.25), pos = { 0, DECK, 0 }, drop = "bottom" },
      s.mirrorZ(s.box { 0.53, 0.06, 0.02, look.wagon, pos = { 0, DECK, 0.165 }, drop = "bottom" }),
      s.mirror(s.box { 0.02, 0.11, 0.35, livery, pos = { 0.26, DECK, 0 }, drop = "bottom" }),
      wheel(-0.15, 0.045, c.chrome), wheel(0.15, 0.045, c.chrome),
    },
    s.times(#places, function(place)
      local x, y, z = table.unpack(places[place])
      return { "Brick", tag = "Brick", pos = { x, y + DECK + 0.02, z } }
    end),
  }
end

local function train(name, slot, look, livery)
  return { name, pos = { SLOTS[slot + 1], 0, line.track },
    { "Engine", pos = { -0.55, 0, 0 }, Mesh = { chassis(0.56),
      (look.diesel and dieselEngine or steamEngine)(livery, look) },
      { "Smoke", pos = { -0.18, DECK + 0.32, 0 },
        Particles = fx.smoke { rate = 1.5, perUnit = 6, size = { 0.06, 0.09 }, life = { 0.9, 1.3 } } },
    },
    { "Carriages", s.times(#WAGONS, function(index) return wagon(index, look, livery) end) },
  }
end

local function track(look)
  local from, to = line.x[1], line.x[2]
  local path = { { from, line.track }, { to, line.track } }
  return {
    s.polygon { s.rect(line.x[1], line.z[1], line.x[2], line.z[2]), look.verge, pos = { 0, -0.004, 0 } },
    s.ribbon { path, 0.56, look.bed, pos = { 0, 0.004, 0 } },
    s.along(path, 0.2, s.patch { 0.42, 0.085, look.sleeper, pos = { 0, 0.012, 0 } }),
    s.at((from + to) / 2, 0, line.track,
      s.mirrorZ(s.box { to - from, RAIL_TOP, 0.028, c.steel, to = c.chrome, pos = { 0, 0, GAUGE / 2 },
        drop = "bottom" })),
  }
end

-- A raised barrier with its warning cross; the arm would fall towards +x.
local function barrier()
  return {
    s.box { 0.08, 0.14, 0.08, c.cream, drop = "bottom" },
    { pos = { 0, 0.12, -0.05 }, rot = { 0, 0, -14 }, s.times(5, function(band)
      return s.box { 0.032, 0.1, 0.02, band % 2 == 1 and c.red or c.white, pos = { 0, (band - 1) * 0.1, 0 },
        drop = "bottom" }
    end) },
    s.box { 0.022, 0.44, 0.022, c.steel, pos = { -0.15, 0, 0 }, drop = "bottom" },
    s.at(-0.15, 0.42, -0.016, s.mirror(s.box { 0.2, 0.036, 0.01, c.white, center = true, rot = { 0, 0, 35 } })),
    s.box { 0.15, 0.06, 0.02, c.tyre, pos = { -0.15, 0.26, -0.016 } },
  }
end

local function crossing()
  local half = plan.townAvenue.width / 2
  local postZ = line.z[1] + 0.16
  local function lamp(x, phase)
    return { "Lamp", pos = { x, 0.29, postZ - 0.03 }, Animator = { clip = anim.pulse(0.2, 1.2), phase = phase },
      Mesh = { s.mirror(s.disc { 0.022, c.red, glow = 1, segments = 6, rot = { -90, 0, 0 }, pos = { 0.04, 0, 0 } }),
        shadow = false } }
  end
  return { "Crossing", pos = { plan.townAvenue.x, 0, 0 },
    Mesh = {
      s.polygon { s.rect(-half, line.z[1] - 0.08, half, line.z[2]), c.road, pos = { 0, 0.016, 0 } },
      s.row(7, { 0.14, 0, 0 }, s.patch { 0.07, 0.14, c.yellow, pos = { 0, 0.02, postZ + 0.08 } }),
      s.patch { 2 * half, 0.44, c.wood, pos = { 0, 0.022, line.track } },
      s.mirror(s.at(-half - 0.1, 0, postZ, barrier())),
    },
    lamp(-half - 0.25, 0), lamp(half + 0.25, 0.5),
  }
end

local function arch(radius, spring)
  local outline = { { radius, 0 } }
  for step = 0, 8 do
    outline[#outline + 1] = { radius * math.cos(math.pi * step / 8), spring + radius * math.sin(math.pi * step / 8) }
  end
  outline[#outline + 1] = { -radius, 0 }
  return outline
end

-- A stone gallery with its mouth at the origin, facing -x. The world puts a hill over its far end.
local function tunnel(look)
  return { glow = 0.15,
    s.extrude { arch(0.36, 0.22), 1.2, c.dark(look.stone, 0.1), axis = "x", flat = true, pos = { 0.6, 0, 0 } },
    s.row(2, { 0.3, 0, 0 }, s.extrude { arch(0.39, 0.22), 0.07, look.stone, axis = "x", flat = true,
      pos = { 0.5, 0, 0 } }),
    s.extrude { arch(0.45, 0.3), 0.14, look.stone, axis = "x", flat = true, pos = { 0.05, 0, 0 } },
    s.extrude { arch(0.28, 0.28), 0.16, "#232838", axis = "x", pos = { 0.05, 0, 0 } },
    s.block { 0.2, 0.2, 0.15, c.brick, pos = { 0.05, 0.6, 0 } },
    s.mirrorZ(s.block { 0.22, 0.3, 0.2, c.brick, foot = 0.2, pos = { 0.05, 0, 0.4 }, drop = "bottom" }),
  }
end

return function(variant)
  local look = looks[variant]
  return { "TrainCtrl_" .. variant,
    { "Track", Mesh = { track(look), shadow = false } },
    { "Tunnels", Mesh = {
      { pos = { line.x[1] + 0.5, 0, line.track }, scale = { -1, 1, 1 }, tunnel(look) },
      { pos = { line.x[2] - 0.3, 0, line.track }, tunnel(look) },
    } },
    { "TrackEnd", pos = { line.x[2] + 0.4, 0, line.track } },
    crossing(),
    { "Trains", s.times(#SLOTS, function(index)
      return train("Train" .. index, index - 1, look, look.liveries[(index - 1) % #look.liveries + 1])
    end) },
    train("OrderTrain", 0, look, c.gold),
  }
end

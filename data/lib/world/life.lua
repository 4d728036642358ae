-- The scenery that moves. Each function returns a node.

local s = require("solids")
local c = require("palette")
local anim = require("anim")
local fx = require("effects")
local Site = require("world.site")

local life = {}

-- A clip that runs along a path of { x, z } at `speed`, facing the way it goes, and starts over at its end.
function life.tour(path, speed)
  local pos, rot, time, yaw = { { 0, { path[1][1], 0, path[1][2] } } }, {}, 0, nil
  for index = 2, #path do
    local dx, dz = path[index][1] - path[index - 1][1], path[index][2] - path[index - 1][2]
    local seconds, heading = math.sqrt(dx * dx + dz * dz) / speed, math.deg(math.atan(dx, dz))
    local ease = math.min(seconds / 3, 0.15 / speed)
    yaw = yaw and yaw + (heading - yaw + 180) % 360 - 180 or heading
    rot[#rot + 1] = { time + ease, { 0, yaw, 0 } }
    rot[#rot + 1] = { time + seconds - ease, { 0, yaw, 0 } }
    time = time + seconds
    pos[index] = { time, { path[index][1], 0, path[index][2] } }
  end
  return { loop = true, { pos = pos, rot = rot } }
end

-- The way round a rectangle with round corners, for a tour.
function life.circuit(x1, z1, x2, z2, radius)
  local middle = { (x1 + x2) / 2, z1 }
  return s.rounded({ middle, { x2, z1 }, { x2, z2 }, { x1, z2 }, { x1, z1 }, middle }, radius, false, 8)
end

-- One of the listed solids after another, evenly spread along a tour: y, and `side`, how far they keep to the right.
function life.convoy(name, clip, args)
  return { name, pos = { 0, args.y, 0 }, s.times(args.count or #args, function(index)
    return { name .. index, Animator = { clip = clip, phase = (index - math.random() * 0.6) / (args.count or #args) },
      Mesh = { s.at(args.side or 0, 0, 0, args[(index - 1) % #args + 1]) },
      args.wake and { "Wake", pos = { 0, 0.015, -0.3 }, Particles = fx.wake { life = { 1.6, 2.2 } } } or false,
    }
  end) }
end

function life.boats(path, boats)
  return life.convoy("Boats", life.tour(path, 0.4), s.with(boats, { y = Site.WATER, wake = true }))
end

local sway = { loop = true, ease = "InOutSine",
  { move = { { 0, { 0, 0, 0 } }, { 1.6, { 0, 0.02, 0 } }, { 3.2, { 0, 0, 0 } } },
    turn = { { 0, { 0, 0, -4 } }, { 1.6, { 1.5, 0, 4 } }, { 3.2, { 0, 0, -4 } } } } }

-- Something moored, rocking on the water.
function life.afloat(solids, x, z, yaw)
  return { "Afloat", pos = { x, Site.WATER, z }, rot = { 0, yaw or 0, 0 }, Mesh = solids,
    Animator = { clip = sway, phase = math.random() } }
end

-- Solids that turn about their own origin by `speed`, in degrees a second about each axis.
function life.turning(name, pos, yaw, speed, solids)
  return { name, pos = pos, rot = { 0, yaw, 0 }, { "Rotor", RotateProxy = { speed = speed }, Mesh = solids } }
end

local flap = { loop = true, ease = "InOutSine",
  { grow = { { 0, { 1, 1, 1 } }, { 0.35, { 1, 0.05, 1 } }, { 0.7, { 1, 1, 1 } } } } }

-- Three birds that circle over a point.
function life.birds(x, z, color)
  local wing = s.polygon { { { 0, -0.04 }, { 0.16, -0.05 }, { 0.08, 0.03 }, { 0, 0.04 } }, color, glow = 0.6,
    rot = { 0, 0, 32 } }
  local bird = { s.mirror(wing), s.cone { 0.022, 0.15, color, axis = "z", segments = 4, glow = 0.4 } }
  return { "Birds", pos = { x, 1.7, z }, RotateProxy = { speed = { 0, -24, 0 } }, s.times(3, function(index)
    return { "Bird", pos = { 1.1 + index * 0.24, 0, -0.25 * math.abs(index - 2) }, Mesh = bird,
      Animator = { clip = flap, phase = index / 4 } }
  end) }
end

function life.balloon(x, z, color)
  local profile = { { 0.07, 0.2 }, { 0.3, 0.5 }, { 0.37, 0.72 }, { 0.27, 0.95 }, { 0, 1.05 } }
  return { "Balloon", pos = { x, 1.3, z }, Animator = { clip = anim.bob(0.3, 7) }, Mesh = {
    s.times(10, function(gore)
      return s.lathe { profile, gore % 2 == 0 and color or c.cream, arc = 36, segments = 1, glow = 0.2,
        rot = { 0, gore * 36, 0 } }
    end),
    s.box { 0.12, 0.09, 0.12, c.wood },
    s.around(4, s.box { 0.01, 0.13, 0.01, c.steel, pos = { 0.045, 0.09, 0.045 } }),
  } }
end

function life.smoke(x, y, z) return { "Smoke", pos = { x, y, z },
  Particles = fx.smoke { rate = 2, size = { 0.07, 0.1 } } } end

return life

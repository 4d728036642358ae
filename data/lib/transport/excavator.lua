-- The excavator of the land worlds.
--
-- The game wants the bucket as a direct child of the house, so the arm is not a chain of nodes: each clip gives the
-- way of the bucket's hinge, and the placements of boom, stick, ram and bucket are worked out from that.

local s = require("solids")
local c = require("palette")
local v = require("common.vehicles")
local fx = require("effects")
local markers = require("common.markers")
local looks = require("transport.looks")
local parts = require("transport.parts")

local HOUSE_Y = 0.135
-- In the house's space.
local ARM_X = -0.055
local BOOM_FOOT = { z = 0.07, y = 0.1 }
local RAM_FOOT = { z = 0.16, y = 0.05 }
local BOOM, STICK = 0.44, 0.29
-- The crook of the boom, in its own space.
local CROOK = { z = 0.2, y = 0.085 }
-- The bucket's node is at the middle of its floor, this far from the hinge.
local BUCKET = { along = 0.085, depth = 0.115, width = 0.18 }
-- The game moves the sand in the bucket by several units, which this makes a few hundredths.
local BUCKET_SCALE = 0.005
-- Turns the bucket over the bed of a truck that has backed up.
local TRUCK_YAW = 195
local SWING_TIME = 0.6

-- Poses: the hinge's z and y, the bucket's tilt (0 holds sand, 90 has the teeth down), and the house's yaw.
local CARRY = { 0.56, 0.27, -5, 0 }
local function pouring(tilt) return { 0.715, 0.4, tilt, TRUCK_YAW } end

local function placements(pose)
  local z, y, tilt = pose[1], pose[2], pose[3]
  local dz, dy = z - BOOM_FOOT.z, y - BOOM_FOOT.y
  local reach = math.min(math.sqrt(dz * dz + dy * dy), BOOM + STICK - 0.001)
  local lift = math.atan(dy, dz) + math.acos((BOOM ^ 2 + reach ^ 2 - STICK ^ 2) / (2 * BOOM * reach))
  local function onBoom(along, above)
    return BOOM_FOOT.z + along * math.cos(lift) - above * math.sin(lift),
      BOOM_FOOT.y + along * math.sin(lift) + above * math.cos(lift)
  end
  local elbowZ, elbowY = onBoom(BOOM, 0)
  local crookZ, crookY = onBoom(CROOK.z, CROOK.y)
  local ramZ, ramY = crookZ - RAM_FOOT.z, crookY - RAM_FOOT.y
  local sin, cos = math.sin(math.rad(tilt)), math.cos(math.rad(tilt))
  return {
    house = { 0, pose[4], 0 },
    boom = { -math.deg(lift), 0, 0 },
    stick = { math.deg(lift - math.atan(y - elbowY, z - elbowZ)), 0, 0 },
    ram = { -math.deg(math.atan(ramY, ramZ)), 0, 0 },
    ramLength = { 1, 1, math.sqrt(ramZ * ramZ + ramY * ramY) },
    bucketPos = { ARM_X, y - BUCKET.along * sin - BUCKET.depth * cos, z - BUCKET.along * cos + BUCKET.depth * sin },
    bucket = { tilt - 90, 180, 0 },
  }
end

-- A clip that flows through `steps` of { seconds, pose }.
local function armClip(steps, fields)
  local SAMPLES = 6
  local keys = {}
  local function add(time, pose)
    for name, value in pairs(placements(pose)) do
      keys[name] = keys[name] or {}
      table.insert(keys[name], { time, value })
    end
  end
  -- The pose's rate of change at a step; the arm is at rest at both ends.
  local function rate(index, part)
    local before, after = steps[index - 1], steps[index + 1]
    return before and after and (after[2][part] - before[2][part]) / (after[1] - before[1]) or 0
  end
  add(steps[1][1], steps[1][2])
  for index = 2, #steps do
    local from, to = steps[index - 1], steps[index]
    local span = to[1] - from[1]
    for sample = 1, SAMPLES do
      local t = sample / SAMPLES
      add(from[1] + span * t, s.times(#CARRY, function(part)
        local eased = from[2][part] + (to[2][part] - from[2][part]) * t * t * (3 - 2 * t)
        return eased + span * t * (1 - t) * (rate(index - 1, part) * (1 - t) - rate(index, part) * t)
      end))
    end
  end
  return s.with({
    { rot = keys.house },
    { "Boom", rot = keys.boom },
    { "Boom/Stick", rot = keys.stick },
    { "Ram", rot = keys.ram, scale = keys.ramLength },
    { "Box1337", pos = keys.bucketPos, rot = keys.bucket },
  }, fields)
end

local function armAnimator()
  local dig = armClip({
    { 0, CARRY },
    { 0.55, { 0.74, 0.33, 115, -7 } },
    { 0.9, { 0.72, 0.14, 105, -7 } },
    { 1.35, { 0.6, 0.05, 60, -2 } },
    { 1.7, { 0.52, 0.08, 0, 3 } },
    { 2.15, { 0.53, 0.3, -14, 5 } },
    { 2.6, CARRY },
  }, { loop = true, events = { { 0.02, 1 }, { 2.15, 0 } } })
  table.insert(dig, { "Spray", active = { { 0, false }, { 0.9, true }, { 2.55, false } } })
  return {
    clips = {
      Idle = {},
      Dig = dig,
      Swing = armClip { { 0, CARRY }, { SWING_TIME / 2, { 0.58, 0.44, -10, TRUCK_YAW / 2 } },
        { SWING_TIME, pouring(25) } },
      Pour = armClip({ { 0, pouring(25) }, { 0.35, pouring(58) }, { 0.55, pouring(46) }, { 0.75, pouring(60) },
        { 1.2, pouring(25) } }, { loop = true }),
      Return = armClip { { 0, pouring(40) }, { 0.4, { 0.58, 0.42, 10, TRUCK_YAW / 2 } }, { 0.8, CARRY } },
    },
    transitions = {
      { "Idle", "Swing", when = "Unload" },
      { "Idle", "Dig", when = "Work" },
      { "Dig", "Idle", unless = "Work", blend = 0.25 },
      { "Swing", "Pour" },
      { "Pour", "Return", unless = "Unload", blend = 0.1 },
      { "Return", "Idle" },
    },
  }
end

local function pin(z, y, width)
  return s.cylinder { 0.02, width, c.steel, axis = "x", segments = 6, pos = { 0, y, z } }
end

-- A hydraulic cylinder from one point to another.
local function ram(from, to, thickness)
  local middle = s.times(3, function(axis) return from[axis] + (to[axis] - from[axis]) * 0.58 end)
  return { s.beam { from, middle, thickness, c.steel }, s.beam { middle, to, thickness * 0.55, c.white } }
end

local function boom(color)
  local side = { { -0.03, -0.02 }, { 0.02, -0.03 }, { CROOK.z, CROOK.y - 0.05 }, { BOOM + 0.02, -0.025 },
    { BOOM + 0.02, 0.025 }, { CROOK.z + 0.03, CROOK.y + 0.04 }, { CROOK.z - 0.04, CROOK.y + 0.035 }, { -0.03, 0.025 } }
  return {
    s.extrude { side, 0.07, color, axis = "x" },
    pin(BOOM, 0, 0.085),
    ram({ 0, CROOK.y + 0.055, CROOK.z }, { 0, 0.075, BOOM }, 0.03),
  }
end

local function stick(color)
  local side = { { -0.085, 0 }, { 0, -0.035 }, { STICK + 0.015, -0.018 }, { STICK + 0.015, 0.018 }, { 0, 0.045 },
    { -0.085, 0.035 } }
  return {
    s.extrude { side, 0.052, color, axis = "x" },
    ram({ 0, 0.06, 0 }, { 0, 0.04, STICK - 0.01 }, 0.024),
  }
end

-- Level, with its opening up and its teeth towards +z.
local function bucket()
  local half, depth, width = BUCKET.along, BUCKET.depth, BUCKET.width
  local side = { { -half, depth }, { -half, 0.045 }, { -0.045, 0 }, { 0.04, 0 }, { half + 0.01, depth - 0.015 } }
  local metal = c.light(c.steel, 0.12)
  return {
    s.mirror(s.extrude { side, 0.012, metal, axis = "x", pos = { width / 2, 0, 0 } }),
    s.times(#side - 1, function(index)
      local from, to = side[index], side[index + 1]
      return s.beam { { 0, from[2], from[1] }, { 0, to[2], to[1] }, 0.012, metal, width = width }
    end),
    s.row(3, { width * 0.38, 0, 0 },
      s.beam { { 0, depth - 0.025, half + 0.005 }, { 0, depth + 0.025, half + 0.03 }, 0.018, c.chrome, width = 0.03,
        taper = { 0.5, 0.2 } }),
  }
end

local function house(color)
  return {
    s.box { 0.35, 0.05, 0.37, color, foot = 0.15, drop = "bottom", pos = { 0, 0, -0.015 } },
    s.block { 0.34, 0.115, 0.17, color, bevel = 0.028, pos = { 0, 0.035, -0.115 }, drop = "bottom" },
    s.block { 0.35, 0.095, 0.07, c.steel, bevel = 0.022, pos = { 0, 0, -0.21 } },
    v.lights { 0.04, 0.22, c.red, pos = { 0, 0.055, -0.246 } },
    s.mirror(s.row(3, { 0, 0, 0.03 }, s.pane { 0.015, 0.05, c.steel, yaw = 90, pos = { -0.171, 0.09, -0.115 } })),
    s.row(4, { 0.028, 0, 0 }, s.patch { 0.014, 0.08, c.dark(color, 0.5), pos = { 0.05, 0.151, -0.115 } }),
    s.box { 0.16, 0.045, 0.18, color, pos = { 0.088, 0.045, 0.068 }, drop = "bottom" },
    v.cab { 0.155, 0.17, 0.175, c.steel, roof = c.white, pos = { 0.088, 0.09, 0.068 } },
    v.beacon { 0.02, pos = { 0.12, 0.26, 0.02 } },
    v.lights { 0.032, 0.09, pos = { 0.088, 0.243, 0.168 } },
    s.box { 0.06, 0.06, 0.14, c.dark(color, 0.12), pos = { -0.14, 0.045, 0.07 }, drop = "bottom" },
    s.box { 0.09, 0.075, 0.08, c.steel, taper = { 1, 0.5 }, pos = { ARM_X, 0.045, BOOM_FOOT.z }, drop = "bottom" },
    s.cylinder { 0.016, 0.1, c.chrome, segments = 6, pos = { -0.1, 0.14, -0.12 }, drop = "bottom" },
  }
end

local function undercarriage(color)
  local cleats = s.row(7, { 0, 0, 0.062 }, s.patch { 0.105, 0.02, c.light(c.tyre, 0.22), pos = { 0.145, 0.121, 0 } })
  return {
    v.tracks { 0.52, 0.12, 0.105, 0.29, hub = color },
    s.mirror(cleats),
    s.box { 0.2, 0.06, 0.28, c.steel, pos = { 0, 0.04, 0 }, drop = "bottom" },
    s.cylinder { 0.11, 0.04, c.steel, segments = 8, pos = { 0, 0.1, 0 }, drop = { "top", "bottom" } },
  }
end

-- The bars on the end rollers turn while it drives.
local function sprocket(name, z)
  return { name, pos = { 0, 0.06, z }, Mesh = { s.box { 0.415, 0.016, 0.058, c.steel, center = true },
    shadow = false } }
end

local function driveAnimator()
  local turn = { { 0, { 0, 0, 0 } }, { 0.5, { 180, 0, 0 } } }
  return {
    clips = {
      Idle = {},
      Move = { loop = true, { "Front", turn = turn }, { "Rear", turn = turn },
        { "Tracks", move = { { 0, 0 }, { 0.12, { 0, 0.005, 0 } }, { 0.25, 0 }, { 0.37, { 0, 0.004, 0 } },
          { 0.5, 0 } } } },
    },
    transitions = { { "Idle", "Move", when = "Move" }, { "Move", "Idle", unless = "Move" } },
  }
end

return function(variant)
  local look = looks[variant]
  local rest = placements(CARRY)
  local heap = { { 0.045, -0.008 }, { 0.078, 0.085 }, { 0.05, 0.13 }, { 0, 0.155 } }
  local unscaled = 1 / BUCKET_SCALE

  return { "Excavator_" .. variant,
    Collider = { size = { 0.6, 0.6, 1 }, center = { 0, 0.3, 0.15 } },
    { "car_4", Animator = driveAnimator(),
      { "Tracks", Mesh = undercarriage(look.digger) },
      sprocket("Front", 0.2),
      sprocket("Rear", -0.2),
      { "car4", pos = { 0, HOUSE_Y, 0 }, Mesh = house(look.digger), Animator = armAnimator(),
        { "Boom", pos = { ARM_X, BOOM_FOOT.y, BOOM_FOOT.z }, rot = rest.boom, Mesh = boom(look.digger),
          { "Stick", pos = { 0, 0, BOOM }, rot = rest.stick, Mesh = stick(look.digger) },
        },
        { "Ram", pos = { ARM_X, RAM_FOOT.y, RAM_FOOT.z }, rot = rest.ram, scale = rest.ramLength,
          Mesh = { s.box { 0.034, 0.034, 0.55, c.steel, center = true, pos = { 0, 0, 0.275 } },
            s.box { 0.02, 0.02, 0.45, c.white, center = true, pos = { 0, 0, 0.775 } } } },
        { "Box1337", pos = rest.bucketPos, rot = rest.bucket, scale = BUCKET_SCALE,
          Mesh = { parts.upright(BUCKET_SCALE, bucket()) },
          { "Plane013", Mesh = { parts.upright(BUCKET_SCALE,
            s.lathe { heap, look.sand, to = c.light(look.sand, 0.3), segments = 7 }) } },
          { "SmokeDarkSoft (3)", pos = { 0, -BUCKET.along * unscaled, BUCKET.depth * unscaled }, scale = unscaled,
            Particles = fx.pour { auto = false, delay = SWING_TIME, color = parts.grains(look.sand), rate = 70,
              life = { 0.16, 0.22 }, size = { 0.035, 0.06 }, area = { 0.025, 0, 0.045 } } },
        },
        { "Spray", pos = { ARM_X, 0.02, 0.6 }, active = false,
          Particles = fx.dust { rate = 12, duration = 0.8, color = c.alpha(c.light(look.sand), 0.7) },
          { "Clods", Particles = fx.pour { color = parts.grains(c.mix(look.sand, c.soil, 0.2)), rate = 26,
            duration = 0.8, direction = { 0, 1, 0 }, spread = 50, speed = { 0.6, 1 },
            life = { 0.35, 0.5 }, size = { 0.02, 0.04 } } },
        },
        parts.exhaust({ -0.1, 0.25, -0.12 }, 0.4),
      },
      markers.bar { pos = { 0, 1, 0 } },
    },
    markers.trails { pos = { 0, 0.1, -0.2 }, apart = 0.3 },
    markers.spawnFx {},
  }
end

-- The gem loader. It stops 1 from a gem box and 0.85 from a truck, and its arm is posed to reach them.
local s, c, v, fx = require("solids"), require("palette"), require("common.vehicles"), require("effects")
local gems, markers = require("common.gems"), require("common.markers")

local BOOM = "SM_Veh_Excavator_01_Arm_007"
local STICK = "SM_Veh_Excavator_01_Arm_008"
local BUCKET = "SM_Veh_Excavator_01_Bucket_007"
local CARRY = { -62, 104, -42 }

-- From { seconds, { pitch of the boom, the stick, the bucket } }.
local function clip(event, poses)
  local function track(path, joint)
    return { path, rot = s.times(#poses, function(key) return { poses[key][1], { poses[key][2][joint], 0, 0 } } end) }
  end
  return { ease = "InOutSine", events = { event },
    track(BOOM, 1), track(BOOM .. "/" .. STICK, 2), track(BOOM .. "/" .. STICK .. "/" .. BUCKET, 3) }
end

local function arm(length, thickness)
  return {
    s.block { thickness, thickness * 1.2, length, c.teal, center = true, pos = { 0, 0, length / 2 } },
    s.cylinder { thickness * 0.55, thickness * 1.3, c.steel, axis = "x", segments = 6 },
    s.cylinder { 0.014, length * 0.6, c.chrome, axis = "z", segments = 4, pos = { 0, thickness * 0.85, length / 2 } },
  }
end

local bucket = {
  s.box { 0.26, 0.02, 0.2, c.steel, pos = { 0, -0.09, 0.1 } },
  s.box { 0.26, 0.13, 0.025, c.steel, pos = { 0, -0.09, 0 } },
  s.mirror(s.wedge { 0.02, 0.13, 0.2, c.steel, pos = { 0.125, -0.09, 0.1 } }),
  s.at(0, -0.09, 0.21, s.row(4, { 0.07, 0, 0 }, s.box { 0.03, 0.018, 0.04, c.chrome })),
}

local load = s.times(4, function(index)
  return s.with(gems.stack({ 2, 2, 1 }, 0.06)[index],
    { pos = { index % 2 * 0.1 - 0.05, -0.07, index // 3 * 0.09 + 0.06 } })
end)

return { "Mining_Car",
  { "MiningCar",
    Mesh = {
      v.tracks { 0.5, 0.12, 0.09, 0.29 },
      s.block { 0.36, 0.13, 0.44, c.teal, pos = { 0, 0.12, -0.03 } },
      s.block { 0.34, 0.08, 0.14, c.steel, pos = { 0, 0.24, -0.17 } },
      v.cab { 0.18, 0.2, 0.22, c.teal, roof = c.white, pos = { -0.085, 0.25, 0.04 } },
      v.beacon { 0.022, pos = { -0.085, 0.45, 0.02 } },
      v.lights { 0.045, 0.26, pos = { 0, 0.19, 0.19 } },
    },
    Animator = {
      clips = {
        Idle = {},
        MiningCar_work01 = clip({ 1.2, "Load" },
          { { 0, CARRY }, { 0.7, { -38, 62, 20 } }, { 1.2, { -24, 60, -30 } }, { 1.6, { -44, 76, -50 } },
            { 2.2, CARRY } }),
        MiningCar_work02 = clip({ 0.8, "Unload" },
          { { 0, CARRY }, { 0.6, { -60, 68, -12 } }, { 1, { -60, 68, 55 } }, { 1.6, { -58, 66, 70 } },
            { 2.2, CARRY } }),
      },
      transitions = {
        { "Idle", "MiningCar_work01", when = "Load" }, { "MiningCar_work01", "Idle", unless = "Load" },
        { "Idle", "MiningCar_work02", when = "UnLoad" }, { "MiningCar_work02", "Idle", unless = "UnLoad" },
      },
    },
    { BOOM, pos = { 0.07, 0.25, 0.1 }, rot = { CARRY[1], 0, 0 }, Mesh = arm(0.44, 0.07),
      { STICK, pos = { 0, 0, 0.44 }, rot = { CARRY[2], 0, 0 }, Mesh = arm(0.38, 0.055),
        { BUCKET, pos = { -0.03, 0, 0.38 }, rot = { CARRY[3], 0, 0 }, Mesh = bucket, load },
      },
    },
  },
  markers.income { pos = { 0, 0.9, 0.3 } },
  { "Effect_Cash", pos = { 0, 0.4, 0.8 }, Particles = fx.coins { auto = false } },
  markers.spawnFx {},
}

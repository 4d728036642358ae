-- The tower crane. It lifts the cargo box off a truck or ship, tips it over the hopper and puts it back.

local s = require("solids")
local c = require("palette")
local fx = require("effects")
local v = require("common.vehicles")
local plan = require("plan")
local truck = require("transport.truck")
local layout = require("machine.layout")
local parts = require("machine.parts")

local JIB_Y, JIB_LENGTH, MAST = 2.02, 1.55, 0.075
-- From the floor of the box up to the hook.
local YOKE = 0.3
-- The values of ProductAnimType.
local UNLOAD, SPAWN_SAND, STOP_SPAWN, END_UNLOAD = 0, 1, 2, 3

local SLEW = "Dummy001"
local TROLLEY = SLEW .. "/Dummy002"
local CABLE, HOOK = TROLLEY .. "/Cable", TROLLEY .. "/Dummy003"
local BOX, STREAM = HOOK .. "/car03_Sand (1)", HOOK .. "/Stream"

local function bar(from, to, thickness, color)
  local solid = s.beam { from, to, thickness, color }
  solid.drop = { "top", "bottom" }
  return solid
end

local function mast(theme)
  local foot, bays = 0.16, 6
  local bay = (JIB_Y - 0.2 - foot) / bays
  return {
    parts.block { 0.4, 0.1, 0.4, c.stone },
    parts.hazard { 0.3, 0.04, pos = { 0, 0.05, -0.202 } },
    parts.box { 0.26, foot, 0.26, c.steel, taper = { 0.75, 0.75 } },
    s.around(4,
      bar({ MAST, foot, MAST }, { MAST, JIB_Y - 0.2, MAST }, 0.032, theme.crane),
      s.times(bays, function(index)
        local side, y = index % 2 == 0 and MAST or -MAST, foot + (index - 1) * bay
        return bar({ side, y, MAST }, { -side, y + bay, MAST }, 0.018, c.dark(theme.crane, 0.08))
      end)),
    s.cylinder { 0.14, 0.06, c.steel, segments = 8, pos = { 0, JIB_Y - 0.22, 0 } },
  }
end

local function jib(theme)
  local color, peak, bays = theme.crane, { 0, 0.46, 0 }, 8
  local function chord(index) return { 0, index % 2 == 0 and 0.04 or 0.16, JIB_LENGTH * index / (bays + 0.4) } end
  return {
    parts.box { 0.17, 0.22, 0.17, color, pos = { 0, -0.16, 0 } },
    parts.box { 0.13, 0.42, 0.13, color, taper = { 0.25, 0.25 }, pos = { 0, 0.05, 0 } },
    s.box { 0.11, 0.045, JIB_LENGTH + 0.6, color, pos = { 0, 0, (JIB_LENGTH - 0.6) / 2 } },
    bar({ 0, 0.16, 0 }, chord(bays - 1), 0.03, color),
    s.times(bays, function(index) return bar(chord(index - 1), chord(index), 0.022, color) end),
    parts.box { 0.125, 0.07, 0.09, c.red, pos = { 0, -0.01, JIB_LENGTH } },
    bar(peak, chord(5), 0.012, c.steel),
    bar(peak, { 0, 0.05, -0.55 }, 0.012, c.steel),
    s.at(0, -0.1, -0.5, s.row(2, { 0, 0, 0.11 }, parts.block { 0.22, 0.22, 0.1, c.stone })),
    s.cylinder { 0.05, 0.14, theme.body, axis = "x", segments = 8, pos = { 0, 0.09, -0.25 } },
    parts.box { 0.17, 0.07, 0.2, theme.body, pos = { -0.16, -0.2, 0.05 } },
    v.cab { 0.16, 0.15, 0.19, theme.body, roof = c.white, pos = { -0.16, -0.13, 0.05 } },
    v.beacon { 0.025, pos = peak },
  }
end

local function hook(theme, stop)
  local reach = stop.boxSize[1] / 2 + 0.015
  return {
    parts.block { 0.08, 0.09, 0.08, c.red, pos = { 0, YOKE - 0.05, 0 } },
    s.box { 2 * reach + 0.05, 0.035, 0.06, theme.trim, pos = { 0, YOKE - 0.075, 0 } },
    s.mirror(s.box { 0.02, YOKE - 0.07, 0.04, c.steel, pos = { reach, 0, 0 } }),
  }
end

-- Where the crane must stand to hold the floor of the box at that point.
local function reachFor(x, y, z)
  local dx, dz = x - layout.mast.x, z - layout.mast.z
  return { yaw = math.deg(math.atan(dx, dz)), radius = math.sqrt(dx * dx + dz * dz), y = y }
end

local function slew(pose) return { 0, pose.yaw, 0 } end
local function trolley(pose) return { 0, 0, pose.radius } end
local function hookAt(y) return { 0, y - JIB_Y, 0 } end
local function cableTo(y) return { 1, JIB_Y - YOKE - y, 1 } end

local function mapKeys(keys, convert)
  return s.times(#keys, function(index) return { keys[index][1], convert(keys[index][2]), keys[index][3] } end)
end

-- A clip from keys of the pose to swing to, the hook's height, the box's tilt and whether it hangs there.
local function motion(args)
  return { loop = args.loop, ease = "InOutSine", events = args.events,
    { SLEW, rot = mapKeys(args.swing, slew) },
    { TROLLEY, pos = mapKeys(args.swing, trolley) },
    { HOOK, pos = mapKeys(args.height, hookAt) },
    { CABLE, scale = mapKeys(args.height, cableTo) },
    { BOX, rot = mapKeys(args.tilt, function(degrees) return { degrees, 0, 0 } end), active = args.held },
    { STREAM, active = { { 0, args.loop or false } } },
  }
end

local function animator(pick, drop, rest, trigger)
  local tipped = 68
  return {
    clips = {
      Idle = {},
      M_03 = motion {
        height = { { 0, rest }, { 0.6, pick.y }, { 0.8, pick.y }, { 2.2, drop.y } },
        swing = { { 0, pick }, { 1.5, pick }, { 3, drop } },
        tilt = { { 0, 0 }, { 2.7, 0 }, { 3.4, tipped } },
        held = { { 0, false }, { 0.6, true } },
        events = { { 0.6, UNLOAD }, { 3.4, SPAWN_SAND } },
      },
      Pour = motion { loop = true,
        height = { { 0, drop.y } },
        swing = { { 0, drop } },
        tilt = { { 0, tipped }, { 0.35, tipped + 9 }, { 0.7, tipped } },
        held = { { 0, true } },
      },
      Return = motion {
        height = { { 0, drop.y }, { 1.1, drop.y }, { 2.5, pick.y }, { 2.7, pick.y }, { 3.3, rest } },
        swing = { { 0, drop }, { 0.3, drop }, { 1.8, pick } },
        tilt = { { 0, tipped }, { 0.6, 0 } },
        held = { { 0, true }, { 2.6, false } },
        events = { { 0, STOP_SPAWN }, { 2.6, END_UNLOAD } },
      },
    },
    transitions = {
      { "Idle", "M_03", trigger = trigger },
      { "M_03", "Pour" },
      { "Pour", "Return", trigger = "Stop" },
      { "Return", "Idle" },
    },
  }
end

return function(theme, variant)
  local stop = theme.water and plan.shipStop or plan.truckStop
  local pick = reachFor(table.unpack(stop.box))
  local drop = reachFor(layout.hopper.x + 0.1, layout.hopper.rim + 0.36, layout.hopper.z + 0.1)
  local rest = pick.y + 0.5
  return { "M_02_05", pos = { layout.mast.x, 0, layout.mast.z }, Mesh = mast(theme),
    { "M_03", Animator = animator(pick, drop, rest, theme.water and "ShipUnload" or "Unload"),
      { "Dummy001", pos = { 0, JIB_Y, 0 }, rot = slew(pick), Mesh = jib(theme),
        { "Dummy002", pos = trolley(pick), Mesh = { s.box { 0.15, 0.06, 0.15, c.steel, pos = { 0, -0.05, 0 } } },
          { "Cable", scale = cableTo(rest), Mesh = { s.mirror(bar({ 0.02, -1, 0 }, { 0.02, 0, 0 }, 0.012, c.tyre)) } },
          { "Dummy003", pos = hookAt(rest), rot = { 0, stop.yaw - pick.yaw, 0 }, Mesh = hook(theme, stop),
            s.with(truck.box("car03_Sand (1)", variant, { 0, 0, 0 }, stop.boxSize), { active = false }),
            { "Stream", active = false, pos = { 0, -0.08, stop.boxSize[3] * 0.4 },
              Particles = fx.pour { rate = 110, size = { 0.06, 0.1 }, area = { 0.06, 0, 0.06 }, life = 0.3 } },
          },
        },
      },
    },
  }
end

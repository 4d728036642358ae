-- One production line: the extruder, its press and the belt to the kiln; its entrance; and its station.

local s = require("solids")
local c = require("palette")
local anim = require("anim")
local fx = require("effects")
local bricks = require("common.bricks")
local props = require("common.props")
local plan = require("plan")
local ui = require("widgets")
local layout = require("machine.layout")
local parts = require("machine.parts")

local line = {}

local RAW_END_Z = layout.kilnZ + 0.15
local FIRED_START_Z = layout.kilnZ - 0.15
local RAW_WIDTH, LANE_WIDTH, MOST_LANES = 0.26, 0.22, 3
-- In a belt animator's seconds: a raw brick's ride, and a fired one's.
local RAW_RIDE, FIRED_RIDE = 3, 12
-- A press strikes once a production cycle.
local CYCLE, STRIKE = 2, 0.9

-- The solids that stand still, about x = 0.
function line.works(theme, index, level)
  local color, top = bricks.colors[index], layout.beltY
  return {
    s.at(0, 0, layout.dieZ + 0.24,
      parts.box { 0.56, 0.07, 0.46, c.steel },
      parts.block { 0.5, 0.4, 0.4, theme.body, foot = 0.15, pos = { 0, 0.07, 0 } },
      parts.box { 0.2, 0.1, 0.2, theme.trim, taper = { 1.35, 1.35 }, pos = { 0, 0.47, 0.04 } },
      parts.box { 0.28, 0.17, 0.06, c.chrome, pos = { 0, top - 0.03, -0.22 } }),
    parts.conveyor(RAW_WIDTH, layout.dieZ, RAW_END_Z, c.chrome),
    -- The press is open on the camera's side, so that the clay behind it shows.
    s.at(0, 0, layout.pressZ,
      parts.box { 0.2, 0.08, 0.24, c.steel, pos = { 0.27, 0, 0 } },
      parts.block { 0.15, 0.56, 0.18, theme.trim, foot = 0.15, pos = { 0.27, 0.08, 0 } },
      parts.block { 0.45, 0.13, 0.17, theme.trim, pos = { 0.13, 0.62, 0 } },
      parts.drum { 0.065, 0.04 + 0.03 * level, color, segments = 8, pos = { 0, 0.75, 0 } },
      parts.gauge { 0.048, pos = { 0.27, 0.48, -0.093 } }),
  }
end

local function press(theme, x)
  local stroke = { 0, -0.19, 0 }
  return { "Press", pos = { x, 0, layout.pressZ }, MachineBtnAnimEvent = {},
    Animator = { clip = { loop = true, length = CYCLE, events = { { STRIKE, "Press" } },
      { "Ram", move = { { 0, 0 }, { STRIKE - 0.25, 0 }, { STRIKE, stroke, "InQuad" }, { STRIKE + 0.15, stroke },
        { STRIKE + 0.8, 0, "OutBack" } } },
      { "Steam", active = { { 0, false }, { STRIKE, true } } },
      { "Flywheel", turn = { { 0, 0 }, { CYCLE, { -360, 0, 0 } } } },
    } },
    { "Ram", pos = { 0, layout.beltY + 0.28, 0 }, Mesh = {
      parts.block { 0.24, 0.09, 0.14, c.chrome },
      parts.hazard { 0.2, 0.04, pos = { 0, 0.045, -0.072 } },
      parts.drum { 0.035, 0.3, c.white, segments = 6, pos = { 0, 0.09, 0 } } } },
    { "Steam", active = false, pos = { 0, layout.beltY + 0.08, 0 },
      Particles = fx.puff { burst = 4, life = 0.3, size = { 0.05, 0.08 }, speed = { 0.6, 0.9 } } },
    { "Flywheel", pos = { -0.275, 0.28, layout.dieZ + 0.24 - layout.pressZ }, Mesh = {
      s.cylinder { 0.16, 0.04, c.steel, axis = "x", segments = 10 },
      s.box { 0.05, 0.26, 0.045, theme.trim, center = true },
      s.box { 0.05, 0.045, 0.26, theme.trim, center = true } } },
  }
end

-- The nodes that move.
function line.movers(theme, x)
  local pace = (layout.pressZ - RAW_END_Z) / RAW_RIDE
  return { press(theme, x), parts.belt("M1_r", RAW_WIDTH, layout.dieZ, RAW_END_Z, pace, x) }
end

local function path(name, from, to) return { name, { "Start", pos = from }, { "Target", pos = to } } end

-- The entrances' x runs with the belts and their z across them. The game pushes the clay out until its middle is at
-- x = 0.2.
function line.entrances()
  local originX, originZ = layout.lineX(1) - layout.firstEntranceZ, layout.dieZ + 0.05
  return { "Entrance", pos = { originX, layout.beltY, originZ }, rot = { 0, 90, 0 },
    s.times(layout.lines, function(index)
      return { "Entrance" .. index, pos = { 0, 0, layout.lineX(index) - originX },
        { "Brick_04", pos = { 0.05, 0, 0 }, rot = { 0, 90, 0 }, scale = { 1, 1, 0 }, active = false,
          Mesh = { parts.box { 0.19, 0.085, 0.3, bricks.clay, foot = 0.2 } } },
        path("Path", { originZ - layout.pressZ, 0, 0 }, { originZ - RAW_END_Z, 0, 0 }),
      }
    end),
  }
end

local function countLabel(color)
  return { "M3_boxtip1", pos = { -0.4, 0, -0.33 },
    ui.world { w = 136, h = 42, scale = 0.0045,
      ui.pill { "bg", color = c.alpha(c.dark(color, 0.55), 0.92), inset = 0 },
      ui.number { "Text", text = "0/0", font = 29, color = c.white, wrap = false, left = 8, right = 8 } },
  }
end

-- Station i has i lanes, up to three. Its origin is the pile.
function line.station(theme, index)
  local x, z = table.unpack(plan.stations[index])
  local lanes, color = math.min(index, MOST_LANES), bricks.colors[index]
  local width, fromZ, toZ = lanes * LANE_WIDTH + 0.04, FIRED_START_Z - z, layout.beltEndZ - z
  return { "Station" .. index, pos = { x, 0, z }, active = index == 1,
    { "M_csd",
      Mesh = {
        parts.paint { -0.52, -0.26, 0.52, 0.22, c.mix(color, theme.slab, 0.45), layer = 3 },
        props.pallet(0.88, 0.35),
        parts.conveyor(width, fromZ, toZ, theme.trim),
      },
      parts.belt("M1_r008", width, fromZ, toZ, (fromZ - toZ) / FIRED_RIDE),
      countLabel(color),
    },
    s.times(lanes, function(lane)
      local across = (lane - (lanes + 1) / 2) * LANE_WIDTH
      return path("Path" .. lane, { across, layout.beltY, fromZ }, { across, layout.beltY, toZ })
    end),
    { "Bricks", pos = { 0, props.PALLET_TOP, 0 },
      Animator = anim.onTrigger("Add", anim.pop({ 1.03, 1.16, 1.03 }, 0.25)),
      bricks.slots(index, 5, 3, 4) },
  }
end

-- The width of the opening that a station's belt comes out of.
function line.mouthWidth(index) return math.min(index, MOST_LANES) * LANE_WIDTH + 0.08 end

return line

-- The ground of the machine area, the forklifts' parking bays, and where forklifts may drive.

local s = require("solids")
local c = require("palette")
local bricks = require("common.bricks")
local props = require("common.props")
local plan = require("plan")
local layout = require("machine.layout")
local parts = require("machine.parts")
local stores = require("machine.stores")

local yard = {}

local plot, lot, bay = plan.machinePlot, plan.forkliftYard, layout.bay
local FRONT_Z = plot.z[1]
-- The corner of the slab that is left to the parking bays.
local BAYS_X, BAYS_Z = 3.35, lot.z[2]
local SLAB = { { plot.x[1], FRONT_Z }, { BAYS_X, FRONT_Z }, { BAYS_X, BAYS_Z }, { plot.x[2], BAYS_Z },
  { plot.x[2], plot.z[2] }, { plot.x[1], plot.z[2] } }
local TARMAC = { { lot.x[1], lot.z[1] }, { lot.x[2], lot.z[1] }, { lot.x[2], BAYS_Z }, { BAYS_X, BAYS_Z },
  { BAYS_X, FRONT_Z }, { lot.x[1], FRONT_Z } }

local LINE_PITCH = layout.lineX(3) - layout.lineX(1)

-- One on either side of each station. They keep passing forklifts clear of those that load.
local ISLANDS = s.times(layout.lines + 1, function(index)
  local x = layout.lineX(1) + (index - layout.lines / 2 - 1) * LINE_PITCH
  return { x - 0.07, FRONT_Z - 0.5, x + 0.07, FRONT_Z + 0.1 }
end)

-- The corner of the yard where finished bricks are kept.
local DEPOT = { lot.x[1], FRONT_Z - 0.62, ISLANDS[1][1] - 0.15, FRONT_Z }

local function paving(outline, color)
  return s.extrude { outline, 0.04, color, drop = "bottom", pos = { 0, -0.04, 0 } }
end

local function kerb(points) return s.ribbon { points, 0.07, c.white, height = 0.04 } end

local function joints(theme)
  local color = c.dark(theme.slab, 0.07)
  return {
    s.times(#ISLANDS, function(index)
      local x = (ISLANDS[index][1] + ISLANDS[index][3]) / 2
      return parts.paint { x - 0.01, FRONT_Z, x + 0.01, plot.z[2], color }
    end),
    s.times(3, function(index)
      local z = plot.z[2] - index * 1.1
      return parts.paint { plot.x[1], z - 0.01, plot.x[2], z + 0.01, color }
    end),
  }
end

-- In the colour of the station's bricks, with chevrons that point at the pile.
local function loadingBay(theme, index)
  local chevron = { { 0, 0.1 }, { -0.15, -0.04 }, { -0.15, -0.12 }, { 0, 0.02 }, { 0.15, -0.12 }, { 0.15, -0.04 } }
  return s.at(layout.lineX(index), 0, FRONT_Z - 0.33,
    parts.paint { -0.45, -0.27, 0.45, 0.25, c.mix(theme.yard, bricks.colors[index], 0.55) },
    s.row(2, { 0, 0, 0.19 }, s.polygon { chevron, c.white, pos = { 0, 0.006, 0 } }))
end

-- A strip beside the railway, which the way to the level crossing interrupts.
local function walkway(theme)
  local gap, near, far = plan.townAvenue.width / 2, lot.z[1] + 0.36, lot.z[1] + 0.04
  local function strip(from, to)
    return { parts.paint { from, far, to, near, theme.walkway }, parts.paint { from, near, to, near + 0.04, c.yellow },
      s.along({ { from, far + 0.16 }, { to, far + 0.16 } }, 0.9,
        s.row(3, { 0, 0, 0.09 }, s.patch { 0.2, 0.04, c.light(theme.walkway, 0.6), pos = { 0, 0.006, 0 } })) }
  end
  return { strip(lot.x[1], -gap), strip(gap, lot.x[2]),
    s.at(0, 0.003, far + 0.18, s.row(6, { 0.16, 0, 0 }, s.patch { 0.09, 0.34, c.white })) }
end

local function markings(theme)
  local laneZ = -8.42
  local arrow = { { 0, 0.26 }, { -0.13, 0.06 }, { -0.045, 0.06 }, { -0.045, -0.22 }, { 0.045, -0.22 }, { 0.045, 0.06 },
    { 0.13, 0.06 } }
  return {
    parts.paint { lot.x[1], laneZ - 0.48, BAYS_X + 0.6, laneZ + 0.46, c.dark(theme.yard, 0.16), layer = 0.5 },
    s.along({ { lot.x[1] + 0.2, laneZ }, { BAYS_X + 0.5, laneZ } }, 0.5,
      s.patch { 0.04, 0.26, c.white, pos = { 0, 0.004, 0 } }),
    s.times(4, function(index)
      local side = index % 2 * 2 - 1
      return s.turned(index * 1.7 - 4.5, laneZ + side * 0.24, -90 * side,
        s.polygon { arrow, c.light(theme.yard, 0.7), pos = { 0, 0.004, 0 } })
    end),
    parts.paint { plot.x[1], FRONT_Z - 0.05, BAYS_X, FRONT_Z, c.yellow },
    s.times(layout.lines, function(index) return loadingBay(theme, index) end),
    walkway(theme),
  }
end

local function depot(theme)
  local x1, z1, x2, z2 = table.unpack(DEPOT)
  return {
    parts.box { x2 - x1, 0.02, z2 - z1, theme.pad, pos = { (x1 + x2) / 2, 0, (z1 + z2) / 2 } },
    s.at(0, 0.02, z1 + 0.3, s.times(3, function(kind)
      return s.turned(x2 - 0.2 - kind * 0.36, 0, 90, props.bricks(kind, 4 - kind))
    end), s.at(x1 + 0.2, 0, 0, props.barrels(theme.body)), s.at(x2 - 0.12, 0, -0.18, props.cone())),
  }
end

local function island(area)
  local x1, z1, x2 = table.unpack(area)
  local outline = s.rounded(s.rect(x1, z1, x2, FRONT_Z), 0.06, true, 1)
  return { s.extrude { outline, 0.025, c.concrete, drop = "bottom" },
    s.at((x1 + x2) / 2, 0.025, z1 + 0.08,
      parts.drum { 0.03, 0.13, c.yellow, segments = 6 },
      s.cylinder { 0.032, 0.035, c.tyre, segments = 6, drop = { "top", "bottom" }, pos = { 0, 0.06, 0 } }) }
end

local function intake(theme)
  local x, rim, z = table.unpack(plan.sandIntake)
  return s.at(x, 0, z,
    parts.box { 0.5, 0.12, 0.5, c.steel },
    s.box { 0.34, rim - 0.12, 0.34, theme.body, taper = { 1.7, 1.7 }, drop = { "top", "bottom" }, pos = { 0, 0.1, 0 } },
    s.patch { 0.56, 0.56, c.dark(theme.body, 0.55), pos = { 0, rim - 0.025, 0 } },
    s.around(4, parts.box { 0.62, 0.045, 0.05, theme.trim, pos = { 0, rim - 0.04, 0.285 } }))
end

local function furniture(theme)
  local left, right = plot.x[1] + 0.4, bay.x + 0.95
  return {
    s.at(left + 0.05, 0, -5.2, stores.large(theme)),
    s.at(left, 0, -6.05, props.barrels(c.red)),
    s.at(left + 0.05, 0, -6.7, props.sacks(c.cream)),
    s.at(left - 0.2, 0, FRONT_Z + 0.15, props.floodlight()),
    s.at(left - 0.1, 0, -4.35, stores.small(theme)),
    s.at(3.85, 0, -4.6, stores.small(theme)),
    s.at(3.85, 0, -5.25, props.crate(0.24)),
    s.at(3.85, 0, -5.8, props.barrels(theme.body)),
    s.turned(right + 0.3, BAYS_Z - 0.2, 60, props.floodlight()),
    s.turned(right, -7, 90, props.bricks(1)),
    s.at(right + 0.1, 0, -7.7, stores.small(theme)),
    depot(theme),
  }
end

function yard.ground(theme)
  return { "Ground", Mesh = {
    kerb { { lot.x[1], lot.z[1] }, { lot.x[1], FRONT_Z }, { plot.x[1], FRONT_Z }, { plot.x[1], plot.z[2] } },
    kerb { { plot.x[2], BAYS_Z }, { lot.x[2], BAYS_Z }, { lot.x[2], lot.z[1] + 0.7 } },
    s.times(#ISLANDS, function(index) return island(ISLANDS[index]) end),
    intake(theme), furniture(theme),
  },
    { "Paving", Mesh = { paving(SLAB, theme.slab), paving(TARMAC, theme.yard), joints(theme), markings(theme),
      shadow = false } },
  }
end

local function parkingBay(theme, index)
  local half = bay.step / 2
  return { "Carline" .. index, pos = { bay.x, 0, bay.z + (index - 1) * bay.step }, Mesh = {
    parts.paint { -0.35, -half, 0.45, half, c.dark(theme.yard, 0.12) },
    s.mirrorZ(parts.paint { -0.35, half - 0.015, 0.45, half + 0.015, c.white, layer = 2 }),
    parts.paint { 0.43, -half, 0.46, half, c.white, layer = 2 },
    s.at(0.53, 0, 0,
      parts.block { 0.08, 0.24, 0.14, theme.body },
      s.pane { 0.08, 0.06, c.green, yaw = 90, glow = 1, pos = { -0.042, 0.17, 0 } }),
  } }
end

function yard.bays(theme) return s.times(layout.lines, function(index) return parkingBay(theme, index) end) end

-- The yard, the level crossing and the town's streets.
function yard.surface()
  local avenue = plan.townAvenue
  local walk = {
    { lot.x[1], lot.z[1] - 0.05, lot.x[2], FRONT_Z + 0.05 },
    { BAYS_X, FRONT_Z, lot.x[2], BAYS_Z },
    { avenue.x - avenue.width / 2, plan.railway.z[1] - 0.2, avenue.x + avenue.width / 2, lot.z[1] },
  }
  for _, lane in ipairs(plan.townLanes) do walk[#walk + 1] = lane end
  local behindBays = { bay.x + 0.45, bay.z - 0.1, lot.x[2], BAYS_Z }
  return { walk = walk, block = { behindBays, DEPOT, table.unpack(ISLANDS) }, margin = 0.18 }
end

return yard

-- The brick machine at each of its levels. Every level adds a production line, and buildings round the hopper.

local s = require("solids")
local c = require("palette")
local anim = require("anim")
local fx = require("effects")
local v = require("common.vehicles")
local bricks = require("common.bricks")
local props = require("common.props")
local plan = require("plan")
local layout = require("machine.layout")
local line = require("machine.line")
local parts = require("machine.parts")
local stores = require("machine.stores")

local hopper = layout.hopper
local KILN_WALL, FIRE = 0.36, "#FF9A2E"
local BACK_Z = -3.2
-- Where the camera goes when it looks at the machine.
local MIDDLE = { hopper.x, 0, -4.8 }

-- A point of the world, for a child of a level's node.
local function within(x, y, z) return { x - MIDDLE[1], y, z - MIDDLE[3] } end

local function funnel(theme, level)
  local rim, radius = hopper.rim, hopper.radius
  local lip = level == 5 and c.gold or theme.trim
  return s.at(hopper.x, 0, hopper.z,
    level < 3 and {
      s.around(4, s.beam { { 0.3, 0, 0.3 }, { 0.24, rim - 0.25, 0.24 }, 0.055, c.steel }),
      parts.drum { 0.24, 0.5, theme.wall, foot = 0.2, segments = 10 },
    } or {
      parts.block { 0.86, 0.66, 0.66, theme.wall, foot = 0.15 },
      parts.box { 0.92, 0.05, 0.72, theme.trim, pos = { 0, 0.62, 0 } },
      s.at(-0.433, 0.42, 0, s.row(2, { 0, 0, 0.26 }, s.pane { 0.18, 0.16, c.glass, yaw = 90, glow = 0.4 })),
    },
    s.lathe { { { 0.14, 0.5 }, { radius - 0.03, rim - 0.26 }, { radius - 0.03, rim - 0.07 } }, theme.body,
      segments = 12 },
    s.lathe { { { radius - 0.03, rim - 0.08 }, { radius + 0.01, rim - 0.07 }, { radius + 0.01, rim },
      { radius - 0.05, rim } },
      lip, segments = 12 },
    s.lathe { { { radius - 0.05, rim }, { 0.2, rim - 0.2 }, { 0, rim - 0.22 } }, c.dark(theme.body, 0.55),
      segments = 12 })
end

-- Shown while there is sand to work on.
local function sandFlow()
  return { "Particle System", pos = within(hopper.x, hopper.rim - 0.02, hopper.z), active = false,
    Particles = fx.dust { rate = 7, area = { 0.2, 0, 0.2 } },
    { "Sand", pos = { 0, -0.12, 0 }, Animator = { clip = anim.spin({ 0, 360, 0 }, 2.5) },
      Mesh = { s.heap { 0.32, 0.16, c.sand, segments = 9, rough = 0.015, flat = true },
        s.box { 0.6, 0.03, 0.035, c.steel, pos = { 0, 0.08, 0 } } } },
  }
end

-- From the hopper to every extruder, and from the auto area's bin to the hopper.
local function pipes(theme, level)
  local y, z = 0.68, layout.dieZ + 0.28
  local least, most = layout.span(level)
  local first = layout.entranceX(1, level)
  local intake = plan.sandIntake
  return {
    s.pipe { { { hopper.x, y + 0.08, hopper.z - 0.1 }, { first, y, z }, { first, 0.5, z } }, 0.06, c.chrome,
      segments = 6 },
    level > 1 and s.cylinder { 0.055, most - least, c.chrome, axis = "x", segments = 8,
      pos = { (least + most) / 2, y, z } },
    s.times(level - 1, function(index)
      return parts.drum { 0.075, 0.21, theme.trim, segments = 8, pos = { layout.lineX(index + 1), 0.55, z } }
    end),
    s.pipe { { { intake[1] - 0.2, 0.15, intake[3] + 0.2 }, { hopper.x + 0.65, 0.15, intake[3] + 0.2 },
      { hopper.x + 0.25, 0.8, hopper.z } }, 0.05, c.chrome, segments = 6 },
    s.at((intake[1] + hopper.x) / 2 + 0.2, 0, intake[3] + 0.2,
      s.row(4, { 0.65, 0, 0 }, parts.box { 0.06, 0.22, 0.14, theme.body })),
  }
end

-- A barrel vault along x.
local function vault(length, height, color, grow)
  local half = layout.kilnDepth / 2 + (grow or 0)
  local outline = { { -half, 0 }, { half, 0 } }
  for step = 0, 6 do
    local angle = math.pi * step / 6
    outline[#outline + 1] = { half * math.cos(angle), KILN_WALL + (height + (grow or 0)) * math.sin(angle) }
  end
  return s.extrude { outline, length, color, axis = "x", foot = 0.15 }
end

local function kilnMouth(theme, index)
  local width, front = line.mouthWidth(index), -layout.kilnDepth / 2
  return s.at(layout.lineX(index), 0, front,
    parts.block { width + 0.12, 0.44, 0.12, theme.wall, foot = 0.15, pos = { 0, 0, -0.02 } },
    s.pane { width, 0.16, FIRE, glow = 1, pos = { 0, layout.beltY + 0.07, -0.082 } },
    s.pane { width * 0.7, 0.09, c.lamp, glow = 1, pos = { 0, layout.beltY + 0.04, -0.084 } },
    parts.box { width + 0.14, 0.04, 0.16, bricks.colors[index], pos = { 0, 0.42, -0.03 } })
end

-- A few bricks that stand out from an oven's front and roof.
local function brickwork(length, color)
  local half = layout.kilnDepth / 2
  return s.times(math.floor(length / 0.16) - 1, function(index)
    local x, shade = index * 0.16 - length / 2 + 0.02, index % 2 == 0 and c.light(color, 0.2) or c.dark(color, 0.12)
    local angle = math.rad(15 + 30 * (index * 2 % 5))
    return {
      s.pane { 0.11, 0.05, shade, pos = { x, 0.14 + index % 3 * 0.075, -half - 0.003 } },
      s.patch { 0.11, 0.06, shade, pos = { x, KILN_WALL + 0.179 * math.sin(angle), -half * 0.98 * math.cos(angle) },
        rot = { -math.deg(math.atan(0.18 * math.cos(angle), half * math.sin(angle))), 0, 0 } },
    }
  end)
end

-- Up to level 2 each line has an oven of its own; then one tunnel serves them all.
local function kilns(theme, level)
  local least, most = layout.span(level)
  local function oven(x, length, ribs, color)
    return s.at(x, 0, 0, vault(length, 0.18, color),
      s.row(ribs, { (length - 0.14) / (ribs - 1), 0, 0 },
        vault(0.06, 0.18, level == 5 and c.gold or theme.wall, 0.018)),
      color == theme.kiln and brickwork(length, color),
      parts.box { length + 0.08, 0.07, layout.kilnDepth + 0.08, c.stone },
      s.at(-length / 2, 0.1, 0,
        parts.box { 0.04, 0.24, 0.28, c.steel },
        s.at(-0.022, 0.12, 0, s.row(3, { 0, 0, 0.075 }, s.pane { 0.045, 0.14, FIRE, yaw = 90, glow = 1 }))))
  end
  return s.at(0, 0, layout.kilnZ,
    level < 3 and s.times(level, function(index) return oven(layout.lineX(index), 0.92, 2, theme.kiln) end)
      or oven((least + most) / 2, most - least + 1.15, level + 1, level > 3 and theme.body or theme.kiln),
    s.times(level, function(index) return kilnMouth(theme, index) end))
end

-- By level: { x, height, radius }. They stand where they hide no belt.
local CHIMNEYS = {
  { { 0.62, 1.05, 0.085 } },
  { { 0.62, 1.25, 0.095 }, { -0.68, 0.85, 0.07 } },
  { { 1.92, 1.5, 0.12 } },
  { { 1.92, 1.85, 0.145 } },
  { { 3.1, 2.15, 0.16 }, { 2.68, 1.7, 0.125 } },
}

-- On the tunnel's roof, over each line that has no chimney.
local function fan(theme, index)
  return { "Fan", pos = { layout.lineX(index), KILN_WALL + 0.14, layout.kilnZ },
    Mesh = { parts.drum { 0.16, 0.09, theme.wall, segments = 8 },
      s.disc { 0.13, c.road, segments = 8, pos = { 0, 0.092, 0 } } },
    { "Blades", pos = { 0, 0.097, 0 }, Animator = { clip = anim.spin({ 0, 360, 0 }, 1.1), phase = index / 7 },
      Mesh = { s.around(5, s.polygon { { { -0.02, 0 }, { 0.06, 0.1 }, { 0, 0.122 } }, c.chrome }),
        s.disc { 0.035, theme.trim, segments = 6, pos = { 0, 0.003, 0 } } } },
  }
end

local function chimney(theme, args)
  local x, height, radius = table.unpack(args)
  local bands = height > 1.3 and 5 or 1
  local step = (height - 0.45) / bands
  local function radiusAt(band) return radius * (1.25 - 0.25 * band / bands) end
  return s.at(x, 0.45, layout.kilnZ,
    s.times(bands, function(band)
      local color = bands == 1 and theme.kiln or band % 2 == 1 and c.red or c.white
      return s.cylinder { radiusAt(band - 1), step, color, topRadius = radiusAt(band), segments = 8,
        drop = { "top", "bottom" }, pos = { 0, (band - 1) * step, 0 } }
    end),
    s.at(0, height - 0.5, 0,
      parts.drum { radius * 1.25, 0.06, bands == 1 and theme.wall or c.steel, segments = 8 },
      s.disc { radius * 0.85, c.tyre, segments = 8, pos = { 0, 0.062, 0 } }))
end

local function smoke(args)
  local x, height, radius = table.unpack(args)
  return { "Smoke", pos = { x, height + 0.04, layout.kilnZ },
    Particles = fx.smoke { rate = radius * 30, size = { radius * 1.1, radius * 1.6 } } }
end

local function silo(theme, x, height, level)
  local radius = 0.27
  return s.at(x, 0, BACK_Z - 0.05,
    parts.drum { radius + 0.02, 0.12, c.stone },
    s.lathe { { { radius, 0.12 }, { radius, height }, { 0.07, height + 0.17 }, { 0, height + 0.17 } }, theme.wall,
      foot = 0.15 },
    s.cylinder { radius + 0.008, 0.16, theme.body, drop = { "top", "bottom" }, pos = { 0, height - 0.26, 0 } },
    parts.drum { 0.07, 0.06, level == 5 and c.gold or theme.trim, segments = 6, pos = { 0, height + 0.16, 0 } },
    { rot = { 0, 54, 0 }, parts.ladder { height - 0.1, pos = { 0, 0.1, -radius - 0.012 } } })
end

local function waterTank(theme)
  return s.at(-1.2, 0, BACK_Z,
    s.row(2, { 0.4, 0, 0 }, parts.box { 0.07, 0.16, 0.3, c.steel }),
    s.cylinder { 0.18, 0.72, theme.wall, axis = "x", bevel = 0.06, pos = { 0, 0.27, 0 } },
    s.cylinder { 0.186, 0.2, c.water, axis = "x", pos = { 0, 0.27, 0 } },
    parts.drum { 0.06, 0.05, c.red, segments = 6, pos = { 0, 0.44, 0 } })
end

local function controlRoom(theme)
  return s.at(-2.85, 0, -3.55,
    parts.block { 0.62, 0.42, 0.72, theme.body, foot = 0.15 },
    s.pane { 0.16, 0.28, theme.wall, pos = { 0.12, 0.15, -0.362 } },
    parts.gauge { 0.06, pos = { -0.13, 0.26, -0.362 } },
    { rot = { 0, 90, 0 }, parts.ladder { 0.42, pos = { 0, 0, -0.314 } } },
    v.cab { 0.6, 0.3, 0.68, theme.wall, roof = theme.trim, pos = { 0, 0.42, 0 } },
    parts.box { 0.18, 0.08, 0.18, c.chrome, pos = { 0.1, 0.72, 0.12 } },
    v.beacon { 0.04, pos = { -0.15, 0.72, -0.15 } })
end

-- A golden brick turns above the silos of the greatest plant.
local function emblem(x, y)
  return { "Emblem", pos = { x, y, BACK_Z - 0.05 }, Animator = { clip = anim.spin({ 0, 360, 0 }, 6) },
    Particles = fx.sparkle { area = 0.3, rate = 4 },
    Mesh = { { rot = { 0, 0, 14 }, glow = 0.3,
      s.block { 0.5, 0.22, 0.28, c.gold },
      s.patch { 0.32, 0.12, c.mix(c.gold, c.orange, 0.5), pos = { 0, 0.222, 0 } } } },
  }
end

local WORKER_LINES = { 1, 2, 4 }
local SILO_X = { 1.85, 2.42, 2.99 }
local SILO_HEIGHTS = { {}, {}, { 1.1 }, { 1.35, 1.15 }, { 1.45, 1.7, 1.45 } }

local function works(theme, level)
  return {
    funnel(theme, level),
    pipes(theme, level),
    kilns(theme, level),
    s.times(level, function(index)
      local x = layout.lineX(index)
      return { parts.paint { x - 0.53, layout.beltEndZ, x + 0.53, layout.dieZ + 0.52, theme.pad, layer = 2 },
        s.at(layout.entranceX(index, level), 0, 0, line.works(theme, index, level)) }
    end),
    s.times(#CHIMNEYS[level], function(index) return chimney(theme, CHIMNEYS[level][index]) end),
    s.times(#SILO_HEIGHTS[level],
      function(index) return silo(theme, SILO_X[index], SILO_HEIGHTS[level][index], level) end),
    level >= 2 and waterTank(theme),
    level >= 4 and controlRoom(theme) or stores.corner(theme),
  }
end

-- The marked-out ground of the line that can be bought next. The game hangs its button from this node.
local function nextPlot(theme, index)
  return { "line_bg", pos = within(layout.lineX(index) - 0.3, 0, -7.15),
    Mesh = { s.at(0.3, 0, 1.75, stores.foundation(theme)) } }
end

-- The ground of the lines after that.
local function spareGround(theme, level)
  return s.times(layout.lines, function(index)
    return index > level + 1 and s.at(layout.lineX(index), 0, 0, stores.spareGround(theme, index))
  end)
end

return function(theme, level)
  return { "M" .. level, pos = MIDDLE, active = level == 1,
    { "Works", pos = within(0, 0, 0), Mesh = { works(theme, level), spareGround(theme, level) },
      s.times(level, function(index) return line.movers(theme, layout.entranceX(index, level)) end),
      s.times(#CHIMNEYS[level], function(index) return smoke(CHIMNEYS[level][index]) end),
      s.times((level + 1) // 2, function(index)
        local x = layout.entranceX(WORKER_LINES[index], level)
        return props.worker({ x - 0.45, 0, layout.pressZ - 0.05 }, 60 + 25 * index)
      end),
      level >= 3 and s.times(math.min(level, 4), function(index)
        return (index ~= 3 or level == 5) and fan(theme, index)
      end),
      level == 5 and emblem(SILO_X[2], SILO_HEIGHTS[level][2] + 0.28),
    },
    sandFlow(),
    level < layout.lines and nextPlot(theme, level + 1),
  }
end

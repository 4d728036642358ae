-- What stands about on sites and streets. Each is a list of solids that stands on its origin and faces -z.

local s = require("solids")
local c = require("palette")
local bricks = require("common.bricks")
local v = require("common.vehicles")

local props = {}

local OPEN = { "top", "bottom" }

local function box(args) return s.box(s.with({ drop = "bottom" }, args)) end

-- Goods ---------------------------------------------------------------------------------------------------------------

function props.crate(size, color)
  color = color or c.wood
  return {
    box { size, size, size, color, foot = 0.12 },
    s.patch { size * 0.72, size * 0.72, c.dark(color, 0.14), pos = { 0, size + 0.002, 0 } },
    s.around(4, s.pane { size * 0.72, size * 0.72, c.dark(color, 0.2), pos = { 0, size / 2, -size / 2 - 0.002 } }),
  }
end

function props.barrel(color)
  return {
    s.cylinder { 0.07, 0.18, color, foot = 0.15, segments = 7, drop = "bottom" },
    s.cylinder { 0.073, 0.04, c.white, segments = 7, drop = OPEN, pos = { 0, 0.07, 0 } },
  }
end

function props.barrels(color) return s.around(3, s.at(0.09, 0, 0, props.barrel(color))) end

function props.supplies()
  return { props.crate(0.22), s.at(0.25, 0, 0.04, props.crate(0.17)), s.at(0.03, 0, -0.22, props.barrel(c.blue)),
    s.at(0.2, 0, -0.17, props.barrel(c.red)) }
end

props.PALLET_TOP = 0.05

function props.pallet(width, depth)
  return {
    s.row(3, { width * 0.42, 0, 0 }, s.box { width * 0.14, 0.03, depth, c.dark(c.wood, 0.3), drop = OPEN }),
    s.row(3, { 0, 0, depth * 0.36 }, box { width, 0.02, depth * 0.28, c.wood, pos = { 0, 0.03, 0 } }),
  }
end

function props.sacks(color)
  local sack = s.block { 0.17, 0.07, 0.28, color, bevel = 0.028, drop = "bottom" }
  return { props.pallet(0.42, 0.34),
    s.at(0, props.PALLET_TOP, 0, s.row(2, { 0.18, 0, 0 }, sack), s.at(0, 0.065, 0, sack)) }
end

function props.bricks(kind, courses)
  return { props.pallet(0.4, 0.27), s.at(0, props.PALLET_TOP, 0, bricks.stack(kind, 2, 2, courses or 2)) }
end

-- Three that lie along z.
function props.tubes(color)
  local function tube(x, y)
    return s.at(x, y, 0, s.cylinder { 0.07, 0.6, color, axis = "z", segments = 8 },
      s.disc { 0.05, c.steel, segments = 8, rot = { -90, 0, 0 }, pos = { 0, 0, -0.302 } })
  end
  return { tube(-0.075, 0.07), tube(0.075, 0.07), tube(0, 0.19) }
end

function props.planks()
  return s.times(3, function(layer)
    return s.at(0, (layer - 1) * 0.04, 0, s.row(4 - layer, { 0, 0, 0.09 },
      box { 0.56 - 0.03 * layer, 0.04, 0.08, c.light(c.wood, 0.1 * layer), foot = 0.2 }))
  end)
end

function props.sandHeap(radius)
  return s.heap { radius, radius * 0.8, c.mix(c.sand, c.orange, 0.12), to = c.light(c.sand, 0.4), segments = 8,
    rough = radius * 0.08, flat = true }
end

-- It lies along x.
function props.container(color)
  return {
    box { 0.8, 0.3, 0.33, color, foot = 0.12 },
    s.row(6, { 0.12, 0, 0 }, s.pane { 0.035, 0.24, c.dark(color, 0.22), pos = { 0, 0.15, -0.168 } },
      s.patch { 0.035, 0.27, c.light(color, 0.2), pos = { 0, 0.303, 0 } }),
    s.row(2, { 0, 0, 0.1 }, s.pane { 0.018, 0.26, c.white, yaw = 90, pos = { -0.403, 0.15, 0 } }),
  }
end

-- Site equipment ------------------------------------------------------------------------------------------------------

function props.cone()
  return {
    box { 0.1, 0.015, 0.1, c.orange },
    s.cone { 0.04, 0.145, c.orange, segments = 6, drop = "bottom" },
    s.cylinder { 0.028, 0.03, c.white, topRadius = 0.02, segments = 6, pos = { 0, 0.055, 0 }, drop = OPEN },
  }
end

-- A red and white trestle along x.
function props.barrier()
  return {
    s.mirror(box { 0.028, 0.19, 0.08, c.steel, taper = { 1, 0.3 }, pos = { 0.16, 0, 0 } }),
    box { 0.46, 0.07, 0.034, c.white, pos = { 0, 0.125, 0 } },
    s.row(3, { 0.17, 0, 0 },
      s.box { 0.08, 0.072, 0.038, c.red, pos = { 0, 0.125, 0 }, drop = { "bottom", "left", "right" } }),
  }
end

-- A surveyor's flag.
function props.stake(color)
  return { box { 0.016, 0.24, 0.016, c.white },
    s.polygon { { { 0, 0 }, { 0.13, 0.045 }, { 0, 0.09 } }, color, glow = 0.5, rot = { -90, 0, 0 },
      pos = { 0, 0.15, 0 } } }
end

function props.mixer(color)
  local drum = { { 0.05, -0.1 }, { 0.115, -0.04 }, { 0.115, 0.03 }, { 0.07, 0.13 } }
  return {
    s.cylinder { 0.045, 0.2, c.tyre, axis = "z", segments = 7, pos = { 0.1, 0.045, 0 } },
    box { 0.28, 0.16, 0.09, c.chrome, taper = { 0.4, 1 } },
    box { 0.11, 0.12, 0.13, c.yellow, pos = { 0.14, 0.12, 0 } },
    { pos = { -0.03, 0.24, 0 }, rot = { 0, 0, 50 }, glow = 0.2, s.lathe { drum, color, segments = 8 },
      s.cylinder { 0.12, 0.03, c.white, segments = 8, drop = OPEN, pos = { 0, -0.02, 0 } },
      s.disc { 0.07, color, segments = 8, pos = { 0, 0.13, 0 } },
      s.disc { 0.05, c.road, segments = 8, pos = { 0, 0.133, 0 } } },
  }
end

function props.wheelbarrow(color)
  return {
    box { 0.13, 0.065, 0.09, color, taper = { 1.5, 1.5 }, pos = { 0, 0.055, 0 } },
    s.heap { 0.07, 0.05, c.sand, segments = 5, scale = { 1.25, 1, 0.85 }, pos = { 0, 0.12, 0 } },
    s.cylinder { 0.038, 0.025, c.tyre, axis = "z", segments = 6, pos = { -0.09, 0.038, 0 } },
    s.mirrorZ(s.beam { { -0.08, 0.04, 0.02 }, { 0.2, 0.11, 0.055 }, 0.014, c.steel },
      s.box { 0.014, 0.07, 0.014, c.steel, drop = OPEN, pos = { 0.06, 0, 0.04 } }),
  }
end

-- A board on two posts with a house on it.
function props.plotSign(color)
  local house = { { -0.05, -0.06 }, { 0.05, -0.06 }, { 0.05, 0 }, { 0.08, 0 }, { 0, 0.07 }, { -0.08, 0 }, { -0.05, 0 } }
  return {
    s.mirror(s.box { 0.025, 0.16, 0.025, c.wood, drop = OPEN, pos = { 0.1, 0, 0 } }),
    box { 0.3, 0.22, 0.03, c.white, pos = { 0, 0.14, 0 } },
    s.pane { 0.26, 0.18, color, glow = 0.5, pos = { 0, 0.25, -0.017 } },
    s.polygon { house, c.white, glow = 0.8, rot = { -90, 0, 0 }, pos = { 0, 0.25, -0.02 } },
  }
end

function props.floodlight()
  return {
    box { 0.12, 0.05, 0.12, c.stone },
    s.box { 0.03, 0.72, 0.03, c.chrome, drop = OPEN },
    { pos = { 0, 0.72, 0 }, rot = { 12, 0, 0 },
      s.box { 0.24, 0.12, 0.05, c.yellow, center = true },
      s.mirror(s.pane { 0.09, 0.085, c.lamp, glow = 1, pos = { 0.055, 0, -0.027 } }) },
  }
end

-- A node: a worker in a hard hat, who looks about.
function props.worker(pos, yaw)
  return { "Worker", pos = pos, rot = { 0, yaw, 0 },
    Mesh = { s.mirror(box { 0.045, 0.11, 0.055, c.dark(c.blue, 0.4), pos = { 0.03, 0, 0 } }),
      v.driver { 0.25, hat = c.yellow, pos = { 0, 0.1, 0 } } },
    Animator = { clip = { loop = true, ease = "InOutSine",
      { turn = { { 0, 0 }, { 1.5, 0 }, { 2, { 0, 60, 0 } }, { 3.2, { 0, 60, 0 } }, { 3.7, 0 } } } },
      phase = yaw / 360 },
  }
end

-- Street furniture ----------------------------------------------------------------------------------------------------

-- Posts and two rails along a path of { x, z }.
function props.fence(path, color)
  return {
    s.along(path, 0.4, box { 0.04, 0.2, 0.04, color, foot = 0.15 }),
    s.row(2, { 0, 0.07, 0 }, s.ribbon { path, 0.018, color, height = 0.03, pos = { 0, 0.1, 0 } }),
  }
end

-- Its arm reaches towards -x.
function props.lamp()
  return {
    s.cylinder { 0.04, 0.08, c.steel, topRadius = 0.025, segments = 5, drop = OPEN },
    s.box { 0.026, 0.62, 0.026, c.steel, drop = OPEN },
    s.box { 0.2, 0.025, 0.06, c.steel, pos = { -0.07, 0.62, 0 } },
    s.box { 0.09, 0.035, 0.05, c.lamp, glow = 1, pos = { -0.12, 0.585, 0 }, drop = "top" },
  }
end

function props.lantern()
  return { box { 0.024, 0.42, 0.024, c.steel },
    box { 0.05, 0.07, 0.05, c.lamp, glow = 1, taper = { 1.4, 1.4 }, pos = { 0, 0.42, 0 } },
    s.cone { 0.065, 0.045, c.steel, segments = 4, rot = { 0, 45, 0 }, pos = { 0, 0.49, 0 }, drop = "bottom" } }
end

function props.bench()
  return {
    box { 0.36, 0.025, 0.12, c.wood, pos = { 0, 0.08, 0 } },
    box { 0.36, 0.08, 0.02, c.wood, pos = { 0, 0.13, 0.06 } },
    s.mirror(s.box { 0.025, 0.08, 0.11, c.steel, pos = { 0.14, 0, 0 }, drop = OPEN }),
  }
end

function props.bollard()
  return s.lathe { { { 0.035, 0 }, { 0.03, 0.07 }, { 0.052, 0.088 }, { 0, 0.115 } }, c.steel, segments = 6 }
end

function props.bale() return s.cylinder { 0.11, 0.18, "#F5CB52", axis = "x", segments = 8, pos = { 0, 0.1, 0 } } end

-- Like all that moves, these two face +z.

function props.car(color, isVan)
  local wheels = s.cylinder { 0.042, 0.235, c.tyre, axis = "x", segments = 7, pos = { 0, 0.042, 0.125 } }
  local length, z = isVan and 0.31 or 0.23, isVan and -0.045 or -0.03
  return {
    s.block { 0.22, 0.09, 0.42, color, pos = { 0, 0.035, 0 }, drop = "bottom" },
    s.box { 0.2, 0.075, length, c.mix(c.glass, c.blue, 0.3), glow = 0.3, taper = { 0.88, 0.8 }, pos = { 0, 0.12, z },
      drop = OPEN },
    s.box { 0.185, 0.02, length * 0.84, isVan and c.white or color, pos = { 0, 0.192, z }, drop = "bottom" },
    s.mirrorZ(wheels),
    s.mirror(s.pane { 0.045, 0.03, c.lamp, glow = 1, yaw = 180, pos = { 0.06, 0.085, 0.212 } },
      s.pane { 0.04, 0.025, c.red, glow = 1, pos = { 0.06, 0.085, -0.212 } }),
  }
end

function props.sheep()
  return {
    s.sphere { 0.1, c.white, segments = 6, flat = true, glow = 0.2, scale = { 1, 0.9, 1.3 }, pos = { 0, 0.14, 0 } },
    s.box { 0.07, 0.075, 0.08, c.steel, pos = { 0, 0.13, 0.15 } },
    s.mirror(s.mirrorZ(s.box { 0.025, 0.08, 0.025, c.steel, pos = { 0.045, 0, 0.06 }, drop = OPEN })),
  }
end

return props

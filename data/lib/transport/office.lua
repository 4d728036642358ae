-- The office on its plot, with the helipad and the helicopter.

local s = require("solids")
local c = require("palette")
local plants = require("common.plants")
local props = require("common.props")
local fx = require("effects")
local plan = require("plan")
local looks = require("transport.looks")

local office = { CENTER = { -5.85, 0, -3.45 }, SIZE = { 1.9, 1.2, 1.2 } }

local PAD = { -6.55, 0.04, -5.15 }
local X1, X2 = table.unpack(plan.office.x)
local Z1, Z2 = table.unpack(plan.office.z)

-- Facing -z.
local function window(width, height)
  return {
    s.box { width + 0.04, height + 0.04, 0.02, c.white, center = true, drop = { "front", "bottom" } },
    s.pane { width, height, c.mix(c.glass, c.blue, 0.4), glow = 0.35, pos = { 0, 0, -0.011 } },
    s.pane { 0.014, height, c.white, pos = { 0, 0, -0.013 } },
  }
end

local function storey(width, depth, color, windows)
  local HEIGHT = 0.46
  return {
    s.block { width, HEIGHT, depth, color, foot = 0.1, drop = "bottom" },
    s.at(0, 0.27, -depth / 2, s.times(#windows, function(index)
      return s.at(windows[index], 0, 0, window(0.24, 0.19))
    end)),
    { pos = { -width / 2, 0.27, 0 }, rot = { 0, 90, 0 }, s.row(2, { 0.42, 0, 0 }, window(0.24, 0.19)) },
  }
end

local function flatRoof(width, depth, color)
  return {
    s.block { width + 0.1, 0.07, depth + 0.1, color, drop = "bottom" },
    s.patch { width - 0.04, depth - 0.04, c.light(color, 0.45), pos = { 0, 0.072, 0 } },
  }
end

-- What tops the upper storey: a sign with three bricks, a lighthouse lantern or a water tower.
local tops = {
  function(look)
    local brick = s.block { 0.19, 0.095, 0.05, c.brick }
    return {
      flatRoof(1.15, 0.95, look.roof),
      s.mirror(s.box { 0.03, 0.2, 0.03, c.steel, pos = { 0.22, 0.05, -0.2 } }),
      s.block { 0.62, 0.33, 0.05, c.white, pos = { 0, 0.16, -0.22 } },
      s.at(0, 0.22, -0.245, s.row(2, { 0.21, 0, 0 }, brick), s.at(0, 0.11, 0, brick)),
    }
  end,
  function(look)
    return {
      s.gable { 1.3, 0.3, 1.1, look.roof, axis = "x" },
      s.times(3, function(band)
        return s.cylinder { 0.21 - band * 0.015, 0.17, band == 2 and look.roof or c.white,
          topRadius = 0.195 - band * 0.015, pos = { 0, band * 0.17 - 0.05, 0 }, drop = { "top", "bottom" } }
      end),
      s.cylinder { 0.21, 0.03, c.steel, pos = { 0, 0.63, 0 } },
      s.cylinder { 0.11, 0.14, c.lamp, glow = 1, segments = 8, pos = { 0, 0.66, 0 } },
      s.cone { 0.16, 0.13, look.roof, segments = 8, pos = { 0, 0.8, 0 } },
    }
  end,
  function(look)
    return {
      flatRoof(1.15, 0.95, look.roof),
      s.around(4, s.beam { { 0.17, 0.05, 0.17 }, { 0.12, 0.3, 0.12 }, 0.03, c.soil }),
      s.cylinder { 0.21, 0.26, c.wood, foot = 0.2, pos = { 0, 0.28, 0 } },
      s.cylinder { 0.215, 0.025, c.steel, pos = { 0, 0.39, 0 }, drop = { "top", "bottom" } },
      s.cone { 0.25, 0.13, c.brick, pos = { 0, 0.54, 0 } },
    }
  end,
}

local function building(variant, look)
  local awning = s.times(5, function(stripe)
    return s.box { 0.1, 0.02, 0.24, stripe % 2 == 0 and c.white or look.roof, pos = { (stripe - 3) * 0.1, 0, 0 } }
  end)
  return {
    storey(1.8, 1.1, look.wall, { -0.62, 0.32, 0.66 }),
    s.at(0, 0.46, 0, flatRoof(1.8, 1.1, look.roof)),
    s.at(0.28, 0.52, 0.04, storey(1.15, 0.95, look.wall, { -0.35, 0, 0.35 }), s.at(0, 0.46, 0, tops[variant](look))),
    s.at(-0.15, 0.17, -0.55, window(0.26, 0.3)),
    { pos = { -0.15, 0.37, -0.66 }, rot = { -16, 0, 0 }, awning },
    s.box { 0.46, 0.025, 0.2, c.stone, pos = { -0.15, 0, -0.65 }, drop = "bottom" },
    s.at(-0.6, 0.53, 0.25, s.block { 0.26, 0.13, 0.24, c.chrome, drop = "bottom" },
      s.disc { 0.08, c.steel, segments = 8, pos = { 0, 0.132, 0 } }),
    s.at(-0.62, 0.53, -0.22, s.box { 0.014, 0.26, 0.014, c.white },
      s.cone { 0.19, 0.08, c.orange, segments = 8, pos = { 0, 0.22, 0 } },
      s.cylinder { 0.08, 0.08, c.white, segments = 6, drop = "bottom" }),
  }
end

local function helipad()
  local function bar(width, depth, x) return s.patch { width, depth, c.white, pos = { x, PAD[2] + 0.004, 0 } } end
  return s.at(PAD[1], 0, PAD[3],
    s.cylinder { 0.72, PAD[2], c.mix(c.teal, c.road, 0.35), segments = 20, drop = "bottom" },
    s.ribbon { s.circle(0.58, 20), 0.05, c.yellow, closed = true, pos = { 0, PAD[2] + 0.003, 0 } },
    bar(0.08, 0.5, -0.16), bar(0.08, 0.5, 0.16), bar(0.26, 0.08, 0),
    s.around(6, s.box { 0.04, 0.035, 0.04, c.lamp, glow = 1, pos = { 0.67, PAD[2], 0 }, drop = "bottom" }))
end

local function carPark(look)
  return s.at(-5.1, 0, -5.35,
    s.patch { 0.86, 0.8, look.road or c.road, pos = { 0, 0.003, 0 } },
    s.row(3, { 0.37, 0, 0 }, s.patch { 0.022, 0.56, c.white, pos = { 0, 0.005, 0.06 } }),
    { pos = { -0.185, 0, 0.06 }, rot = { 0, 180, 0 }, props.car(c.red) })
end

local function garden(variant, look)
  local bed = look.island or c.grass
  return {
    s.block { 0.4, 0.05, 1.5, bed, pos = { X1 + 0.32, 0, -3.4 }, drop = "bottom" },
    s.times(3, function(index) return s.at(X1 + 0.32, 0.04, -4.4 + index * 0.5,
      plants.shrub(variant, 0.15, index)) end),
    s.block { 0.75, 0.05, 0.22, bed, pos = { -5.3, 0, -4.2 }, drop = "bottom" },
    s.times(3, function(index)
      return s.at(-5.78 + index * 0.24, 0.04, -4.2, plants.shrub(variant, 0.085, index + 3))
    end),
  }
end

local function helicopterBody()
  return {
    s.sphere { 0.17, c.red, segments = 10, pos = { 0, 0.23, 0.03 }, scale = { 0.9, 0.88, 1.45 } },
    s.sphere { 0.135, c.mix(c.glass, c.blue, 0.75), to = c.glass, glow = 0.35, segments = 8, pos = { 0, 0.26, 0.15 } },
    s.beam { { 0, 0.25, -0.15 }, { 0, 0.3, -0.6 }, 0.1, c.white, taper = { 0.4, 0.4 } },
    s.extrude { { { -0.5, 0.28 }, { -0.62, 0.24 }, { -0.68, 0.45 }, { -0.61, 0.45 } }, 0.022, c.red, axis = "x" },
    s.box { 0.22, 0.014, 0.06, c.red, pos = { 0, 0.28, -0.48 } },
    s.block { 0.13, 0.07, 0.2, c.red, pos = { 0, 0.35, -0.02 }, drop = "bottom" },
    s.cylinder { 0.016, 0.07, c.steel, segments = 5, pos = { 0, 0.41, 0 } },
    s.mirror(
      s.cylinder { 0.07, 0.02, c.gold, glow = 0.4, axis = "x", segments = 8, pos = { 0.145, 0.23, -0.03 } },
      s.box { 0.025, 0.022, 0.42, c.steel, pos = { 0.14, 0, 0.03 } },
      s.row(2, { 0, 0, 0.2 }, s.beam { { 0.14, 0.01, 0.03 }, { 0.08, 0.13, 0.03 }, 0.018, c.steel })),
  }
end

-- Still blades that turn about their y, and the blur that takes their place.
local function rotor(still, spinning, radius, placement)
  local width = radius * 0.06 + 0.015
  local blade = { rot = { 0, 45, 0 },
    s.box { radius * 0.8, 0.008, width, c.white, pos = { radius * 0.4, 0, 0 }, drop = "bottom" },
    s.box { radius * 0.2, 0.008, width, c.yellow, pos = { radius * 0.9, 0, 0 }, drop = "bottom" },
  }
  local sweep = s.around(3, s.polygon { { { 0, 0 }, { radius, 0 }, { radius * 0.87, radius * 0.5 } },
    pos = { 0, 0.004, 0 } })
  return {
    s.with(placement, { still, Mesh = s.around(4, blade), RotateProxy = { speed = { 0, 700, 0 }, enabled = false } }),
    s.with(placement, { spinning, active = false, RotateProxy = { speed = { 0, 1300, 0 } },
      Mesh = { s.disc { radius, segments = 16 }, sweep, material = "Material/RotorBlur", shadow = false } }),
  }
end

function office.nodes(variant)
  local look = looks[variant]
  local x, _, z = table.unpack(office.CENTER)
  return {
    { "Office", Mesh = {
      s.extrude { s.rounded(s.rect(X1, Z1, X2, Z2), 0.2, true, 2), 0.06, look.paving, pos = { 0, -0.06, 0 },
        drop = "bottom" },
      s.patch { 0.4, 0.55, c.dark(look.paving, 0.1), pos = { x - 0.15, 0.002, z - 1 } },
      s.at(x, 0, z, building(variant, look)),
      helipad(), carPark(look), garden(variant, look),
    } },
    { "Helicopter", tag = "Helicopter", pos = PAD, Collider = { size = { 1.3, 0.7, 1.1 }, center = { 0, 0.3, 0 } },
      { "Helicopter", active = false, scale = 1.2, Mesh = helicopterBody(),
        rotor("Cone001", "Cone", 0.52, { pos = { 0, 0.475, 0 } }),
        rotor("Cone002", "Cone (1)", 0.11, { pos = { -0.025, 0.37, -0.63 }, rot = { 0, 0, 90 } }),
      },
      { "Effect_Idle", pos = { 0, 0.3, 0 }, active = false,
        Particles = fx.sparkle { color = { c.gold, c.white }, rate = 10, area = { 0.45, 0.2, 0.45 } },
        { "Ring", pos = { 0, -0.28, 0 }, Particles = fx.ring { color = c.lamp, glow = 0.6, burst = 0, rate = 1,
          life = 1.2, grow = 5 } },
      },
      { "SpawnPosTr", pos = { -9, 2.2, -4 } },
    },
  }
end

return office

-- A world's root model: the scenery of a site, with what every world has.

local s = require("solids")
local c = require("palette")
local anim = require("anim")
local fx = require("effects")
local plan = require("plan")
local markers = require("common.markers")
local Site = require("world.site")
local props = require("common.props")

local root = {}

local PLAZA = { -6.2, -7.6 }
local PLINTH = 0.2

-- The square beside the office, where the gold statue will stand. Its look is `paving`, and plants for its `border`.
function root.plaza(site, look)
  local x, z = table.unpack(PLAZA)
  site:paint(5, s.ribbon { { { -8.6, z }, { plan.forkliftYard.x[1], z } }, 0.44, look.paving },
    s.ribbon { { { x, z }, { x, plan.office.z[1] } }, 0.44, look.paving })
  site:paint(6, s.disc { 1, c.dark(look.paving, 0.12), segments = 20, pos = { x, 0, z } })
  site:paint(7, s.disc { 0.92, look.paving, segments = 20, pos = { x, 0, z } })
  site:takePath({ { -8.6, z }, { -4.4, z } }, 0.4)
  site:takePath({ { x, z }, { x, -6 } }, 0.4)
  site:put { {
    s.cylinder { 0.52, 0.1, c.cream, segments = 14, bevel = 0.02, drop = "bottom" },
    s.disc { 0.45, c.water, segments = 14, glow = 0.3, pos = { 0, 0.103, 0 } },
    s.cylinder { 0.24, PLINTH, c.cream, topRadius = 0.21, segments = 8, foot = 0.2, drop = "bottom" },
    s.around(8, s.polygon { { { 0, 0 }, { 0.09, -0.035 }, { 0.18, 0 }, { 0.09, 0.035 } }, c.gold,
      pos = { 0, PLINTH + 0.003, 0 } }),
    { rot = { 0, 45, 0 }, s.around(4, s.at(0, 0, 0.78, props.bench())) },
  }, x, z, radius = 0.95 }
  for index = 1, 14 do
    local angle = math.rad(index * 360 / 14 + 10)
    local bedX, bedZ = x + 1.18 * math.cos(angle), z + 1.18 * math.sin(angle)
    if math.abs(bedZ - z) > 0.35 and (bedZ < z or math.abs(bedX - x) > 0.35) then
      site:put { look.border[index % #look.border + 1], bedX, bedZ, yaw = index * 50, scale = 0.8, radius = 0.1 }
    end
  end
  site:node { "Fountain", pos = { x, 0.08, z }, s.times(4, function(index)
    return { "Jet", rot = { 0, index * 90, 0 },
      { "Spray", pos = { 0.4, 0, 0 }, Particles = { color = "#E4F8FFD0", rate = 20,
      life = 0.75, size = { 0.045, 0.065 }, speed = { 1.35, 1.45 }, direction = { -0.13, 1, 0 }, spread = 4,
        gravity = 3.8 } } }
  end) }
end

-- A builder who holds up a brick.
local function goldStatue()
  return { "GoldStatue", pos = { PLAZA[1], Site.GROUND + PLINTH, PLAZA[2] }, rot = { 0, 35, 0 },
    Mesh = { { color = c.gold, glow = 0.3,
      s.cylinder { 0.19, 0.05, segments = 8, drop = "bottom" },
      s.mirror(s.block { 0.085, 0.24, 0.1, pos = { 0.06, 0.05, 0 } }),
      s.block { 0.23, 0.24, 0.14, pos = { 0, 0.27, 0 } },
      s.sphere { 0.085, segments = 8, pos = { 0, 0.58, 0 } },
      s.lathe { { { 0.125, 0 }, { 0.095, 0.02 }, { 0.075, 0.08 }, { 0, 0.11 } }, "#FFB514", segments = 8,
        pos = { 0, 0.61, 0 } },
      s.pipe { { { 0.1, 0.47, 0 }, { 0.2, 0.56, 0 }, { 0.22, 0.74, 0 } }, 0.035, segments = 5 },
      s.pipe { { { -0.1, 0.47, 0 }, { -0.21, 0.38, 0 }, { -0.11, 0.3, 0 } }, 0.035, segments = 5 },
      s.block { 0.2, 0.09, 0.11, "#FFB514", pos = { 0.22, 0.74, 0 } },
    } },
    { "Sparkle", pos = { 0, 0.5, 0 }, Particles = fx.sparkle { area = 0.28 } },
  }
end

local yard = plan.miningYard
-- Clear of the panel that sells the mine.
local LOCK = { yard.x[1] + 1.2, 0, yard.z[1] + 0.3 }

-- The mine's machinery, still in its crates.
local function miningPlot()
  local function crate(size, x, z, yaw)
    return { pos = { x, 0, z }, rot = { 0, yaw, 0 }, glow = 0.25, props.crate(size, "#E8AE68"),
      s.around(2, s.box { size * 0.12, size + 0.008, size + 0.016, c.yellow, drop = "bottom" }) }
  end
  return { "MiningPlot", pos = LOCK,
    { "box", Mesh = { crate(0.75, 0, 0, 0), crate(0.48, -0.8, 0.15, 14), crate(0.4, 0.74, -0.3, -20),
      s.at(-0.75, 0, -0.5, props.supplies()) } },
    { "box_shadow", Mesh = { shadow = false, material = "Material/Shade",
      s.polygon { s.rounded(s.rect(-1.3, -0.9, 1.25, 0.7), 0.5, true), pos = { 0, 0.012, 0 } } } },
  }
end

local function questionMark()
  local hook = { { -0.13, 0.42, 0 }, { -0.09, 0.52, 0 }, { 0, 0.56, 0 }, { 0.1, 0.52, 0 }, { 0.13, 0.42, 0 },
    { 0.08, 0.33, 0 }, { 0, 0.28, 0 }, { 0, 0.18, 0 } }
  return { "PowerupIconRandom", pos = { LOCK[1], 0.9, LOCK[3] }, rot = { 0, 35, 0 }, scale = 1.3,
    Animator = { clip = anim.bob(0.12, 2) },
    Mesh = { { color = c.purple, glow = 0.4, s.pipe { hook, 0.05, segments = 6 },
      s.sphere { 0.06, segments = 6, pos = { 0, 0.05, 0 } } } },
    { "Sparkle", pos = { 0, 0.3, 0 }, Particles = fx.sparkle {} },
  }
end

-- The mining plot is the second child.
function root.template(variant, site, truckIcon)
  return { "World_" .. variant,
    { "Floor", { "Ground", pos = { 0, Site.GROUND, 0 }, Mesh = { site.flat, shadow = false } }, questionMark() },
    miningPlot(),
    { "Scenery", pos = { 0, Site.GROUND, 0 }, Mesh = { s.with(site.solids, { glow = 0.18 }) } },
    site.nodes,
    goldStatue(),
    markers.unlock { "TruckUnlock", pos = plan.truckUnlock[variant], sprite = truckIcon },
    markers.unlock { "ExcavatorUnlock", pos = plan.excavatorUnlock[variant], sprite = "UI/Icon_excavator" },
  }
end

return root

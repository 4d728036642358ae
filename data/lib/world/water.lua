-- Land, water and the shores between them.

local s = require("solids")
local c = require("palette")
local Site = require("world.site")
local roads = require("world.roads")

local water = { FAR = 32 }

local NEAR_BANK, FAR_BANK = 4.5, 8.2
-- The ground beside the pit that the refill ship's boom passes over.
local BOOM_SWEEP = { -6.4, 0, 9.6, NEAR_BANK }

-- The ground within an outline, with a wall down to the water.
function water.land(site, outline, color, wall)
  site:paint(0, s.polygon { outline, color },
    s.extrude { outline, 0.2, c.dark(wall, 0.2), to = wall, drop = { "top", "bottom" }, pos = { 0, -0.2, 0 } })
end

-- Water between two values of z. Each of `shores` is a path that has the water on its right, and may be `closed`.
function water.surface(site, look, z1, z2, shores)
  local function bands(width, lift, color, to)
    return s.times(#shores, function(index)
      local shore = shores[index]
      return s.ribbon { { table.unpack(shore) }, width, color, to = to, offset = width / 2, closed = shore.closed,
        pos = { 0, lift + index * 0.0004, 0 } }
    end)
  end
  site:node { "Water", pos = { 0, Site.WATER, 0 },
    Mesh = { material = "Material/Water", shadow = false,
      s.polygon { s.rect(-water.FAR, z1, water.FAR, z2), look.water, pos = { 0, -0.012, 0 } },
      bands(0.75, -0.009, look.shallows, look.water) },
    { "Foam", Mesh = { material = "Material/Foam", shadow = false, bands(0.34, 0, c.white) } },
  }
end

-- Still water within an outline on the land.
function water.pond(site, outline, color)
  site:node { "Pond", pos = { 0, Site.GROUND + 0.015, 0 },
    Mesh = { s.polygon { outline, color }, material = "Material/Water", shadow = false } }
end

local function bank(z, sway)
  return s.times(65, function(index)
    local x = index - 33
    return { x, z + sway(x) }
  end)
end

local function bridge(site, look, x)
  local length, middle = FAR_BANK - NEAR_BANK + 1.2, (FAR_BANK + NEAR_BANK) / 2
  site:put { {
    s.box { roads.WIDTH + 0.24, 0.05, length, look.bridge, pos = { 0, -0.045, 0 } },
    s.row(4, { 0, 0, length / 4 }, s.block { roads.WIDTH + 0.5, 0.16, 0.26, look.kerb, pos = { 0, -0.16, 0 },
      drop = "bottom" }),
    s.mirror(s.at(roads.WIDTH / 2 + 0.1, 0, 0,
      s.box { 0.07, 0.07, length, look.bridge, drop = "bottom" },
      s.box { 0.06, 0.05, length * 5 / 6, look.bridge, pos = { 0, 0.5, 0 } },
      s.row(6, { 0, 0, length / 6 }, s.mirrorZ(s.beam { { 0, 0.05, length / 12 }, { 0, 0.52, 0 }, 0.045,
        look.bridge })))),
  }, x, middle }
end

-- The land on both sides of a river that flows behind the sand pit, and the ring road with its two bridges. Returns the
-- far bank, from -x to +x.
function water.river(site, look)
  -- The refill ship needs the near bank straight.
  local near = bank(NEAR_BANK, function(x) return (x < -10 or x > 10) and 0.25 * math.sin(x * 0.9) or 0 end)
  local far = bank(FAR_BANK, function(x) return 0.28 * math.sin(x * 0.6) + 0.12 * math.sin(x * 1.45) end)
  water.land(site, { { water.FAR, -water.FAR }, { -water.FAR, -water.FAR }, table.unpack(near) }, look.ground,
    look.bank)
  water.land(site, { { water.FAR, water.FAR }, { -water.FAR, water.FAR }, table.unpack(far) }, look.ground, look.bank)
  site:paint(4, s.ribbon { near, 0.3, look.beach, offset = 0.15 }, s.ribbon { far, 0.4, look.beach, offset = -0.2 })
  water.surface(site, look, NEAR_BANK - 0.5, FAR_BANK + 0.6, { Site.reversed(near), far })
  site:takeRect(Site.bounds.x[1] - 1, NEAR_BANK - 0.25, Site.bounds.x[2] + 1, FAR_BANK + 0.45)
  site:keepLow(BOOM_SWEEP)
  site:mottle(look.patches, function(_, z) return z < NEAR_BANK - 0.3 or z > FAR_BANK + 0.5 end)

  roads.lay(site, look, { { roads.WEST, -1.7 }, { -4.1, -1.7 } })
  roads.ring(site, look, { { roads.WEST, 16 } }, { { roads.EAST, 16 } })
  bridge(site, look, roads.WEST)
  bridge(site, look, roads.EAST)
  return far
end

return water

-- What stands on the machine's slab where there is no production line yet.

local s = require("solids")
local c = require("palette")
local plants = require("common.plants")
local props = require("common.props")
local parts = require("machine.parts")

local stores = {}

-- What tells the three worlds apart: a large thing, a small one, a tree and what grows low.
local LOCAL_COLOR = {
  valley = {
    large = {
      parts.block { 0.44, 0.34, 0.66, c.green, foot = 0.15 },
      s.gable { 0.52, 0.14, 0.74, c.cream, pos = { 0, 0.4, 0 } },
      parts.box { 0.46, 0.07, 0.68, c.cream, pos = { 0, 0.33, 0 } },
      s.pane { 0.15, 0.25, c.wood, pos = { 0, 0.13, -0.332 } },
      s.at(-0.222, 0.2, 0, s.row(2, { 0, 0, 0.28 }, s.pane { 0.17, 0.12, c.glass, yaw = 90, glow = 0.4 })),
    },
    small = { parts.box { 0.24, 0.08, 0.24, c.cream }, s.at(0, 0.07, 0, plants.shrub(1, 0.14, 1)) },
    tree = { scale = 0.8, glow = 0.18, plants.tree(c.leaves, c.red) },
    low = { plants.flowers(c.white), plants.tuft("#5DB845"), plants.flowers(c.gold) },
  },
  harbour = {
    large = s.turned(0, 0, 90, props.container(c.teal)),
    small = {
      s.lathe { { { 0.13, 0 }, { 0.13, 0.08 }, { 0.05, 0.14 } }, c.red, segments = 8 },
      parts.drum { 0.05, 0.14, c.white, topRadius = 0.03, segments = 6, pos = { 0, 0.14, 0 } },
      parts.drum { 0.04, 0.05, c.gold, glow = 0.6, segments = 6, pos = { 0, 0.28, 0 } },
    },
    tree = { scale = 0.8, plants.palm(0.75) },
    low = { plants.tuft("#47C45E"), plants.flowers(c.pink) },
  },
  desert = {
    large = {
      s.mirror(s.mirrorZ(parts.box { 0.03, 0.38, 0.03, c.wood, pos = { 0.21, 0, 0.3 } })),
      s.at(0, 0.4, 0, s.times(5, function(index)
        return s.gable { 0.52, 0.12, 0.14, index % 2 == 0 and c.white or c.red, pos = { 0, 0, (index - 3) * 0.14 } }
      end)),
      s.at(-0.05, 0, -0.14, props.crate(0.18)),
    },
    small = { parts.drum { 0.08, 0.09, c.brick, topRadius = 0.11, segments = 7 },
      s.at(0, 0.08, 0, plants.shrub(3, 0.15, 0)) },
    tree = plants.saguaro(0.6),
    low = { { scale = 0.6, plants.agave() }, plants.tuft("#B9B24E") },
  },
}

function stores.large(theme) return LOCAL_COLOR[theme.props].large end
function stores.small(theme) return LOCAL_COLOR[theme.props].small end

local function stock(theme, index)
  local tree = LOCAL_COLOR[theme.props].tree
  if index == 3 then
    return { s.at(0.15, 0, -4.1, tree), s.at(0.08, 0, -4.85, props.sacks(c.cream)),
      s.at(0.1, 0, -5.5, props.barrels(theme.body)), s.turned(-0.05, -5.98, 20, props.wheelbarrow(c.red)),
      s.at(0.03, 0, -6.6, props.sandHeap(0.36)) }
  elseif index == 4 then
    return { s.at(0, 0, -4.2, props.tubes(theme.trim)), s.at(-0.12, 0, -5, tree),
      s.at(-0.12, 0, -5.7, props.crate(0.26)), s.turned(0.18, -5.85, 25, props.crate(0.18)),
      s.at(0, 0, -6.35, props.bricks(1, 3)), s.at(0, 0, -6.72, props.bricks(1)) }
  end
  return { s.at(0, 0, -4.4, stores.large(theme)), s.at(0.1, 0, -5.2, tree), s.at(0, 0, -5.8, props.bricks(1)),
    s.turned(0, -6.6, 90, props.tubes(c.stone)) }
end

-- The ground of production line `index`, about x = 0, until that line is marked out.
function stores.spareGround(theme, index)
  local outline, low = s.rounded(s.rect(-0.5, -7.12, 0.5, -3.68), 0.16, true, 2), LOCAL_COLOR[theme.props].low
  return { s.polygon { outline, theme.spare, pos = { 0, 0.008, 0 } },
    s.ribbon { outline, 0.045, c.white, closed = true, height = 0.025 }, stock(theme, index),
    s.times(7, function(place)
      return { pos = { place % 2 * 0.66 - 0.33, 0, -3.6 - 0.47 * place }, scale = 0.75, low[place % #low + 1] }
    end) }
end

-- The corner where the control room will stand.
function stores.corner(theme)
  return { s.turned(-2.85, -3.25, 0, props.container(theme.body)), s.at(-3.1, 0, -3.75, props.supplies()) }
end

-- The foundation of the line that can be bought next, about the origin: half poured, between timber forms. Its -z end
-- is clear for the button.
function stores.foundation(theme)
  local x, z, poured = 0.46, 1.72, 0.35
  local rod = c.dark(theme.earth, 0.42)
  return {
    parts.paint { -x, -z, x, z, theme.earth, layer = 2 },
    parts.box { 2 * x, 0.035, z - poured, theme.pad, pos = { 0, 0, (z + poured) / 2 } },
    s.at(0, 0.012, (poured - z) / 2,
      s.row(4, { 0.2, 0, 0 }, s.patch { 0.018, z + poured - 0.1, rod }),
      s.row(10, { 0, 0, 0.2 }, s.patch { 2 * x - 0.1, 0.018, rod })),
    s.ribbon { s.rect(-x, -z, x, z), 0.045, c.light(c.wood, 0.25), closed = true, height = 0.06 },
    s.mirror(s.row(5, { 0, 0, z / 2 }, parts.box { 0.055, 0.1, 0.055, theme.trim, pos = { x, 0, 0 } })),
    s.at(0, 0.035, 0, s.turned(-0.08, 0.68, 20, { scale = 1.25, props.mixer(c.orange) }),
      s.at(-0.1, 0, 1.35, props.sacks(c.cream))),
    s.turned(-0.12, -0.35, 80, props.planks()),
    s.at(0, 0, -z + 0.18, props.barrier()),
  }
end

return stores

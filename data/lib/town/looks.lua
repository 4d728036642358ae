-- The town's land in the valley, the harbour and the desert. `scenes` are what lies on a plot until its site is bought,
-- each about 1.5 square; `shrubs` and `weeds` grow between them, and `streetTrees` along a finished site. `plot` is
-- the ground of a bought site, with `plotWeeds` strewn on it where no flowers grow.

local s = require("solids")
local c = require("palette")
local plants = require("common.plants")
local props = require("common.props")
local joinery = require("town.joinery")

local function scaled(scale, solids) return { scale = scale, solids } end

local function bed(color)
  return s.polygon { s.rounded(s.rect(-0.7, -0.6, 0.7, 0.6), 0.25, true, 2), color, pos = { 0, 0.006, 0 } }
end

local function oval(radius, color, y)
  return s.disc { radius, color, segments = 14, scale = { 1.15, 1, 0.85 }, pos = { 0, y, 0 } }
end

local function pond(bank, water, plant)
  return { oval(0.66, bank, 0.006), oval(0.54, c.light(water, 0.4), 0.009), oval(0.42, water, 0.012),
    s.at(0.6, 0, 0.4, plant), s.at(-0.6, 0, 0.3, plants.rock(c.stone)) }
end

local function grove(first, second)
  return { s.turned(-0.4, 0.3, 40, first), s.turned(0.42, 0.25, 160, second),
    s.turned(0.05, -0.4, 280, scaled(0.8, first)) }
end

-- Four rows of something along x.
local function crop(soil, row) return { bed(soil), s.row(4, { 0, 0, 0.27 }, row) } end

local function ridge(foot, top)
  return s.box { 1.2, 0.12, 0.18, foot, to = top, taper = { 1, 0.55 }, drop = "bottom" }
end

local paddock = { bed("#B4E670"),
  props.fence({ { -0.7, -0.6 }, { 0.7, -0.6 }, { 0.7, 0.6 }, { -0.7, 0.6 }, { -0.7, -0.6 } },
  c.cream), s.turned(-0.3, 0.15, 140, props.sheep()), s.turned(0.25, -0.2, 250, props.sheep()),
  s.at(0.4, 0, 0.35, props.bale()) }

local function beachHut(color)
  return { s.box { 0.32, 0.3, 0.34, color, foot = 0.12, drop = "bottom" },
    s.gable { 0.4, 0.15, 0.42, c.white, pos = { 0, 0.3, 0 } },
    s.pane { 0.13, 0.22, c.white, pos = { 0, 0.11, -0.173 } } }
end

local function sunbed(color)
  return { scaled(1.5, joinery.parasol(color)), s.patch { 0.16, 0.34, color, pos = { 0.08, 0.012, -0.25 } } }
end

local function butte(layers)
  local strata = { "#B9492F", "#E07B48", "#F6C896", "#CF5C38" }
  return { s.times(layers, function(layer)
    return s.cylinder { 0.6 - 0.08 * layer, 0.15, strata[layer], segments = 7, flat = true, foot = 0.12,
      drop = "bottom",
      pos = { 0, 0.15 * (layer - 1), 0 }, rot = { 0, 17 * layer, 0 } }
  end), s.at(-0.55, 0, -0.45, plants.rock("#C9603C")) }
end

local camp = { bed("#F6C896"),
  s.at(-0.25, 0, 0.15, s.gable { 0.55, 0.4, 0.6, c.teal },
    s.polygon { { { -0.12, 0 }, { 0.12, 0 }, { 0, 0.28 } }, c.steel, rot = { -90, 0, 0 }, pos = { 0, 0, -0.303 } }),
  s.at(0.3, 0, -0.3, s.around(5, s.at(0.11, 0, 0, plants.boulder(0.04, c.stone, 1))),
    s.cone { 0.06, 0.15, c.orange, to = c.gold, segments = 5, glow = 1 }),
  s.at(0.42, 0, 0.3, props.crate(0.18)) }

local BEACH = "#FBEBBC"

return {
  { land = "#93D65C", patch = "#A5E06A", plot = c.grass, hedge = c.leaves, earth = "#D6A566", track = "#EACB92",
    scenes = {
      grove(plants.tree(c.leaves, c.red), plants.tree("#6DC843")), crop(c.soil, ridge("#E0A932", "#FFDF6B")), paddock,
      pond("#EEDDA4", c.water, plants.tree("#FF9EC4")), crop(c.soil, ridge("#5FA858", "#BE8CFF")),
      grove(plants.pine("#2E9E62"), plants.tree("#FFB83D")),
      crop(c.soil, s.row(4, { 0.3, 0, 0 }, plants.topiary(0.075, c.orange))),
    },
    shrubs = { plants.bush(c.leaves), plants.bush("#62C24A"), plants.rock(c.stone) },
    weeds = { plants.flowers(c.white), plants.tuft("#5DB845"), plants.flowers(c.gold), plants.flowers(c.pink) },
    streetTrees = { plants.sapling(c.leaves), plants.sapling("#FFA8C8"), plants.fir(), plants.sapling("#FFB23E"),
      plants.sapling("#6FCB4B") } },
  { land = "#78D893", patch = "#8CE29C", plot = c.grass, hedge = "#2FB56C", earth = "#EFD49A", track = BEACH,
    scenes = {
      grove(plants.palm(0.8), plants.palm(0.65)),
      { bed(BEACH), s.at(-0.42, 0, 0.2, beachHut(c.red)), s.at(0, 0, 0.2, beachHut(c.yellow)),
        s.at(0.42, 0, 0.2, beachHut(c.blue)), s.at(0.1, 0, -0.32, props.bench()) },
      pond(BEACH, "#14BFD0", plants.palm(0.7)),
      crop("#D9B980", ridge("#2FB56C", "#FF7FAE")),
      { bed(BEACH), s.at(-0.35, 0, 0.25, sunbed(c.orange)), s.at(0.3, 0, 0, sunbed(c.teal)) },
    },
    shrubs = { plants.bush("#2FB56C"), plants.bush("#FF7FAE"), plants.rock("#9FB0C4") },
    weeds = { plants.flowers(c.white), plants.tuft("#2FB56C"), plants.flowers(c.red) },
    streetTrees = { scaled(0.62, plants.palm(0.9)), plants.sapling("#FF7FAE"), scaled(0.55, plants.palm(0.8)) } },
  { land = "#EDA765", patch = "#F3B876", plot = "#F0C083", hedge = "#C9603C", earth = "#D07F4A", track = "#F8D3A0",
    plotWeeds = { plants.tuft("#B9B24E"), scaled(0.3, plants.rock("#DE8B5A")), plants.tuft("#C7A65A") },
    scenes = {
      grove(plants.saguaro(0.75), plants.saguaro(0.55)), butte(3), pond("#9CC65A", "#2BB3C4", plants.palm(0.7)), camp,
      crop("#D07F4A", s.row(4, { 0.3, 0, 0 }, scaled(0.7, plants.agave()))),
    },
    shrubs = { plants.rock("#C9603C"), plants.barrelCactus(c.pink), plants.agave() },
    weeds = { plants.tuft("#B9B24E"), scaled(0.4, plants.rock("#DE8B5A")) },
    streetTrees = { scaled(0.8, plants.saguaro(0.6)), scaled(0.6, plants.palm(0.85)), plants.sapling("#FFB23E") } },
}

-- The town's ground and its six sites. A site is a row of four plots on one side of the avenue, with its road in front.

local s = require("solids")
local c = require("palette")
local plants = require("common.plants")
local props = require("common.props")
local variants = require("common.variants")
local anim = require("anim")
local plan = require("plan")
local gardens = require("town.gardens")
local looks = require("town.looks")

local town = {}

local STREETS, AVENUE = plan.townStreets, plan.townAvenue
local KERB, KERB_HEIGHT = 0.16, 0.035
local PLOT_WIDTH = 1.7
local ROW_DEPTH = STREETS.z[1] - STREETS.z[2]
local ROW_START = AVENUE.width / 2 + KERB
local ROW_LENGTH = STREETS.halfLength - ROW_START
local ROAD_SEGMENTS = 16
-- From the middle of a house to the middle of the street behind it, and in front.
town.BEHIND = 1.12
local AHEAD = town.BEHIND - ROW_DEPTH
local PLOT_DEPTH = ROW_DEPTH - STREETS.width - 2 * KERB
local PLOT_MIDDLE = (town.BEHIND + AHEAD) / 2

local PAVEMENT = "#E9ECF2"

-- Nearest first: the row, the side of the avenue, and the house numbers outwards from it.
local SITES = {
  { 1, 1, { 1, 2, 3, 4 } }, { 1, -1, { 5, 6, 7, 8 } },
  { 2, 1, { 9, 10, 11, 12 } }, { 2, -1, { 4, 12, 2, 10 } },
  { 3, 1, { 8, 7, 6, 5 } }, { 3, -1, { 3, 11, 1, 9 } },
}

-- A site's origin is in line with its houses, half way along the row.
local function originOf(site) return { site[2] * (ROW_START + ROW_LENGTH / 2), 0, STREETS.z[site[1]] - town.BEHIND } end
local function plotX(site, index) return site[2] * (index - 2.5) * PLOT_WIDTH end

-- Streets -------------------------------------------------------------------------------------------------------------

-- Both run along z.
local function asphalt(width, length, dashes)
  return { s.patch { width, length, c.road },
    s.row(dashes, { 0, 0, length / dashes }, s.patch { 0.035, 0.2, c.cream, pos = { 0, 0.003, 0 } }) }
end

local function pavement(length, color)
  return s.box { KERB, KERB_HEIGHT, length, color or PAVEMENT, foot = 0.2, drop = "bottom" }
end

local function zebra(width)
  local stripes = math.floor(width / 0.15)
  return s.row(stripes, { width / stripes, 0, 0 }, s.patch { 0.08, 0.26, c.white, pos = { 0, 0.003, 0 } })
end

local function road(site)
  local length = ROW_LENGTH / ROAD_SEGMENTS
  local heading = { 0, 90 * site[2], 0 }
  local function piece(name, y, z, solids)
    return { name, pos = { 0, y, z }, rot = heading, Mesh = { solids, shadow = false } }
  end
  return { "Road", pos = { 0, 0, AHEAD }, s.times(ROAD_SEGMENTS, function(index)
    local slab = pavement(length, index % 2 == 0 and c.dark(PAVEMENT, 0.04) or nil)
    return { "Segment", pos = { site[2] * ((index - 0.5) * length - ROW_LENGTH / 2), 0, 0 },
      piece("Kerb", 0, (STREETS.width + KERB) / 2, slab),
      piece("Asphalt", 0.012, 0, asphalt(STREETS.width, length, 1)),
      piece("Kerb", 0, -(STREETS.width + KERB) / 2, slab),
    }
  end) }
end

-- A length of finished road along x, to stand for all of them in a picture.
function town.roadSample(length)
  return { rot = { 0, 90, 0 }, s.at(0, 0.012, 0, asphalt(STREETS.width, length, 4)),
    s.mirror(s.at((STREETS.width + KERB) / 2, 0, 0, pavement(length))) }
end

-- The street by the railway and the avenue are there from the start.
local function mainStreets()
  local top, bottom = STREETS.z[1] - STREETS.width / 2, STREETS.z[#STREETS.z] - STREETS.width / 2
  local solids = {
    { pos = { 0, 0.012, STREETS.z[1] }, rot = { 0, 90, 0 }, asphalt(STREETS.width, 2 * STREETS.halfLength, 35) },
    s.mirror { pos = { ROW_START + ROW_LENGTH / 2, 0, top - KERB / 2 }, rot = { 0, 90, 0 }, pavement(ROW_LENGTH) },
    s.at(0, 0.012, (top + bottom) / 2, asphalt(AVENUE.width, top - bottom, 18)),
    { pos = { 0, 0, bottom - KERB / 2 }, rot = { 0, 90, 0 }, pavement(2 * ROW_START) },
    s.at(0, 0.016, top - 0.2, zebra(AVENUE.width)),
  }
  for row = 1, #STREETS.z - 1 do
    local x, middle = ROW_START - KERB / 2, STREETS.z[row] - ROW_DEPTH / 2
    solids[#solids + 1] = s.mirror(s.at(x, 0, middle, pavement(ROW_DEPTH - STREETS.width),
      s.at(0, 0, -0.8, props.lantern())),
      s.patch { KERB, STREETS.width, c.road, pos = { x, 0.012, STREETS.z[row + 1] } })
  end
  return solids
end

-- Pennants on a line across the avenue, high enough for a loaded forklift.
local function bunting(z)
  local colors, reach, count = { c.red, c.gold, c.blue, c.green, c.pink }, ROW_START - KERB / 2, 9
  local function at(share) return { reach * (2 * share - 1), 0.82 - 0.4 * share * (1 - share), 0 } end
  return s.at(0, 0, z,
    s.mirror(s.cylinder { 0.022, 0.86, c.white, segments = 5, pos = { reach, 0, 0 } },
      s.sphere { 0.04, c.gold, segments = 6, pos = { reach, 0.88, 0 } }),
    s.pipe { s.times(5, function(index) return at((index - 1) / 4) end), 0.006, c.white, segments = 3 },
    s.times(count, function(index)
      return s.polygon { { { -0.05, 0 }, { 0.05, 0 }, { 0, -0.13 } }, colors[index % #colors + 1], glow = 0.4,
        pos = at(index / (count + 1)), rot = { -90, 0, 0 } }
    end))
end

-- Land ----------------------------------------------------------------------------------------------------------------

local function pick(list, number) return list[number % #list + 1] end

-- A site that is not bought yet: a scene on each plot, and a footpath where its road will run.
local function wild(site, number, look)
  local path = s.times(13, function(index)
    return { (index - 7) * ROW_LENGTH / 12, AHEAD + 0.14 * math.sin((index - 1) * math.pi / 3) * site[2] }
  end)
  local function strewn(count, kinds, z, spread)
    return s.times(count, function(index)
      return s.turned(((index - 0.5) / count - 0.5) * (ROW_LENGTH - 0.2), z + s.random(-spread, spread),
        s.random(0, 360), pick(kinds, index + number))
    end)
  end
  return { glow = 0.12,
    s.ribbon { path, 0.3, look.track, pos = { 0, 0.006, 0 } },
    s.times(4, function(index)
      return s.at(plotX(site, index), 0, -0.15, pick(look.scenes, site[2] * index + 3 * site[1]))
    end),
    strewn(5, look.shrubs, AHEAD + 0.52, 0.05), strewn(9, look.weeds, AHEAD + 0.36, 0.1),
    strewn(8, look.weeds, AHEAD - 0.36, 0.08),
  }
end

-- A site that is being built on. It is level, and lies under the houses and the road.
local function cleared(site, look)
  return { shadow = false,
    s.times(4, function(index)
      return s.at(plotX(site, index), 0, 0,
        s.polygon { s.rounded(s.rect(-0.77, -0.95, 0.77, 0.52), 0.16, true, 2), look.earth, pos = { 0, 0.004, 0 } },
        s.ribbon { s.rect(-0.62, -0.44, 0.62, 0.44), 0.03, c.cream, closed = true, pos = { 0, 0.008, 0 } },
        s.at(0, 0.006, -0.72, s.row(2, { 0, 0, 0.16 }, s.patch { 1.2, 0.05, c.dark(look.earth, 0.1) })))
    end),
    s.patch { ROW_LENGTH, STREETS.width, look.track, pos = { 0, 0.004, AHEAD } },
    s.at(0, 0.007, AHEAD, s.row(2, { 0, 0, 0.3 }, s.patch { ROW_LENGTH, 0.07, look.earth })),
  }
end

local SUPPLIES = {
  { s.at(0.25, 0, 0.1, props.sandHeap(0.27)), s.turned(-0.3, 0.05, 25, props.mixer(c.orange)) },
  { s.at(-0.25, 0, 0.15, props.bricks(1, 3)), s.turned(0.28, 0.1, 80, props.bricks(2)),
    s.turned(0, -0.25, 15, props.wheelbarrow(c.green)) },
  { s.turned(-0.15, 0.12, 12, props.planks()), s.at(0.38, 0, -0.1, props.barrels(c.blue)) },
  { s.turned(-0.2, 0.1, 75, props.tubes(c.yellow)), s.at(0.33, 0, -0.05, props.sacks(c.cream)) },
}

-- What waits on each plot until its house is ordered, named after that house.
local function supplies(site, number)
  return { "Supplies", s.times(4, function(index)
    local color = pick({ c.blue, c.red, c.green, c.purple }, index)
    return { "B_" .. index, pos = { plotX(site, index), 0, 0 }, active = false, Mesh = {
      pick(SUPPLIES, index + number),
      s.mirror(s.mirrorZ(s.box { 0.04, 0.12, 0.04, c.orange, drop = "bottom", pos = { 0.62, 0, 0.44 } })),
      s.at(-0.45, 0, -0.78, props.plotSign(color)), s.at(0.55, 0, -0.8, props.cone()),
    } }
  end) }
end

-- The hedge round the town, which is open where the world's roads come in.
local function boundary(look)
  local west, east, south, north = plan.town.x[1] + 0.08, plan.town.x[2] - 0.08, plan.town.z[1] + 0.08,
  plan.town.z[2] - 1
  local gap, avenue, z = STREETS.width / 2 + 0.1, plan.townAvenue.x, STREETS.z
  local function hedge(...) return s.ribbon { { ... }, 0.14, look.hedge, height = 0.12 } end
  local function gate(atX, atZ, width, depth) return s.patch { width, depth, c.road, pos = { atX, 0.032, atZ } } end
  return {
    hedge({ west, north }, { west, z[2] + gap }),
    hedge({ west, z[2] - gap }, { west, z[4] + gap }),
    hedge({ west, south }, { avenue - gap, south }),
    hedge({ avenue + gap, south }, { east, south }, { east, z[3] - gap }),
    hedge({ east, z[3] + gap }, { east, north }),
    gate(west, z[2], 0.44, STREETS.width), gate(west, z[4], 0.44, STREETS.width),
    gate(east, z[3], 0.44, STREETS.width), gate(avenue, south + 0.05, STREETS.width, 0.54),
  }
end

function town.ground()
  local x, z = plan.town.x, plan.town.z
  local width, depth = x[2] - x[1], z[2] - z[1]
  local function land(look)
    return {
      s.box { width, 0.12, depth, look.land, pos = { 0, -0.12, (z[1] + z[2]) / 2 }, drop = "bottom" },
      s.times(30, function()
        return s.disc { s.random(0.3, 0.6), look.patch, scale = { 1.4, 1, 1 },
          pos = { s.random(x[1] + 0.9, x[2] - 0.9), 0.002, s.random(z[1] + 0.7, z[2] - 1.5) } }
      end),
      boundary(look),
    }
  end
  return { "Ground", variants(looks, land),
    Mesh = { mainStreets(), s.times(#STREETS.z - 1, function(row) return bunting(STREETS.z[row] - 0.9) end) } }
end

-- Sites ---------------------------------------------------------------------------------------------------------------

-- The plots' ground, with flowers in the green worlds and dry tufts and pebbles in the desert.
local function grass()
  local function ground(look)
    return { shadow = false,
      s.patch { ROW_LENGTH, PLOT_DEPTH, look.plot, pos = { 0, 0.024, PLOT_MIDDLE } },
      s.times(20, function(index)
        local x, z = (index % 5 - 2) * PLOT_WIDTH * 0.99 + s.random(-0.03, 0.03), s.random(-0.95, 0.1)
        if look.plotWeeds then return s.at(x, 0.024, z, look.plotWeeds[index % #look.plotWeeds + 1]) end
        return s.at(x, 0.03, z, plants.bloom(({ c.white, c.gold, c.pink })[index % 3 + 1]))
      end),
    }
  end
  return { "Grass", variants(looks, ground) }
end

-- Someone who strolls up and down the pavement.
local function walker(z, look)
  local reach, seconds, steps = ROW_LENGTH / 2 - 0.3, 70 + 7 * (look % 3), 0.45
  local shirt = ({ c.red, c.blue, c.gold, c.purple, c.teal })[look % 5 + 1]
  local hair = ({ c.soil, c.steel, c.orange })[look % 3 + 1]
  local half = seconds / 2
  local stroll = { loop = true,
    { move = { { 0, { -reach, 0, 0 } }, { half, { reach, 0, 0 } }, { seconds, { -reach, 0, 0 } } },
    turn = { { 0, { 0, 90, 0 } }, { half - 0.4, { 0, 90, 0 } }, { half, { 0, 270, 0 } },
      { seconds - 0.4, { 0, 270, 0 } },
      { seconds, { 0, 450, 0 } } } } }
  return { "Walker", pos = { 0, KERB_HEIGHT, z }, Animator = { clip = stroll, phase = look * 0.37 % 1 },
    { "Figure", Animator = { clip = anim.bob(0.018, steps) }, Mesh = {
      s.mirror(s.box { 0.028, 0.06, 0.035, c.steel, pos = { 0.02, 0, 0 }, drop = { "top", "bottom" } }),
      s.cylinder { 0.052, 0.09, shirt, topRadius = 0.036, segments = 6, pos = { 0, 0.055, 0 }, drop = "bottom" },
      s.sphere { 0.042, c.skin, segments = 6, pos = { 0, 0.18, 0 } },
      s.sphere { 0.043, hair, segments = 6, pos = { 0, 0.193, -0.012 } },
    } },
  }
end

-- A pair of trees at each plot's far edge. The people who move in come with them.
local function trees(site, number)
  local function planted(look)
    return s.times(4, function(index)
      local x = plotX(site, index + 0.5)
      return {
        { pos = { x, 0, -0.78 }, scale = s.random(0.95, 1.15), pick(look.streetTrees, index + number) },
        { pos = { x, 0, 0.36 }, scale = s.random(1.1, 1.35), look.streetTrees[(index + number) % 2 * 2 + 1] },
      }
    end)
  end
  local pavementZ = AHEAD + (STREETS.width + KERB) / 2
  return { "Tree", variants(looks, planted),
    s.times(3, function(index) return walker(pavementZ, 3 * number + index) end) }
end

function town.sites()
  return s.times(#SITES, function(number)
    local site = SITES[number]
    return { "Bld_" .. number, pos = originOf(site),
      road(site),
      s.times(4, function(index)
        local house = site[3][index]
        return { "B_" .. index, pos = { plotX(site, index), 0, 0 }, { "House_" .. house }, gardens.pieces(house) }
      end),
      { "Wild", variants(looks, function(look) return { wild(site, number, look) } end) },
      { "Cleared", active = false, variants(looks, function(look) return cleared(site, look) end) },
      supplies(site, number),
      grass(),
      trees(site, number),
    }
  end)
end

return town

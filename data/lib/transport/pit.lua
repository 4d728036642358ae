-- The sand pit of the land worlds: three groups of four piles along a haul road, and the ship that refills them.

local s = require("solids")
local c = require("palette")
local plants = require("common.plants")
local props = require("common.props")
local v = require("common.vehicles")
local fx = require("effects")
local anim = require("anim")
local plan = require("plan")
local markers = require("common.markers")
local looks = require("transport.looks")
local parts = require("transport.parts")

-- Where excavators start. The game runs each group's truck lane 1 to the -x side of it.
local GROUP_X = { 4.4, 0.6, -3.2 }
local ROW_Z = { 0.7, 1.6, 2.5, 3.4 }
local EXIT_Z = -0.35
-- The middle of the haul road, which joins the lanes to the truck yard.
local HAUL_Z = -0.46
local PIECE_X = { 0.9, 1.2, 1.5, 1.8 }

local X1, X2 = table.unpack(plan.sandPit.x)
local Z1, Z2 = table.unpack(plan.sandPit.z)
local SHIP = { 9, 0, 5.4 }
local BOOM_Y = 1.3

-- Each group has a colour for its walls and flags, and each row a sand of its own.
local GROUP_COLORS = { c.blue, c.red, c.green }
local SAND_TINTS = { { c.gold, 0.2 }, { c.white, 0.3 }, { c.orange, 0.2 } }
-- The heights of a pile's pieces.
local OUTLINES = { { 0.8, 1.25, 1.05, 0.85 }, { 0.75, 0.95, 1.15, 1.4 }, { 1.05, 0.8, 1.3, 0.95 },
  { 0.85, 1.1, 1.35, 1 }, { 1.15, 1.3, 0.85, 1.05 } }

local function group(index, look)
  local function piece(row, place)
    local seed = (index + row + place) % 2
    local sand = c.mix(look.sand, table.unpack(SAND_TINTS[(index + row) % #SAND_TINTS + 1]))
    local height = OUTLINES[(index * 2 + row) % #OUTLINES + 1][place]
    local width = 0.62 + 0.36 * height
    return { "Sand" .. place, pos = { PIECE_X[place], 0, s.random(-0.04, 0.04) }, rot = { 0, s.random(0, 360), 0 },
      scale = { width, height, width },
      Mesh = { s.heap { 0.4, 0.38, c.mix(sand, c.orange, 0.16), to = c.light(sand, 0.35), segments = 8, rough = 0.028,
        seed = seed } } }
  end
  return { "Group" .. index, pos = { GROUP_X[index], 0, 0 },
    { "Exit", pos = { 0, 0, EXIT_Z } },
    s.times(#ROW_Z, function(row)
      return { "Pile" .. row, pos = { 0, 0, ROW_Z[row] },
        s.times(#PIECE_X, function(place) return piece(row, place) end) }
    end),
  }
end

-- A gravel track with the ruts of two-way traffic.
local function track(path, width, y, look)
  return {
    s.ribbon { path, width + 0.08, c.mix(look.track, look.ground, 0.55), pos = { 0, 0.005, 0 } },
    s.ribbon { path, width, look.track, pos = { 0, y, 0 } },
    s.times(4, function(rut)
      return s.ribbon { path, 0.045, c.dark(look.track, 0.06), offset = (rut - 2.5) * 0.15, pos = { 0, y + 0.001, 0 } }
    end),
  }
end

-- Concrete blocks that hold the far end of a pile.
local function endWall(look, color)
  return {
    s.row(2, { 0, 0, 0.39 }, s.box { 0.12, 0.17, 0.37, look.kerb, foot = 0.2, taper = { 0.6, 1 }, drop = "bottom" }),
    s.row(2, { 0, 0, 0.39 }, s.patch { 0.072, 0.3, color, pos = { 0, 0.172, 0 } }),
  }
end

-- A level patch with an uneven edge.
local function stain(x, z, radius, color, y)
  local outline = s.times(10, function(index)
    local angle, reach = math.pi * index / 5, radius * (1 + 0.16 * math.sin(index * 1.9 + x * 7 + z * 3))
    return { 1.35 * reach * math.cos(angle), reach * math.sin(angle) }
  end)
  return s.polygon { outline, color, pos = { x, y, z } }
end

local function puddle(x, z, radius, look)
  return { stain(x, z, radius * 1.25, c.dark(look.ground, 0.14), 0.005), stain(x, z, radius, look.puddle, 0.007),
    s.patch { radius * 0.8, 0.02, c.white, glow = 0.6, pos = { x, 0.009, z + radius * 0.3 } } }
end

-- A raised strip of what grows in this world, along x.
local function verge(x1, x2, z, look)
  return { s.extrude { s.rounded(s.rect(x1, z - 0.12, x2, z + 0.12), 0.12, true, 2), 0.02, look.island,
    drop = "bottom" },
    s.times(math.floor((x2 - x1) / 0.42), function(index)
      return { pos = { x1 + index * 0.42 - 0.2, 0.01, z }, scale = 0.7, look.weeds[index % #look.weeds + 1] }
    end) }
end

-- What is kept on the quay behind each group.
local QUAY_GOODS = {
  { s.at(0.2, 0, 0, props.barrels(c.blue)), s.turned(-0.25, 0, 20, props.wheelbarrow(c.red)) },
  { props.crate(0.24), s.turned(0.28, 0, 20, props.crate(0.17)), s.at(-0.24, 0, 0, props.barrel(c.red)) },
  { s.turned(0, 0, 90, props.tubes(c.yellow)) },
}

local function groupGround(index, variant, look)
  local x, color = GROUP_X[index], GROUP_COLORS[index]
  return {
    track({ { x - 1, EXIT_Z + 0.3 }, { x - 1, ROW_Z[#ROW_Z] + 0.35 } }, 0.66, 0.006, look),
    s.times(#ROW_Z, function(row)
      local z, gap = ROW_Z[row], ROW_Z[row] + 0.45
      return {
        s.polygon { s.rounded(s.rect(x + 0.3, z - 0.41, x + 2.28, z + 0.41), 0.3, true, 2),
          c.mix(look.ground, look.sand, 0.35), pos = { 0, 0.002, 0 } },
        stain(x + s.random(-0.1, 0.2), z, s.random(0.24, 0.32), c.mix(look.ground, look.sand, 0.22), 0.001),
        s.at(x + 0.6, 0.004, z, s.mirrorZ(s.at(0, 0, 0.145,
          s.row(24, { 0.1, 0, 0 }, s.patch { 0.05, 0.09, c.dark(look.ground, 0.13) })))),
        s.at(x + 2.25, 0, z, endWall(look, color)),
        row < #ROW_Z and {
          s.at(x + 0.45, 0, gap, props.stake(color)),
          (row + index) % 3 == 0 and puddle(x - 0.25, gap, 0.15, look)
            or { s.at(x - 0.55, 0, gap, look.weeds[2]),
              s.at(x - 0.42, 0, gap + 0.04, plants.boulder(0.06, c.stone, row)) },
        },
      }
    end),
    s.at(x - 1, 0, 3.98, props.barrier()),
    s.at(x - 0.55, 0, 4.05, props.floodlight()),
    s.at(x + 0.1, 0, 4, QUAY_GOODS[index]),
    verge(x + 0.65, x + 2.35, 4.05, look), verge(x + 0.65, x + 2.35, 0.15, look),
    s.at(x + 1.05, 0.02, 4.05, plants.shrub(variant, 0.15, index)),
    s.at(x + 2.2, 0.02, 0.15, plants.shrub(variant, 0.12, index + 3)),
    s.at(x + 0.5, 0, 0.14, props.cone()), s.at(x - 0.55, 0, 0.14, props.cone()),
  }
end

-- The crew's hut and stores, in the corner that no vehicle visits.
local function stores(look)
  return {
    s.at(6.35, 0, -0.5,
      s.block { 0.9, 0.38, 0.44, look.roof, foot = 0.15, drop = "bottom" },
      s.box { 0.96, 0.04, 0.5, c.white, pos = { 0, 0.38, 0 }, drop = "bottom" },
      s.pane { 0.15, 0.28, c.cream, pos = { -0.26, 0.15, -0.222 } },
      s.row(2, { 0.24, 0, 0 }, s.pane { 0.18, 0.13, c.glass, glow = 0.4, pos = { 0.14, 0.23, -0.222 } }),
      s.pane { 0.22, 0.13, c.glass, glow = 0.4, yaw = 90, pos = { -0.452, 0.23, 0 } }),
    s.turned(5.5, -0.68, 90, props.tubes(c.stone)),
    s.at(5.02, 0, -0.72, props.barrel(c.red)),
  }
end

local function ground(variant, look)
  local pebbles = s.times(46, function()
    return s.disc { s.random(0.02, 0.045), c.dark(look.ground, 0.14), segments = 5,
      pos = { s.random(X1 + 0.2, X2 - 0.2), 0.003, s.random(0, Z2 - 0.2) } }
  end)
  return {
    s.box { X2 - X1, 0.06, Z2 - Z1, look.ground, pos = { (X1 + X2) / 2, -0.06, (Z1 + Z2) / 2 }, drop = "bottom" },
    track({ { GROUP_X[3] - 1.45, HAUL_Z }, { GROUP_X[1] + 0.35, HAUL_Z } }, 0.88, 0.008, look),
    s.times(#GROUP_X, function(index) return groupGround(index, variant, look) end),
    pebbles,
    s.along({ { GROUP_X[3] - 1.3, HAUL_Z }, { GROUP_X[1], HAUL_Z } }, 0.5,
      s.patch { 0.03, 0.24, c.white, pos = { 0, 0.011, 0 } }),
    s.box { X2 - X1, 0.22, 0.3, look.kerb, foot = 0.3, pos = { (X1 + X2) / 2, -0.17, Z2 + 0.05 }, drop = "bottom" },
    s.at(0, 0.05, 0, s.along({ { X1, Z2 + 0.05 }, { X2, Z2 + 0.05 } }, 1.55, props.bollard())),
    props.fence({ { X1 + 0.05, Z1 }, { X1 + 0.05, Z2 - 0.1 } }, c.light(c.wood)),
    props.fence({ { X2 - 0.05, Z1 }, { X2 - 0.05, Z2 - 0.1 } }, c.light(c.wood)),
    s.times(5, function(index)
      return s.at(X2 - 0.3, 0, index * 0.8 - 0.3, plants.boulder(s.random(0.07, 0.13), c.stone, index))
    end),
    s.times(4, function(index)
      return s.at(X1 + 0.26, 0, index * 0.9 + 0.2, plants.boulder(s.random(0.06, 0.11), c.stone, index))
    end),
    stores(look),
  }
end

-- The ship lies along x. Its boom reaches over the pit from a tower amidships.
local function shipBody(look)
  local DECK, HOLD = 0.12, { 0.66, 0.16, 0.95 }
  local tip, top = ROW_Z[1] - SHIP[3] - 0.2, BOOM_Y + 0.75
  local function stay(z) return s.beam { { 0, top, 0 }, { 0, BOOM_Y + 0.1, z }, 0.016, c.steel } end
  return {
    { rot = { 0, -90, 0 },
      parts.hull { width = 1, length = 3.3, bow = 0.6, deck = DECK, color = look.hull },
      s.at(0, DECK, 0.78, parts.cargoBox(HOLD, c.steel), parts.cargoSand({ HOLD[1], 0.26, HOLD[3] }, look.sand)),
      s.block { 0.72, 0.26, 0.75, c.white, foot = 0.1, pos = { 0, DECK, -1.08 }, drop = "bottom" },
      s.row(3, { 0, 0, 0.2 }, s.pane { 0.1, 0.09, c.blue, yaw = 90, pos = { -0.362, DECK + 0.14, -1.08 } }),
      v.cab { 0.56, 0.24, 0.38, c.white, roof = look.hull, pos = { 0, DECK + 0.26, -0.94 } },
      s.at(0, DECK + 0.26, -1.3, parts.funnel(0.085, 0.36, c.yellow)),
      s.row(5, { 0, 0, 0.52 }, s.at(-0.51, 0.02, -0.2, parts.fender(0.06))) },
    s.block { 0.55, 0.3, 0.55, c.steel, pos = { 0, DECK, 0 }, drop = "bottom" },
    s.box { 0.36, BOOM_Y - 0.4, 0.36, c.yellow, taper = { 0.7, 0.7 }, foot = 0.12, pos = { 0, DECK + 0.3, 0 },
      drop = "bottom" },
    s.mirror(s.beam { { 0.13, BOOM_Y, 0 }, { 0, top, 0 }, 0.05, c.yellow }),
    s.at(0, top, 0, v.beacon { 0.04 }),
    stay(tip * 0.5), stay(tip * 0.92), stay(0.7),
    s.block { 0.34, 0.26, 0.3, c.steel, pos = { 0, BOOM_Y - 0.08, 0.7 } },
    s.mirror(s.box { 0.035, 0.1, 0.7 - tip, c.yellow, pos = { 0.1, BOOM_Y, (tip + 0.7) / 2 } }),
    s.times(#ROW_Z, function(row)
      return s.at(0, BOOM_Y, ROW_Z[row] - SHIP[3],
        s.box { 0.27, 0.06, 0.27, look.hull, pos = { 0, -0.03, 0 } },
        s.lathe { { { 0.05, -0.27 }, { 0.05, -0.17 }, { 0.13, -0.03 } }, c.white, segments = 8 })
    end),
  }
end

-- The game gives the first spout the row nearest the ship. A pile grows a little behind a spout's node.
local function spout(index, look)
  local LEAD = 0.25
  return { "Sand0" .. index, pos = { LEAD, BOOM_Y - 0.27, ROW_Z[#ROW_Z + 1 - index] - SHIP[3] },
    { "Stream", pos = { -LEAD, 0, 0 }, Particles = fx.pour { auto = false, color = parts.grains(look.sand), rate = 70,
      life = { 0.5, 0.58 }, size = { 0.06, 0.11 }, spread = 12, follow = true } },
    { "Dust", pos = { -LEAD, 0.45 - BOOM_Y, 0 },
      Particles = fx.dust { auto = false, delay = 0.4, size = { 0.14, 0.22 },
        color = c.alpha(c.light(look.sand), 0.6) } },
  }
end

local function ship(look)
  local length = SHIP[3] - ROW_Z[1] + 0.15
  return { "ShipRoot",
    { "ShipModel", pos = SHIP,
      { "LookTarget", pos = { -0.3, 0, -2.2 } },
      { "Ship", Mesh = shipBody(look), Animator = { clip = anim.bob(0.015, 3.2) },
        s.times(#ROW_Z, function(index) return spout(index, look) end),
        { "Belt", pos = { 0, BOOM_Y + 0.07, 0 },
          Mesh = { s.ribbon { { { 0, 0.2 }, { 0, -length } }, 0.17, look.sand }, material = "Material/SandFlow" } },
        parts.exhaust({ 1.3, 0.78, 0 }, 0.9),
      },
      s.times(2, function(side)
        return { "Wake" .. side, pos = { side == 1 and 1.55 or -1.55, parts.WATER + 0.015, 0 },
          Particles = fx.wake { color = "#FFFFFF58", size = { 0.14, 0.2 }, life = { 1.4, 2 }, area = { 0, 0, 0.3 } } }
      end),
    },
  }
end

return function(variant)
  local look = looks[variant]
  return { "SandCtrl_" .. variant,
    Collider = { size = { X2 - X1, 0.1, Z2 }, center = { (X1 + X2) / 2, 0, Z2 / 2 } },
    { "Ground", Mesh = ground(variant, look) },
    s.times(#GROUP_X, function(index)
      return props.worker({ GROUP_X[index] + 1.25, 0.02, 0.15 }, 120 + 50 * index)
    end),
    { "Center", tag = "SandPile", pos = { 4.7, 0, 1.7 } },
    markers.arrow { pos = { 5.3, 0.7, 2.05 } },
    s.times(#GROUP_X, function(index) return group(index, look) end),
    ship(look),
  }
end

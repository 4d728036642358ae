-- The sand pit of the land worlds: three groups of four piles along a haul road, and the ship that refills them.

local s = require("solids")
local c = require("palette")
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

local function group(index, look)
  local function piece(row, place)
    local seed = (index * 5 + row * 3 + place * 7) % 4
    return { "Sand" .. place, pos = { PIECE_X[place], 0, (seed - 1.5) * 0.015 }, rot = { 0, seed * 70 + row * 30, 0 },
      scale = { 1, 0.88 + 0.08 * seed, 1 },
      Mesh = { s.heap { 0.4, 0.36, c.mix(look.sand, c.orange, 0.12), to = c.light(look.sand, 0.4), segments = 8,
        rough = 0.028, seed = seed } } }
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
local function endWall(look)
  return {
    s.row(2, { 0, 0, 0.39 }, s.box { 0.12, 0.17, 0.37, look.kerb, foot = 0.2, taper = { 0.6, 1 }, drop = "bottom" }),
    s.row(2, { 0, 0, 0.39 }, s.patch { 0.072, 0.2, c.yellow, pos = { 0, 0.172, 0 } }),
  }
end

-- A surveyor's flag between two rows.
local function stake()
  return {
    s.box { 0.014, 0.22, 0.014, c.white, drop = "bottom" },
    s.extrude { { { 0, 0 }, { 0.1, 0.035 }, { 0, 0.07 } }, 0.006, c.red, axis = "z", pos = { 0, 0.15, 0 } },
  }
end

local function groupGround(x, look)
  local bay = c.mix(look.ground, look.sand, 0.35)
  return {
    track({ { x - 1, EXIT_Z + 0.3 }, { x - 1, ROW_Z[#ROW_Z] + 0.35 } }, 0.66, 0.006, look),
    s.times(#ROW_Z, function(row)
      local z = ROW_Z[row]
      return {
        s.polygon { s.rounded(s.rect(x + 0.35, z - 0.41, x + 2.28, z + 0.41), 0.3, true, 2), bay,
          pos = { 0, 0.002, 0 } },
        s.at(x + 0.6, 0.004, z, s.mirrorZ(s.patch { 1.9, 0.09, c.dark(look.ground, 0.07), pos = { 0, 0, 0.145 } })),
        s.at(x + 2.25, 0, z, endWall(look)),
        row < #ROW_Z and s.at(x + 0.42, 0, z + 0.45, stake()) or false,
      }
    end),
    s.at(x - 1, 0, 3.98, parts.barrier()),
    s.at(x - 0.35, 0, 4.02, parts.floodlight()),
    s.at(x + 0.15, 0, 4, parts.barrel(c.blue)), s.at(x + 0.3, 0, 4.04, parts.barrel(c.red)),
    s.at(x + 0.55, 0, 0.14, parts.cone()), s.at(x + 1.35, 0, 0.14, parts.cone()), s.at(x + 2.15, 0, 0.14, parts.cone()),
  }
end

local function fence(from, to)
  return {
    s.along({ from, to }, 0.52, s.box { 0.04, 0.22, 0.04, c.wood, drop = "bottom" }),
    s.times(2, function(rail)
      local y = rail * 0.085
      return s.beam { { from[1], y, from[2] }, { to[1], y, to[2] }, 0.03, c.light(c.wood), width = 0.018 }
    end),
  }
end

-- The crew's hut and stores, in the corner that no vehicle visits.
local function stores(look)
  local pipe = s.cylinder { 0.06, 0.5, c.stone, axis = "x", segments = 7 }
  return {
    s.at(6.35, 0, -0.5,
      s.block { 0.9, 0.38, 0.44, look.roof, foot = 0.15, drop = "bottom" },
      s.box { 0.96, 0.04, 0.5, c.white, pos = { 0, 0.38, 0 }, drop = "bottom" },
      s.pane { 0.15, 0.28, c.cream, pos = { -0.26, 0.15, -0.222 } },
      s.row(2, { 0.24, 0, 0 }, s.pane { 0.18, 0.13, c.glass, glow = 0.4, pos = { 0.14, 0.23, -0.222 } }),
      s.pane { 0.22, 0.13, c.glass, glow = 0.4, yaw = 90, pos = { -0.452, 0.23, 0 } }),
    s.at(5.45, 0.06, -0.7, s.mirrorZ(s.at(0, 0, 0.06, pipe)), s.at(0, 0.1, 0, pipe)),
    s.at(5.02, 0, -0.72, parts.barrel(c.red)),
  }
end

local function ground(look)
  local pebbles = s.times(46, function()
    return s.disc { s.random(0.02, 0.045), c.dark(look.ground, 0.14), segments = 5,
      pos = { s.random(X1 + 0.2, X2 - 0.2), 0.003, s.random(0, Z2 - 0.2) } }
  end)
  return {
    s.box { X2 - X1, 0.06, Z2 - Z1, look.ground, pos = { (X1 + X2) / 2, -0.06, (Z1 + Z2) / 2 }, drop = "bottom" },
    track({ { GROUP_X[3] - 1.45, HAUL_Z }, { GROUP_X[1] + 0.35, HAUL_Z } }, 0.88, 0.008, look),
    s.times(#GROUP_X, function(index) return groupGround(GROUP_X[index], look) end),
    pebbles,
    s.along({ { GROUP_X[3] - 1.3, HAUL_Z }, { GROUP_X[1], HAUL_Z } }, 0.5,
      s.patch { 0.03, 0.24, c.white, pos = { 0, 0.011, 0 } }),
    s.box { X2 - X1, 0.22, 0.3, look.kerb, foot = 0.3, pos = { (X1 + X2) / 2, -0.17, Z2 + 0.05 }, drop = "bottom" },
    s.at(0, 0.05, 0, s.along({ { X1, Z2 + 0.05 }, { X2, Z2 + 0.05 } }, 1.55, parts.bollard())),
    fence({ X1 + 0.05, Z1 }, { X1 + 0.05, Z2 - 0.1 }),
    fence({ X2 - 0.05, Z1 }, { X2 - 0.05, Z2 - 0.1 }),
    s.times(5, function(index)
      return s.at(X2 - 0.3, 0, index * 0.8 - 0.3, parts.rock(s.random(0.07, 0.13), c.stone, index))
    end),
    s.times(4, function(index)
      return s.at(X1 + 0.26, 0, index * 0.9 + 0.2, parts.rock(s.random(0.06, 0.11), c.stone, index))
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
          Mesh = { s.ribbon { { { 0, 0.2 }, { 0, -length } }, 0.17, look.sand }, material = "Material/SandBelt" } },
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
    { "Ground", Mesh = ground(look) },
    { "Center", tag = "SandPile", pos = { 4.7, 0, 1.7 } },
    markers.arrow { pos = { 5.75, 0.75, 2.05 } },
    s.times(#GROUP_X, function(index) return group(index, look) end),
    ship(look),
  }
end

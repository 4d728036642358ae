-- The town's houses, by model number. Each keeps within 1.4 along x and 1 along z, and covers its own middle.

local s = require("solids")
local c = require("palette")
local anim = require("anim")
local fx = require("effects")
local masonry = require("town.masonry")
local j = require("town.joinery")

local window, door, gate = j.window, j.door, j.gate

local SLATE, TERRACOTTA, PINE = "#4A78C8", "#EE6A3C", "#2FA878"

local function chimney(h, x, y, z, color)
  h:add(x, y, z, s.box { 0.13, 0.34, 0.13, color, pos = { 0, -0.24, 0 }, foot = 0.15, drop = "bottom" },
    s.box { 0.17, 0.04, 0.17, c.cream, pos = { 0, 0.1, 0 }, drop = "bottom" },
    s.patch { 0.09, 0.09, c.steel, pos = { 0, 0.143, 0 } })
  h:alive { "Smoke", pos = { x, y + 0.16, z },
    Particles = fx.smoke { rate = 1.6, size = { 0.07, 0.1 }, speed = { 0.15, 0.25 } } }
end

local function onLeft(solids) return { rot = { 0, 90, 0 }, solids } end

local function cottage(h)
  local body = h:walls { w = 1.14, d = 0.8, courses = 6, color = c.brick,
    front = { door { color = PINE, porch = SLATE }, window { at = -0.35, flowers = c.gold },
      window { at = 0.35, flowers = c.gold } },
    left = { window { w = 0.24, shutters = PINE } } }
  local ridge = h:gable(body, { axis = "x", rise = 0.42, color = SLATE, gable = c.cream })
  h:add(-0.57, body.top + 0.16, 0, onLeft(j.porthole(0.075)))
  for _, x in ipairs { -0.26, 0.26 } do h:add(x, body.top + 0.3, -0.34, s.at(0, -0.17, 0, j.dormer(c.cream, SLATE))) end
  chimney(h, 0.38, ridge + 0.06, 0.12, c.brick)
end

local function bakery(h)
  local body = h:walls { w = 1.1, d = 0.8, courses = 7, color = "#FFB3C7", bands = { [0] = c.cream, [6] = c.cream },
    front = { window { at = -0.17, row = 1, w = 0.54, rows = 3, bars = 2, awning = c.red },
      door { at = 0.33, rows = 4, color = c.teal } },
    left = { window { row = 1, w = 0.42, rows = 3, bars = 1, awning = c.red } } }
  local roof = h:flat(body, { color = "#B98A72", edge = c.cream })
  local sprinkles = s.times(8, function(index)
    return { rot = { 0, 45 * index, 0 }, s.patch { 0.05, 0.02, ({ c.white, c.gold, c.teal })[index % 3 + 1],
      pos = { 0.17, 0.108, 0 }, rot = { 0, 50 * index, 0 } } }
  end)
  h:add(-0.05, roof + 0.02, 0,
    s.box { 0.3, 0.08, 0.16, c.cream, pos = { 0, -0.02, 0 }, rot = { 0, 20, 0 }, drop = "bottom" })
  h:add(-0.05, roof + 0.3, 0, { rot = { -75, 20, 0 }, s.torus { 0.17, 0.095, "#F2B45C", segments = 12, sides = 5 },
    s.torus { 0.17, 0.08, "#FF6FA5", segments = 12, sides = 5, pos = { 0, 0.03, 0 } }, sprinkles })
  chimney(h, 0.4, roof + 0.2, 0.24, c.brick)
end

local function turretHouse(h)
  local wall, tile = "#FFF0CF", "#A47DF2"
  local body = h:walls { x = -0.14, z = 0.06, w = 0.9, d = 0.76, courses = 7, color = wall,
    front = { door { at = 0.08, color = c.red, porch = tile }, window { at = -0.25, rows = 3, flowers = c.pink } },
    left = { window { at = -0.17, rows = 3, w = 0.16 }, window { at = 0.17, rows = 3, w = 0.16 } } }
  h:hip(body, { rise = 0.36, top = { 0.36, 0.03 }, color = tile })
  local tower = h:tower { x = 0.4, z = -0.2, radius = 0.25, courses = 11, color = wall,
    bands = { [6] = c.light(tile, 0.4) },
    openings = { window { at = 15, w = 0.11, rows = 3, bars = 0 }, window { at = 35, row = 8, w = 0.12, bars = 0 } } }
  local tip = h:cap(tower, { color = tile, profile = { { 0.31, 0 }, { 0.19, 0.14 }, { 0.09, 0.31 }, { 0, 0.52 } } })
  h:add(0.4, tip - 0.03, -0.2, j.flag(c.gold))
end

local function chalet(h)
  local body = h:walls { w = 1.1, d = 0.8, courses = 3, color = "#D99A58",
    front = { door { color = PINE }, window { at = -0.31, row = 1, w = 0.16 },
      window { at = 0.31, row = 1, w = 0.16 } } }
  h:gable(body, { rise = 0.88, color = "#E2574C", gable = "#F2C283", ridge = c.cream,
    section = { { 1, 0 }, { 0.8, 0.2 }, { 0.6, 0.4 }, { 0.4, 0.6 }, { 0.2, 0.8 }, { 0, 1 } } })
  h:add(0, body.top + 0.22, -0.4, s.at(0, -0.16, 0, j.balcony(0.66, c.cream)),
    s.at(0, -0.1, 0, window { w = 0.32, rows = 3, bars = 2 }.solids))
  h:add(0, body.top + 0.56, -0.4, j.porthole(0.07))
  h:add(-0.53, body.top + 0.4, 0, s.at(0, -0.2, 0, onLeft(j.dormer("#F2C283", PINE))))
  chimney(h, 0.24, body.top + 0.74, 0.15, c.stone)
end

local function canalHouses(h)
  for _, half in ipairs { { -0.3, 9, "#FFC83D", c.blue }, { 0.3, 11, "#35BDB5", c.red } } do
    local x, courses, color, accent = table.unpack(half)
    local body = h:walls { x = x, w = 0.58, d = 0.76, courses = courses, color = color, bands = { [4] = c.white },
      front = { door { at = -0.13, w = 0.15, color = accent }, window { at = 0.13, row = 1, w = 0.15 },
        window { at = -0.13, row = 6, w = 0.14, rows = courses // 3 - 1 },
        window { at = 0.13, row = 6, w = 0.14, rows = courses // 3 - 1 } },
      left = x < 0 and { window { row = 1, shutters = accent }, window { row = 6, shutters = accent } } or nil }
    h:gable(body, { rise = 0.28, eave = -0.02, color = TERRACOTTA, section = { { 1, 0 }, { 0.5, 0.5 }, { 0, 1 } } })
    for step = 0, 2 do
      local w = 0.62 - 0.21 * step
      h:add(x, body.top + 0.13 * step, -0.35, s.box { w, 0.13, 0.08, color, glow = 0.25, drop = "bottom" },
        s.box { w + 0.03, 0.025, 0.11, c.white, pos = { 0, 0.12, 0 }, drop = "bottom" })
    end
    h:add(x, body.top + 0.2, -0.405, j.porthole(0.045))
  end
end

local function windmill(h)
  local tower = h:tower { z = 0.04, radius = 0.44, topRadius = 0.28, courses = 11, color = c.cream,
    bands = { [0] = c.brick, [5] = c.brick },
    openings = { door { color = c.blue, porch = c.red }, window { at = 70, w = 0.14 },
      window { at = 85, row = 7, w = 0.12 } } }
  h:cap(tower, { color = c.red, profile = { { 0.34, 0 }, { 0.29, 0.15 }, { 0.17, 0.29 }, { 0, 0.37 } } })
  local sails = { rot = { -90, 0, 0 },
    s.cylinder { 0.055, 0.2, c.red, segments = 6, pos = { 0, -0.15, 0 } },
    s.around(4, s.box { 0.03, 0.025, 0.6, c.soil, pos = { 0, 0, 0.3 }, drop = "bottom" },
      s.box { 0.16, 0.012, 0.42, c.white, pos = { 0.09, 0, 0.38 }, glow = 0.4 },
      s.at(0.09, 0.014, 0.38, s.row(3, { 0, 0, 0.11 }, s.patch { 0.16, 0.014, c.wood }))) }
  local hub, turn = { -0.14, tower.top + 0.06, -0.36 }, { 8, 20, 30 }
  h:piece({ 0, 0.3, 0 }, hub, { s.at(0, -0.3, 0, { rot = turn, sails }) })
  h:alive { "Sails", pos = hub, rot = turn,
    { "Wheel", Mesh = { sails }, Animator = { clip = anim.spin({ 0, 0, -360 }, 9) } } }
end

local function villa(h)
  local wall = "#FFE9A8"
  local wing = h:walls { x = -0.3, z = 0.08, w = 0.66, d = 0.66, courses = 5, color = wall,
    front = { gate { at = -0.03, w = 0.38, color = "#6FB7F5" } }, left = { window { w = 0.22, shutters = c.blue } } }
  h:gable(wing, { axis = "x", rise = 0.28, color = TERRACOTTA,
    section = { { 1, 0 }, { 0.64, 0.36 }, { 0.32, 0.68 }, { 0, 1 } } })
  local main = h:walls { x = 0.32, w = 0.6, d = 0.86, courses = 10, color = wall, bands = { [0] = c.brick },
    front = { door { at = -0.12, color = c.blue }, window { at = 0.15, row = 1, w = 0.14 },
      window { row = 5, rows = 3, w = 0.22, shutters = c.blue } } }
  h:add(0.32, 0.72, -0.43, s.at(0, -0.27, 0, j.balcony(0.44, c.white)))
  local ridge = h:gable(main,
    { rise = 0.3, color = TERRACOTTA, section = { { 1, 0 }, { 0.64, 0.36 }, { 0.32, 0.68 }, { 0, 1 } } })
  h:add(0.32, main.top + 0.09, -0.43, j.porthole(0.06))
  chimney(h, 0.46, ridge + 0.04, 0.22, c.brick)
end

local function townHall(h)
  local wall = "#F08A5D"
  local body = h:walls { z = 0.06, w = 1.24, d = 0.72, courses = 7, color = wall,
    bands = { [0] = c.cream, [6] = c.cream },
    front = { window { at = -0.42, rows = 3 }, window { at = 0.42, rows = 3 } },
    left = { window { at = -0.16, rows = 3, w = 0.16 }, window { at = 0.16, rows = 3, w = 0.16 } } }
  h:hip(body, { rise = 0.28, top = { 0.76, 0.03 }, color = "#3FBFA5" })
  local tower = h:walls { z = -0.22, w = 0.4, d = 0.4, courses = 14, color = c.cream, bands = { [9] = wall },
    front = { door { rows = 4, w = 0.2, color = c.soil, frame = wall, porch = "#3FBFA5" },
      window { row = 6, w = 0.14, frame = wall } } }
  h:add(0, tower.top - 0.04, -0.22, s.at(0, -0.14, -0.18, j.clock(0.14)), s.at(-0.18, -0.14, 0, onLeft(j.clock(0.14))))
  local spire = h:hip(tower, { rise = 0.36, top = { 0.02, 0.02 }, color = "#3FBFA5" })
  h:add(0, spire.top - 0.02, -0.22, j.flag(c.red))
end

local function barn(h)
  local body = h:walls { x = -0.2, w = 0.86, d = 0.84, courses = 5, color = "#E5483F",
    front = { gate { w = 0.42, rows = 4, color = "#B93434", braced = true } },
    left = { window { at = -0.2, w = 0.16 }, window { at = 0.2, w = 0.16 } } }
  local ridge = h:gable(body, { rise = 0.5, color = "#7787A8", ridge = c.white,
    section = { { 1, 0 }, { 0.85, 0.32 }, { 0.68, 0.64 }, { 0.34, 0.84 }, { 0, 1 } } })
  h:add(-0.2, body.top + 0.26, -0.42, s.at(0, -0.17, 0, gate { w = 0.18, rows = 2, color = c.gold }.solids))
  h:add(-0.2, ridge + 0.06, 0, s.box { 0.13, 0.13, 0.13, c.white, pos = { 0, -0.04, 0 } },
    s.box { 0.2, 0.1, 0.2, c.red, pos = { 0, 0.09, 0 }, taper = { 0.05, 0.05 } })
  local silo = h:tower { x = 0.48, z = -0.16, radius = 0.21, courses = 11, color = "#DDE6F2",
    bands = { [3] = c.blue, [8] = c.blue } }
  h:cap(silo, { color = c.blue, profile = { { 0.22, 0 }, { 0.19, 0.1 }, { 0.11, 0.18 }, { 0, 0.21 } } })
end

local function manor(h)
  local function upstairs(at) return window { at = at, row = 6, flowers = c.red } end
  local body = h:walls { w = 1.14, d = 0.78, courses = 9, color = "#8FC8FA", bands = { [4] = c.white },
    front = { door { color = c.gold }, window { at = -0.36, row = 1 }, window { at = 0.36, row = 1 }, upstairs(-0.36),
      upstairs(0), upstairs(0.36) },
    left = { window { row = 1, w = 0.26, shutters = c.blue }, window { row = 6, w = 0.26, shutters = c.blue } } }
  h:add(0, 0.42, -0.39, s.gable { 0.44, 0.11, 0.18, c.white, pos = { 0, -0.02, -0.08 } },
    s.mirror(s.cylinder { 0.025, 0.4, c.white, segments = 5, pos = { 0.17, -0.42, -0.13 },
      drop = { "top", "bottom" } }))
  local attic = h:hip(body, { rise = 0.3, rows = 2, top = { 0.98, 0.62 }, color = "#55628F" })
  for _, x in ipairs { -0.25, 0.25 } do h:add(x, body.top + 0.18, -0.44,
    s.at(0, -0.15, 0, j.dormer(c.white, c.white))) end
  h:add(0, attic.top, 0, s.box { 1.04, 0.03, 0.68, c.white, drop = "bottom" },
    s.box { 0.96, 0.1, 0.6, "#6D7BAB", pos = { 0, 0.03, 0 }, taper = { 0.55, 0.05 }, drop = "bottom" })
  chimney(h, 0.36, attic.top + 0.16, 0.1, c.brick)
end

local function studio(h)
  local lower = h:walls { w = 1.2, d = 0.84, courses = 5, color = "#F7F9FF",
    front = { window { at = -0.22, row = 1, rows = 3, w = 0.54, bars = 2, frame = c.steel },
      door { at = 0.34, rows = 4, color = c.orange, frame = c.steel } },
    left = { window { row = 1, rows = 3, w = 0.5, bars = 1, frame = c.steel } } }
  local terrace = h:flat(lower, { color = "#E8B878", edge = c.white })
  local upper = h:walls { x = 0.26, y = terrace, z = -0.04, w = 0.66, d = 0.84, courses = 5, color = c.orange,
    front = { window { row = 1, rows = 3, w = 0.44, bars = 1 } },
    left = { window { row = 0, rows = 4, w = 0.4, bars = 1 } } }
  local roof = h:flat(upper, { color = c.white })
  for _, z in ipairs { -0.22, 0.14 } do
    h:add(0.26, roof + 0.02, z, { rot = { -18, 0, 0 }, s.box { 0.52, 0.025, 0.26, c.chrome, pos = { 0, 0.025, 0 } },
      s.at(0, 0.053, 0, s.row(3, { 0.165, 0, 0 }, s.patch { 0.15, 0.22, "#2F5FC4" })) })
  end
  h:add(-0.36, terrace + 0.05, -0.08, s.at(0, -0.05, 0, j.parasol(c.teal)))
end

local function observatory(h)
  local wall = "#6F86E8"
  local annex = h:walls { x = -0.42, z = -0.06, w = 0.5, d = 0.6, courses = 4, color = c.cream,
    front = { door { at = -0.06, color = wall } }, left = { window { row = 1, w = 0.26 } } }
  h:hip(annex, { rise = 0.16, rows = 2, top = { 0.2, 0.2 }, color = wall })
  local drum = h:tower { x = 0.2, radius = 0.44, courses = 8, color = wall, bands = { [0] = c.cream, [7] = c.gold },
    openings = { window { at = 5, row = 3, rows = 3, w = 0.13 }, window { at = 330, row = 3, rows = 3, w = 0.13 } } }
  local top = h:cap(drum, { color = "#EDF3FF",
    profile = { { 0.43, 0 }, { 0.39, 0.16 }, { 0.3, 0.3 }, { 0.16, 0.4 }, { 0, 0.43 } } })
  h:add(0.2, top, 0, { pos = { 0, -0.34, 0 }, rot = { -48, 100, 0 },
    s.cylinder { 0.12, 0.39, c.steel, segments = 8, drop = "bottom" },
    s.cylinder { 0.06, 0.62, c.gold, topRadius = 0.085, segments = 8, drop = "bottom" },
    s.cylinder { 0.1, 0.07, c.red, segments = 8, pos = { 0, 0.6, 0 } },
    s.disc { 0.075, c.glass, segments = 8, glow = 0.7, pos = { 0, 0.673, 0 } } })
end

local designs = { cottage, bakery, turretHouse, chalet, canalHouses, windmill, villa, townHall, barn, manor, studio,
  observatory }

local houses = { count = #designs }

function houses.pieces(number)
  return { "House_" .. number, { "Model", { "House", masonry.build(designs[number], number).pieces } } }
end

-- It gives a little jump as it appears.
function houses.finished(number)
  local house = masonry.build(designs[number], number)
  local jump = { { "Model", grow = { { 0, { 1.12, 0.8, 1.12 } }, { 0.2, { 0.94, 1.18, 0.94 }, "OutQuad" },
    { 0.6, 1, "OutBack" } } } }
  return { "House_" .. number, Animator = { clip = jump }, { "Model", Mesh = house.finished, house.nodes } }
end

return houses

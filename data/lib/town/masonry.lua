-- The house kit. A design is a function that lays walls and roofs on a `House`, and gives two models at once: the loose
-- pieces that an order puts up, and the finished house as one mesh. Pieces go up in the order of their origins'
-- heights.
--
-- A house faces -z. Walls and roofs are built in a frame, { x, y, z, yaw }.

local s = require("solids")
local c = require("palette")

local masonry = { COURSE = 0.09, FLOOR = 0.05 }

local COURSE, FLOOR = masonry.COURSE, masonry.FLOOR
local BRICK = 0.21
local WALL = 0.08
local EAVE = 0.07
local TILE = 0.2
local TIMBER = c.light(c.wood, 0.2)
-- How far paint stands off the surface that it lies on.
local SKIN = 0.003
-- The sun never reaches the fronts, which would be dull without it.
local WALL_GLOW = 0.25
local HOME = { 0, 0, 0 }

local function inFrame(frame, point)
  local yaw = math.rad(frame[4] or 0)
  local cos, sin = math.cos(yaw), math.sin(yaw)
  return { frame[1] + point[1] * cos + point[3] * sin, frame[2] + point[2], frame[3] + point[3] * cos - point[1] * sin }
end

local function lerp(from, to, share) return from + (to - from) * share end
local function countFor(length, unit) return math.max(1, math.floor(length / unit + 0.5)) end

-- Most bricks are plain, and a few lighter or darker. The second result tells those few.
local function fired(color)
  local draw = math.random()
  if draw < 0.13 then return c.light(color, 0.2), true end
  if draw < 0.26 then return c.dark(color, 0.1), true end
  return color, false
end

local function brick(length, color)
  return s.box { length, COURSE, WALL, color, foot = 0.13, glow = WALL_GLOW, taper = { 0.96, 0.9 }, drop = "bottom" }
end

-- All that a finished wall keeps of a brick.
local function paintedBrick(length, color, x, course, lift)
  return s.pane { length, COURSE - 0.025, color, glow = WALL_GLOW, pos = { x, (course + 0.5) * COURSE, -lift } }
end

local House = {}
House.__index = House

-- Pieces and the finished mesh ----------------------------------------------------------------------------------------

-- A loose piece, whose solids are placed round its origin.
function House:piece(frame, origin, solids)
  table.insert(self.pieces, { "Piece", pos = inFrame(frame, origin), rot = { 0, frame[4] or 0, 0 }, Mesh = solids })
end

-- A loose piece whose solids are placed in the frame.
function House:cut(frame, origin, solids)
  self:piece(frame, origin, { s.at(-origin[1], -origin[2], -origin[3], solids) })
end

function House:finish(frame, solids)
  table.insert(self.finished, { pos = { frame[1], frame[2], frame[3] }, rot = { 0, frame[4] or 0, 0 }, solids })
end

-- Something that is the same in both models, and comes as one piece.
function House:add(x, y, z, ...)
  self:piece(HOME, { x, y, z }, { ... })
  self:finish({ x, y, z }, { ... })
end

-- A timber that grows from one point to the other. Its scale counts the steps, each a tenth.
function House:beam(frame, from, to, color, thickness)
  from, to, thickness = inFrame(frame, from), inFrame(frame, to), thickness or 0.04
  local dx, dy, dz = to[1] - from[1], to[2] - from[2], to[3] - from[3]
  local level = math.sqrt(dx * dx + dz * dz)
  local length = math.sqrt(level * level + dy * dy)
  local steps = countFor(length, 0.16)
  local unit = length / steps * 10
  table.insert(self.pieces, { "Beam_L", pos = from, scale = { 1, 1, (steps + 0.01) / 10 },
    rot = { -math.deg(math.atan(dy, level)), math.deg(math.atan(dx, dz)), 0 },
    Mesh = { s.box { thickness, thickness, unit, color or TIMBER, center = true, pos = { 0, 0, unit / 2 } } } })
end

-- A node that only the finished house has: what moves or smokes.
function House:alive(node) table.insert(self.nodes, node) end

-- Walls ---------------------------------------------------------------------------------------------------------------

-- Slabs that fill a rectangle.
function House:slabs(frame, w, d, height, color)
  local across, deep = countFor(w, 0.32), countFor(d, 0.32)
  for column = 1, across do
    for row = 1, deep do
      self:piece(frame, { w * ((column - 0.5) / across - 0.5), 0, d * ((row - 0.5) / deep - 0.5) },
        { s.box { w / across, height, d / deep, (column + row) % 2 == 0 and color or c.light(color, 0.15),
          drop = "bottom" } })
    end
  end
  self:finish(frame, s.box { w, height, d, color, drop = "bottom" })
end

-- What is left of a brick from `from` to `to` in that course, beside the openings.
local function beside(openings, course, from, to)
  for _, opening in ipairs(openings) do
    local left, right = opening.at - opening.w / 2, opening.at + opening.w / 2
    if course >= opening.row and course < opening.row + opening.rows and to > left and from < right then
      if from < left then to = left else from = right end
    end
  end
  return from, to
end

-- One side in running bond, on the frame's x axis and facing its -z. `long` is the parity of the courses in which it
-- takes the corners. Only a side with `openings` is seen from outside.
function House:wall(frame, length, long, args, openings)
  local count = countFor(length, BRICK)
  for course = 0, args.courses - 1 do
    local y, corners = course * COURSE, course % 2 == long
    local half = length / 2 - (corners and 0 or WALL)
    local band = args.bands and args.bands[course]
    for index = 0, count - course % 2 do
      local start = (index - (1 - course % 2) / 2) * length / count - length / 2
      local from, to = beside(openings or {}, course, math.max(start, -half), math.min(start + length / count, half))
      if to - from > 0.01 then
        local color, odd = fired(args.color)
        self:piece(frame, { (from + to) / 2, y, WALL / 2 }, { brick(to - from, band or color) })
        if odd and openings and not band and to - from > WALL then
          self:finish(frame, paintedBrick(to - from - 0.02, color, (from + to) / 2, course, SKIN))
        end
      end
    end
  end
  for _, opening in ipairs(openings or {}) do self:fit(frame, opening) end
end

-- A window or door goes in once the wall has reached its top.
function House:fit(frame, opening)
  local solids = s.at(opening.at, opening.row * COURSE, 0, opening.solids)
  self:cut(frame, { opening.at, (opening.row + opening.rows - 0.5) * COURSE, 0 }, solids)
  self:finish(frame, solids)
end

-- Four walls: w, d, courses, color, x, z, y (on a foundation unless given), bands (colours by course), and the
-- openings of its `front` and `left`. Returns the block, for a roof or another storey to stand on its `top`.
function House:walls(args)
  local x, y, z, w, d = args.x or 0, args.y or FLOOR, args.z or 0, args.w, args.d
  if not args.y then self:slabs({ x, 0, z }, w + 0.06, d + 0.06, FLOOR, c.stone) end
  self:wall({ x, y, z - d / 2, 0 }, w, 0, args, args.front or {})
  self:wall({ x - w / 2, y, z, 90 }, d, 1, args, args.left or {})
  self:wall({ x, y, z + d / 2, 180 }, w, 0, args)
  self:wall({ x + w / 2, y, z, 270 }, d, 1, args)
  self:finish({ x, y, z }, s.box { w, args.courses * COURSE, d, args.color, foot = 0.07, glow = WALL_GLOW,
    drop = "bottom" })
  for course = 0, args.courses - 1 do
    local band = args.bands and args.bands[course]
    if band then self:finish({ x, y + course * COURSE, z },
      s.box { w + 0.02, COURSE - SKIN, d + 0.02, band, glow = WALL_GLOW, drop = "bottom" }) end
  end
  return { x = x, z = z, w = w, d = d, top = y + args.courses * COURSE, color = args.color }
end

-- A round wall: radius, topRadius, courses, color, x, z, bands, and `openings`, whose `at` is in degrees from the front
-- towards the left.
function House:tower(args)
  local x, z, height = args.x or 0, args.z or 0, args.courses * COURSE
  local function radiusAt(course) return lerp(args.radius, args.topRadius or args.radius, course / args.courses) end
  local function facing(degrees, radius)
    local frame = inFrame({ x, FLOOR, z, degrees }, { 0, 0, -radius })
    frame[4] = degrees
    return frame
  end

  self:add(x, 0, z, s.cylinder { args.radius + 0.04, FLOOR, c.stone, segments = 12, drop = "bottom" })
  self:finish({ x, FLOOR, z },
    s.cylinder { args.radius, height, args.color, topRadius = args.topRadius, segments = 14, foot = 0.07,
      glow = WALL_GLOW, drop = "bottom" })
  local count = countFor(2 * math.pi * args.radius, BRICK * 0.85)
  for course = 0, args.courses - 1 do
    local radius, band = radiusAt(course + 0.5), args.bands and args.bands[course]
    local width = 2 * radius * math.tan(math.pi / count)
    for index = 1, count do
      local degrees = 360 * (index + course % 2 / 2) / count % 360
      local frame, color, odd = facing(degrees, radius), fired(args.color)
      self:piece(frame, { 0, course * COURSE, WALL / 2 }, { brick(width, band or color) })
      if odd and not band and (degrees < 110 or degrees > 320) then
        self:finish(frame, paintedBrick(width * 0.6, color, 0, course, 2 * SKIN))
      end
    end
    if band then
      self:finish({ x, FLOOR + course * COURSE, z },
        s.cylinder { radius + 0.015, COURSE - SKIN, band, segments = 14, drop = "bottom" })
    end
  end
  for _, opening in ipairs(args.openings or {}) do
    self:fit(facing(opening.at, radiusAt(opening.row)), s.with(opening, { at = 0 }))
  end
  return { x = x, z = z, radius = radiusAt(args.courses), top = FLOOR + height }
end

-- Roofs ---------------------------------------------------------------------------------------------------------------

local function rowColor(color, row) return row % 2 == 0 and c.light(color, 0.1) or color end

-- A row of tiles between two points of a roof's section, thicker at its lower edge.
local function tiles(low, high, length, color, z)
  local dx, dy = high[1] - low[1], high[2] - low[2]
  local size = math.sqrt(dx * dx + dy * dy) * (low[1] > 0 and 1 or -1)
  local function lifted(point, by) return { point[1] + dy / size * by, point[2] - dx / size * by } end
  return s.extrude { { low, high, lifted(high, 0.03), lifted(low, 0.055) }, length, color, axis = "z",
    pos = { 0, 0, z } }
end

-- A ridged roof on rafters: color, rise, axis (of the ridge), gable (its colour), eave (how far it overhangs the
-- gables), and `section`, the ends of its rows from the wall up as { share of the half span, share of the rise }.
function House:gable(block, args)
  local frame = { block.x, block.top, block.z, args.axis == "x" and 90 or 0 }
  local span, length = block.w, block.d
  if args.axis == "x" then span, length = length, span end
  local section = args.section or { { 1, 0 }, { 0.72, 0.28 }, { 0.48, 0.52 }, { 0.24, 0.76 }, { 0, 1 } }
  local function point(index, side) return { side * section[index][1] * span / 2, section[index][2] * args.rise } end
  local covered = length + 2 * (args.eave or EAVE)
  local count, rafters = countFor(covered, TILE), countFor(length, 0.4) + 1
  -- The slope that the camera sees best.
  local facing = args.axis == "x" and 1 or -1

  for side = -1, 1, 2 do
    local plate = side * (span / 2 - 0.04)
    self:beam(frame, { plate, 0.01, -length / 2 }, { plate, 0.01, length / 2 })
    for rafter = 1, rafters do
      local z = lerp(-length / 2 + 0.1, length / 2 - 0.1, (rafter - 1) / (rafters - 1))
      self:beam(frame, { plate, 0.02, z }, { 0, args.rise - 0.03, z }, nil, 0.035)
    end
  end
  for row = 1, #section - 1 do
    local outline = { point(row, -1), point(row, 1), point(row + 1, 1),
      row + 1 < #section and point(row + 1, -1) or nil }
    local y = outline[1][2] + 0.03
    for side = -1, 1, 2 do
      local z = side * (length - WALL) / 2
      local infill = s.extrude { outline, WALL, args.gable or block.color, axis = "z", glow = WALL_GLOW,
        pos = { 0, 0, z } }
      self:cut(frame, { 0, y, z }, infill)
      if side < 0 then self:finish(frame, infill) end

      local low, high, color = point(row, side), point(row + 1, side), rowColor(args.color, row)
      if row == 1 then
        local over = EAVE / math.sqrt((high[1] - low[1]) ^ 2 + (high[2] - low[2]) ^ 2)
        low = { lerp(low[1], high[1], -over), lerp(low[2], high[2], -over) }
      end
      for index = 1, count do
        local along = covered * ((index - 0.5) / count - 0.5)
        local shade, odd = fired(color)
        local tile = tiles(low, high, covered / count - 0.006, shade, along)
        self:cut(frame, { (low[1] + high[1]) / 2, y + 0.02, along }, tile)
        if odd and side == facing then self:finish(frame, s.at(0, 0.012, 0, tile)) end
      end
      self:finish(frame, tiles(low, high, covered, color, 0))
    end
  end
  local ridge, cap = args.rise + 0.025, args.ridge or c.dark(args.color, 0.18)
  self:beam(frame, { 0, ridge, -covered / 2 - 0.01 }, { 0, ridge, covered / 2 + 0.01 }, cap, 0.06)
  self:finish(frame, s.box { 0.06, 0.06, covered + 0.02, cap, center = true, pos = { 0, ridge, 0 } })
  return block.top + args.rise
end

-- A roof that slopes on all sides: color, rise, rows, top ({ w, d } where it ends). Returns that top, as a block.
function House:hip(block, args)
  local frame, rows = { block.x, block.top, block.z }, args.rows or 3
  local function sizeAt(share)
    return lerp(block.w + 0.1, args.top[1], share), lerp(block.d + 0.1, args.top[2], share)
  end
  self:joists(block)
  for row = 1, rows do
    local w, d = sizeAt((row - 1) / rows)
    local topW, topD = sizeAt(row / rows)
    w, d = w + 0.04, d + 0.04
    local y, height, color = args.rise * (row - 1) / rows, args.rise / rows, rowColor(args.color, row)
    local taper, count = { topW / w, topD / d }, countFor(w, TILE)
    for index = 1, count do
      for side = -1, 1, 2 do
        local x, z = w * ((index - 0.5) / count - 0.5), side * d / 4
        local shade, odd = fired(color)
        local tile = s.box { w / count, height, d / 2, shade, pos = { x, y, z }, foot = 0.12, taper = taper,
          shift = { x * (taper[1] - 1), z * (taper[2] - 1) }, drop = "bottom" }
        self:cut(frame, { x, y + 0.02, z }, tile)
        if odd and side < 0 and index > 1 and index < count then self:finish(frame, s.at(0, 0, -0.012, tile)) end
      end
    end
    self:finish(frame, s.box { w, height, d, color, pos = { 0, y, 0 }, taper = taper, foot = 0.16, drop = "bottom" })
  end
  return { x = block.x, z = block.z, w = args.top[1], d = args.top[2], top = block.top + args.rise }
end

function House:joists(block)
  local count = countFor(block.w, 0.3)
  for index = 1, count do
    local x = block.w * ((index - 0.5) / count - 0.5)
    self:beam({ block.x, block.top - 0.025, block.z }, { x, 0, block.d / 2 - 0.02 }, { x, 0, 0.02 - block.d / 2 })
  end
end

-- A level roof on joists: color, and `edge`, the colour of a parapet. Returns its height.
function House:flat(block, args)
  local w, d, thickness = block.w + 0.06, block.d + 0.06, 0.04
  self:joists(block)
  self:slabs({ block.x, block.top, block.z }, w, d, thickness, args.color)
  if args.edge then
    for side = -1, 1, 2 do
      self:add(block.x, block.top + 0.02, block.z + side * d / 2,
        s.box { w + 0.05, 0.07, 0.05, args.edge, drop = "bottom" })
      self:add(block.x + side * w / 2, block.top + 0.02, block.z,
        s.box { 0.05, 0.07, d - 0.05, args.edge, drop = "bottom" })
    end
  end
  return block.top + thickness
end

-- A cone or dome on a tower: color, and `profile`, the ends of its rows as { radius, y }. Returns its height.
function House:cap(tower, args)
  local quarters = 4
  for row = 1, #args.profile - 1 do
    local low, high, color = args.profile[row], args.profile[row + 1], rowColor(args.color, row)
    local ring = { { low[1] + 0.015, 0 }, { high[1], high[2] - low[2] } }
    for quarter = 1, quarters do
      self:piece({ tower.x, tower.top + low[2], tower.z, 90 * quarter }, HOME,
        { s.lathe { ring, (fired(color)), segments = 3, arc = 90 } })
    end
    self:finish({ tower.x, tower.top + low[2], tower.z },
      s.lathe { ring, color, segments = 12, foot = 0.14, flat = true })
  end
  return tower.top + args.profile[#args.profile][2]
end

-- Models --------------------------------------------------------------------------------------------------------------

-- Returns { pieces, finished, nodes }. The same seed gives the same bricks in both models.
function masonry.build(design, seed)
  math.randomseed(seed)
  local house = setmetatable({ pieces = {}, finished = {}, nodes = {} }, House)
  design(house)
  return house
end

return masonry

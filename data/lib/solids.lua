-- The modelling kit. A solid is its measures, an optional colour, and fields; docs/content.md lists the fields.
--
--   { "Crate", Mesh = { s.block { 0.3, 0.2, 0.3, c.wood }, s.sphere { 0.05, c.red, pos = { 0, 0.2, 0 } } } }

local s = {}

-- A copy of table `base` with the fields of `changes`.
function s.with(base, changes)
  local copy = {}
  for key, value in pairs(base) do copy[key] = value end
  for key, value in pairs(changes or {}) do copy[key] = value end
  return copy
end

-- Makes the constructor of a shape whose leading values have these names; "size" takes three.
local function shape(name, ...)
  local measures = { ... }
  return function(args)
    local solid, next = { shape = name }, 1
    for _, measure in ipairs(measures) do
      if measure == "size" then
        solid.size, next = { args[next], args[next + 1], args[next + 2] }, next + 3
      else
        solid[measure], next = args[next], next + 1
      end
    end
    solid.color = args[next]
    for key, value in pairs(args) do
      if type(key) == "string" then solid[key] = value end
    end
    return solid
  end
end

-- These stand on their origin. With `axis = "x"` or `"z"` they lie along it, centred.
s.box = shape("box", "size")                         -- 12 triangles; 44 with a bevel
s.cylinder = shape("cylinder", "radius", "height")   -- 4 a segment; 8 with a bevel
s.heap = shape("heap", "radius", "height")           -- 7 a segment
s.lathe = shape("lathe", "points")                   -- a profile of { radius, y }, going up the outside
s.extrude = shape("extrude", "points", "height")     -- an outline of { x, z }; { z, y } along x; { x, y } along z
s.wedge = shape("wedge", "size")                     -- highest at -z
-- These are centred on it.
s.sphere = shape("sphere", "radius")
s.torus = shape("torus", "radius", "thickness")
-- These go where their points are: { x, z } on the ground, or { x, y, z } for the last two.
s.polygon = shape("polygon", "points")
s.ribbon = shape("ribbon", "points", "width")        -- also takes height, offset (to the right) and closed
s.pipe = shape("pipe", "points", "radius")

-- A box with rounded edges.
function s.block(args)
  return s.box(s.with({ bevel = math.min(0.2 * math.min(args[1], args[2], args[3]), 0.035) }, args))
end

function s.cone(args) return s.cylinder(s.with({ topRadius = 0 }, args)) end

-- { width, depth, colour }: a level rectangle of two triangles.
function s.patch(args)
  local x, z = args[1] / 2, args[2] / 2
  return s.polygon(s.with(args, { { { -x, -z }, { x, -z }, { x, z }, { -x, z } }, args[3] or args.color or "#FFFFFF" }))
end

-- { width, height, colour }: an upright rectangle of two triangles, centred, facing -z unless `yaw` turns it (90 is
-- -x).
function s.pane(args)
  local pane = s.patch(s.with(args, { rot = { -90, args.yaw or 0, 0 } }))
  pane.yaw = nil
  return pane
end

-- { radius, colour }: a level disc.
function s.disc(args)
  return s.polygon(s.with(args, { s.circle(args[1], args.segments or 12) }))
end

-- { width, height, depth, colour }: a roof or prism whose ridge runs along z, or along x with `axis = "x"`.
function s.gable(args)
  local across, along = args[1], args[3]
  if args.axis == "x" then across, along = along, across end
  local outline = { { -across / 2, 0 }, { across / 2, 0 }, { 0, args[2] } }
  return s.extrude(s.with({ axis = "z" }, s.with(args, { outline, along, args[4] or args.color or "#FFFFFF" })))
end

-- { from, to, thickness, colour }: a square bar between two points; `width` makes it wider than thick.
function s.beam(args)
  local from, to = args[1], args[2]
  local dx, dy, dz = to[1] - from[1], to[2] - from[2], to[3] - from[3]
  local level = math.sqrt(dx * dx + dz * dz)
  return s.box { args.width or args[3], math.sqrt(level * level + dy * dy), args[3], args[4], bevel = args.bevel,
    taper = args.taper, paint = args.paint, pos = from,
    rot = { math.deg(math.atan(level, dy)), math.deg(math.atan(dx, dz)), 0 } }
end

-- Groups. Any list of solids is one, and hands its pos, rot, scale, color, to, foot, glow and paint to what it holds.

function s.at(x, y, z, ...) return { pos = { x, y, z }, ... } end

-- The solids on the ground at x, z, turned by `yaw`.
function s.turned(x, z, yaw, ...) return { pos = { x, 0, z }, rot = { 0, yaw, 0 }, ... } end

-- The solids, and their mirror image across x = 0 or z = 0.
function s.mirror(...) return { { ... }, { scale = { -1, 1, 1 }, ... } } end
function s.mirrorZ(...) return { { ... }, { scale = { 1, 1, -1 }, ... } } end

-- The list of `make(1)` to `make(count)`, of solids or of nodes.
function s.times(count, make)
  local list = {}
  for index = 1, count do list[index] = make(index) or false end
  return list
end

-- `count` copies, `step` = { x, y, z } apart and centred on the origin.
function s.row(count, step, ...)
  local solids = { ... }
  return s.times(count, function(index)
    local offset = index - (count + 1) / 2
    return s.at(step[1] * offset, step[2] * offset, step[3] * offset, solids)
  end)
end

-- `count` copies, turned evenly about y.
function s.around(count, ...)
  local solids = { ... }
  return s.times(count, function(index) return { rot = { 0, 360 * index / count, 0 }, solids } end)
end

-- Outlines and paths.

function s.circle(radius, count)
  return s.times(count, function(index)
    local angle = 2 * math.pi * index / count
    return { radius * math.cos(angle), radius * math.sin(angle) }
  end)
end

function s.rect(x1, z1, x2, z2) return { { x1, z1 }, { x2, z1 }, { x2, z2 }, { x1, z2 } } end

local function distance(a, b) return math.sqrt((b[1] - a[1]) ^ 2 + (b[2] - a[2]) ^ 2) end
local function between(a, b, share) return { a[1] + (b[1] - a[1]) * share, a[2] + (b[2] - a[2]) * share } end

-- { x, z } points with each corner cut by a curve that begins `radius` before it. An open path keeps its ends.
function s.rounded(points, radius, closed, steps)
  steps = steps or 4
  local path = {}
  for index, corner in ipairs(points) do
    if closed or (index > 1 and index < #points) then
      local before, after = points[index - 1] or points[#points], points[index + 1] or points[1]
      local from = between(corner, before, math.min(radius / distance(corner, before), 0.49))
      local to = between(corner, after, math.min(radius / distance(corner, after), 0.49))
      for step = 0, steps do
        local share = step / steps
        path[#path + 1] = between(between(from, corner, share), between(corner, to, share), share)
      end
    else
      path[#path + 1] = corner
    end
  end
  return path
end

-- Copies of the solids every `spacing` along a path of { x, z } points, each facing the way it goes.
function s.along(path, spacing, ...)
  local copies, ahead = {}, spacing / 2
  for index = 2, #path do
    local from, to = path[index - 1], path[index]
    local length, yaw = distance(from, to), math.deg(math.atan(to[1] - from[1], to[2] - from[2]))
    while ahead <= length do
      local point = between(from, to, ahead / length)
      copies[#copies + 1] = { pos = { point[1], 0, point[2] }, rot = { 0, yaw, 0 }, ... }
      ahead = ahead + spacing
    end
    ahead = ahead - length
  end
  return copies
end

-- A random number in a range, the same at every load.
function s.random(least, most) return least + (most - least) * math.random() end

return s

-- A world while it is being laid out: the solids and nodes so far, and which ground is still free.

local s = require("solids")
local c = require("palette")
local plan = require("plan")

local Site = { GROUND = -0.03, WATER = -0.12 }
Site.__index = Site

-- All that the camera can see, with a margin.
Site.bounds = { x = { -15.5, 23 }, z = { -27, 14 } }

local CELL = 0.25
local UPPER_TERRACE = 0.34
-- Seen from the camera, a point one unit high covers the ground this far behind it.
local BEHIND = { 0.574, 0.819 }
local PLOTS = { "sandPit", "truckLoop", "office", "machinePlot", "forkliftYard", "autoArea", "railway", "town",
  "miningPlot" }

local function cell(x, z) return (x // CELL) * 1000 + z // CELL end

local function fill(cells, x1, z1, x2, z2)
  for x = x1 // CELL, x2 // CELL do
    for z = z1 // CELL, z2 // CELL do cells[x * 1000 + z] = true end
  end
end

function Site.new()
  local site = setmetatable({ flat = {}, solids = {}, nodes = {}, taken = {}, plots = {}, low = {} }, Site)
  for _, name in ipairs(PLOTS) do
    local x, z = plan[name].x, plan[name].z
    fill(site.plots, x[1], z[1], x[2] - 0.01, z[2] - 0.01)
  end
  for _, spot in ipairs(plan.rewardPoints) do
    fill(site.plots, spot[1] - 0.3, spot[2] - 0.3, spot[1] + 0.3, spot[2] + 0.3)
  end
  return site
end

-- Keeping ground clear.

function Site:takeRect(x1, z1, x2, z2) fill(self.taken, x1, z1, x2, z2) end

-- Nothing with a height fits within { x1, z1, x2, z2 }.
function Site:keepLow(rect) fill(self.low, table.unpack(rect)) end

function Site:take(x, z, radius)
  for dx = -radius, radius, CELL / 2 do
    local half = math.sqrt(math.max(radius * radius - dx * dx, 0))
    fill(self.taken, x + dx, z - half, x + dx, z + half)
  end
end

function Site:takePath(path, width)
  for _, step in ipairs(s.along(path, CELL)) do
    local x, z = step.pos[1], step.pos[3]
    fill(self.taken, x - width / 2, z - width / 2, x + width / 2, z + width / 2)
  end
end

-- All that an outline about x, z encloses.
function Site:takeWithin(outline, x, z)
  for _, point in ipairs(outline) do self:takePath({ { x, z }, point }, 0.5) end
end

-- Whether something of that size could stand there without touching anything or hiding a plot.
function Site:fits(x, z, radius, height)
  for dx = -radius, radius, radius do
    for dz = -radius, radius, radius do
      local key = cell(x + dx, z + dz)
      if self.taken[key] or self.plots[key] or (height > 0 and self.low[key]) then return false end
    end
  end
  return not self.plots[cell(x + height * BEHIND[1], z + height * BEHIND[2])]
end

-- Adding things. Solids stand on the ground; nodes are placed in the world.

function Site:add(...) self.solids[#self.solids + 1] = { ... } end

function Site:node(node) self.nodes[#self.nodes + 1] = node end

-- Level solids that cast no shadow. A higher `layer`, from 1 to 9, lies on top.
function Site:paint(layer, ...) self.flat[#self.flat + 1] = s.at(0, layer * 0.0025, 0, ...) end

-- { solids, x, z }, with yaw, scale, y, and the `radius` that it keeps clear.
function Site:put(args)
  local x, z = args[2], args[3]
  self:add { pos = { x, args.y or 0, z }, rot = { 0, args.yaw or 0, 0 }, scale = args.scale, args[1] }
  if args.radius then self:take(x, z, args.radius) end
end

-- From -1 to 1, changing slowly over the ground; each `seed` gives other hills.
function Site.noise(x, z, seed)
  local alongX = math.sin(x * 0.55 + seed * 1.7 + 1.3 * math.sin(z * 0.4 + seed))
  local alongZ = math.sin(z * 0.62 - seed * 2.3 + math.sin(x * 0.47))
  return (alongX + alongZ) / 2
end

function Site.pick(list) return list[math.random(#list)] end

-- Calls `visit(x, z)` about every `spacing` all over the world.
function Site.everywhere(spacing, visit)
  for x = Site.bounds.x[1], Site.bounds.x[2], spacing do
    for z = Site.bounds.z[1], Site.bounds.z[2], spacing do
      visit(x + s.random(-0.4, 0.4) * spacing, z + s.random(-0.4, 0.4) * spacing)
    end
  end
end

-- Strews free ground with the listed solids: spacing, radius, height, and `chance`, a number or a function of x and z.
-- Each is turned at random, unless a yaw is given.
function Site:scatter(args)
  Site.everywhere(args.spacing, function(x, z)
    local chance = type(args.chance) == "function" and args.chance(x, z) or args.chance
    if math.random() < chance and self:fits(x, z, args.radius, args.height or 0) then
      self:put { Site.pick(args), x, z, yaw = args.yaw or s.random(0, 360), scale = s.random(0.8, 1.2),
        radius = args.radius * 0.6 }
    end
  end)
end

-- An uneven, rounded outline.
function Site.blob(x, z, radiusX, radiusZ, count, roughness)
  local phase = s.random(0, 6)
  return s.times(count, function(index)
    local angle = 2 * math.pi * index / count
    local swell = 1 + 0.12 * math.sin(2 * angle + phase) + 0.1 * math.sin(3 * angle - 2 * phase) +
      s.random(-1, 1) * (roughness or 0)
    return { x + radiusX * swell * math.cos(angle), z + radiusZ * swell * math.sin(angle) }
  end)
end

-- That outline, `factor` times as large about x, z.
function Site.grown(outline, x, z, factor)
  return s.times(#outline, function(index)
    return { x + (outline[index][1] - x) * factor, z + (outline[index][2] - z) * factor }
  end)
end

function Site.reversed(path) return s.times(#path, function(index) return path[#path + 1 - index] end) end

-- A terrace `step` high, with a second on top where there is room. Its look is the colours rock and grass, and lists
-- of trees and shrubs.
function Site:hill(spot, look, step)
  local x, z, radiusX, radiusZ = table.unpack(spot)
  local outline = Site.blob(x, z, radiusX, radiusZ, 14, 0.04)
  local isSmall = radiusX < 1
  for level, factor in ipairs(isSmall and { 1 } or { 1, 0.55 }) do
    local ring, top = Site.grown(outline, x, z, factor), step + (level - 1) * UPPER_TERRACE
    self:add(s.extrude { ring, top - 0.08, look.rock, foot = 0.25, flat = true, drop = { "top", "bottom" } },
      s.extrude { Site.grown(ring, x, z, 1.04), 0.1, c.mix(look.grass, "#E6FF8C", level * 0.14), bevel = 0.04,
        drop = "bottom", pos = { 0, top - 0.1, 0 } })
  end
  self:takeWithin(outline, x, z)
  for index, point in ipairs(Site.grown(outline, x, z, 0.8)) do
    local plants = index % 3 == 0 and not isSmall and look.trees or look.shrubs
    self:put { Site.pick(plants), point[1], point[2], y = step, yaw = index * 70, scale = math.min(radiusX, 0.75) }
  end
  for side = -1, 1, 2 do
    self:put { Site.pick(look.trees), x + side * radiusX * 0.18, z + side * 0.15,
      y = step + (isSmall and 0 or UPPER_TERRACE), scale = isSmall and 0.55 or 0.85 }
  end
end

-- Patches of the listed colours on the ground wherever `isLand(x, z)`, so that it is nowhere plain.
function Site:mottle(colors, isLand)
  Site.everywhere(2.3, function(x, z)
    local radius, layer = s.random(0.5, 1.15), math.random(#colors)
    if isLand(x, z - 1.4) and isLand(x, z + 1.4) then
      self:paint(layer, s.polygon { Site.blob(x, z, radius * 1.25, radius, 18), colors[layer] })
    end
  end)
end

return Site

-- Conveyor belts.

local s = require("solids")
local c = require("palette")
local anim = require("anim")

local belts = {}

-- The length of one tile of Material/Belt.
local TILE = 0.2

-- A node with the running surface along `points`, which moves `pace` units in a second of its animator.
function belts.surface(name, points, width, pace)
  return { name, Mesh = { s.ribbon { points, width, c.white }, material = "Material/Belt" },
    Animator = { clip = anim.scroll(TILE / pace) } }
end

-- The rails and legs of a belt whose surface runs between two points of { x, y, z }.
function belts.frame(from, to, width, color)
  local function legs(share)
    local at = s.times(3, function(axis) return from[axis] + (to[axis] - from[axis]) * share end)
    return s.turned(at[1], at[3], math.deg(math.atan(to[1] - from[1], to[3] - from[3])), s.mirror(
      s.box { 0.04, at[2] - 0.06, 0.05, c.steel, drop = { "top", "bottom" }, pos = { width / 2, 0, 0 } }))
  end
  local function rail(side)
    return s.ribbon { { from, to }, 0.035, color, height = 0.085, offset = side * (width / 2 + 0.017),
      pos = { 0, -0.065, 0 } }
  end
  return { rail(-1), rail(1), legs(0.17), legs(0.83) }
end

return belts

-- The colours of the scene, and ways to derive others from them.

local c = {
  grass = "#8FD45A", leaves = "#3FAE5A", sand = "#F4D58D", concrete = "#D9DEE6", road = "#6B7488", water = "#4CC3F0",
  brick = "#E2603F", yellow = "#FFC21A", blue = "#2F8CF0", steel = "#3D4659", cream = "#FFF6E5",

  white = "#FFFFFF", red = "#F0483E", orange = "#FF8A24", green = "#4FC94A", teal = "#1FC4BC", purple = "#9B6BF2",
  pink = "#FF8FB5", gold = "#FFD23A", wood = "#C98F55", soil = "#A9744A", stone = "#A9B2C2", chrome = "#C4CEDD",
  tyre = "#2C3242", glass = "#9FE3FF", lamp = "#FFF3B0", skin = "#FFCFA3",
}

local function channel(color, index) return tonumber(color:sub(2 * index, 2 * index + 1), 16) end

-- `share` of the way from colour `a` to colour `b`.
function c.mix(a, b, share)
  local mixed = "#"
  for index = 1, 3 do
    local from = channel(a, index)
    mixed = mixed .. ("%02X"):format(math.floor(from + (channel(b, index) - from) * share + 0.5))
  end
  return mixed
end

function c.light(color, share) return c.mix(color, c.white, share or 0.25) end
-- Towards a cool shade, so that dark colours stay clean.
function c.dark(color, share) return c.mix(color, "#2A2A55", share or 0.2) end
function c.alpha(color, alpha) return color:sub(1, 7) .. ("%02X"):format(math.floor(alpha * 255 + 0.5)) end

return setmetatable(c, { __index = function(_, name) error("no colour is called '" .. tostring(name) .. "'", 2) end })

-- Gems and crystals, as solids.

local s = require("solids")
local c = require("palette")

local gems = { colors = { "#B565FF", "#37D9F0", "#FF5FA8", "#4CE68A" } }

function gems.color(index) return gems.colors[(index - 1) % #gems.colors + 1] end

-- { radius, colour }: a cut stone standing on its point.
function gems.cut(args)
  return s.lathe { { { 0, 0 }, { 1, 0.9 }, { 0.6, 1.35 }, { 0, 1.35 } }, args[2], to = c.light(args[2], 0.55),
    segments = 5,
    flat = true, glow = 0.35, scale = args[1], pos = args.pos, rot = args.rot }
end

-- { height, colour }: three crystals from one root.
function gems.cluster(args)
  local function crystal(size, rot)
    return s.lathe { { { 0.14, 0 }, { 0.2, 0.72 }, { 0, 1 } }, args[2], to = c.light(args[2], 0.6), segments = 5,
      flat = true,
      glow = 0.35, scale = size, rot = rot }
  end
  return { pos = args.pos, rot = { 0, args.yaw or 0, 0 }, scale = args[1],
    crystal(1, { 6, 0, 4 }), crystal(0.68, { 36, 100, 0 }), crystal(0.55, { 40, 250, 0 }) }
end

-- Hidden nodes, one gem each, that fill a grid of { across, deep, high } from the bottom.
function gems.stack(counts, radius)
  local across, deep = counts[1], counts[2]
  return s.times(across * deep * counts[3], function(index)
    local column, row, level = (index - 1) % across, (index - 1) // across % deep, (index - 1) // (across * deep)
    local pitch = radius * (1.75 - 0.3 * level)
    return { "Gem" .. index, active = false,
      pos = { (column - (across - 1) / 2) * pitch, level * radius, (row - (deep - 1) / 2) * pitch },
      rot = { s.random(-25, 25), s.random(0, 360), 0 },
      Mesh = { gems.cut { radius, gems.color(index + row + level) } } }
  end)
end

return gems

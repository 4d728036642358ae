-- The measures that the parts of the machine area share. Production runs from the hopper towards -z.

local plan = require("plan")

local layout = {
  hopper = { x = plan.stations[1][1], z = -3.3, rim = 1.12, radius = 0.42 },
  mast = { x = 1.25, z = -3.03 },
  -- The top of every belt.
  beltY = 0.2,
  -- Along a production line.
  dieZ = -4,
  pressZ = -4.36,
  kilnZ = -5.45,
  kilnDepth = 0.56,
  beltEndZ = -6.76,
  -- The parking bays: the first, and the step to the next.
  bay = { x = 4.5, z = -8.4, step = 0.46 },
}

layout.lines = #plan.stations

function layout.lineX(line) return plan.stations[line][1] end

-- The game moves the first entrance aside in the smallest machine, from `firstEntranceZ` by `aloneShift`.
layout.firstEntranceZ = 0.03
local ALONE_SHIFT = -0.18

function layout.entranceX(line, level) return layout.lineX(line) + (level == 1 and ALONE_SHIFT or 0) end

-- The least and greatest x of the lines that a level has.
function layout.span(level)
  local least, most = math.huge, -math.huge
  for line = 1, level do
    least, most = math.min(least, layout.lineX(line)), math.max(most, layout.lineX(line))
  end
  return least, most
end

return layout

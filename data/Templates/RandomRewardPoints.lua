-- Where the diamond may turn up. Every world keeps these spots clear.

local s = require("solids")
local spots = require("plan").rewardPoints

return { "RandomRewardPoints", s.times(#spots, function(index)
  return { "Point" .. index, pos = { spots[index][1], 0, spots[index][2] } }
end) }

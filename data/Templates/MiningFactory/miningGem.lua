local gems = require("common.gems")

return { "miningGem", Mesh = { gems.cut { 0.085, gems.color(2), pos = { 0, -0.03, 0 } } } }

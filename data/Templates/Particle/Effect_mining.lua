local fx, gems = require("effects"), require("common.gems")

return { "Effect_mining", Particles = fx.stars { color = gems.colors, burst = 6, size = { 0.07, 0.13 },
  speed = { 0.6, 1.1 } } }

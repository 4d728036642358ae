-- Where a flying brick lands.
local fx = require("effects")

return { "Hit 13", Particles = fx.puff { burst = 4, size = { 0.07, 0.11 }, speed = { 0.4, 0.7 } },
  { "Sparks", Particles = fx.stars { burst = 2, life = 0.35, size = { 0.08, 0.13 }, speed = { 0.6, 1 } } },
}

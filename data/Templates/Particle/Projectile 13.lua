-- The trail of a brick that flies to a house.
return { "Projectile 13",
  Particles = require("effects").trail { color = "#FFF3B0", perUnit = 14, life = 0.22, size = 0.1 } }

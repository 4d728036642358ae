local c = require("palette")
local fx = require("effects")

local function firework(x, y, delay, color)
  return { "Firework", pos = { x, y, 0 }, Particles = fx.stars { auto = false, delay = delay, burst = 22, spread = 180,
    color = { color, c.light(color, 0.6) }, speed = { 1.7, 2.1 }, size = { 0.14, 0.22 } } }
end

return { "Effect_bldfinish", pos = { 0, 0.08, 0 },
  Particles = fx.ring { auto = false, size = 1, grow = 3.6, life = 0.7 },
  { "Dust", Particles = fx.puff { auto = false, burst = 26, size = { 0.2, 0.3 }, speed = { 1.6, 2.6 },
    area = { 0.5, 0, 0.35 } } },
  { "Confetti", pos = { 0, 0.7, 0 },
    Particles = fx.confetti { auto = false, burst = 110, size = { 0.07, 0.12 }, spread = 55 } },
  firework(0, 1.7, 0.1, c.gold),
  firework(-0.8, 1.5, 0.4, c.pink),
  firework(0.8, 1.3, 0.65, c.teal),
}

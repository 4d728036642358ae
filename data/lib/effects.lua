-- Values for `Particles` components; src/platform/render/ParticleStyle.h explains them. Each preset takes changes:
--
--   { "Effect_Cash", Particles = fx.coins { auto = false, burst = 6 } }

local s = require("solids")
local c = require("palette")

local fx = {}

local function preset(values)
  return function(changes) return s.with(values, changes) end
end

-- Streams.
fx.smoke = preset { color = "#FFFFFFC0", rate = 4, life = { 1.4, 2 }, size = { 0.1, 0.15 }, grow = 2.6,
  speed = { 0.3, 0.45 }, direction = { 0.3, 1, 0 }, spread = 10, spin = 30, upright = true }
fx.dust = preset { color = c.alpha(c.light(c.sand), 0.7), rate = 8, life = { 0.5, 0.8 }, size = { 0.08, 0.13 },
  grow = 2,
  speed = { 0.15, 0.35 }, spread = 70, area = { 0.06, 0, 0.06 }, drag = 2, upright = true }
fx.pour = preset { color = { c.sand, c.light(c.sand), c.mix(c.sand, c.soil, 0.3) }, rate = 50, life = { 0.25, 0.35 },
  size = { 0.04, 0.07 }, speed = { 0.2, 0.4 }, direction = { 0, -1, 0 }, spread = 15, area = { 0.03, 0, 0.03 },
  gravity = 4, upright = true }
fx.sparkle = preset { shape = "star", color = { c.white, c.lamp }, glow = 0.5, rate = 5, life = { 0.5, 0.9 },
  size = { 0.08, 0.16 }, speed = { 0.05, 0.2 }, area = 0.2, spin = 90, upright = true }

-- Left behind by what moves.
fx.trail = preset { shape = "glow", color = "#BFF1FF", glow = 0.5, perUnit = 30, life = 0.35, size = 0.09, grow = 0.3 }
fx.wake = preset { color = "#FFFFFFC0", flat = true, perUnit = 12, life = { 0.8, 1.2 }, size = { 0.1, 0.15 },
  grow = 2.5,
  area = { 0.05, 0, 0 } }

-- Bursts.
fx.puff = preset { color = "#FFFFFFD0", burst = 10, life = { 0.4, 0.6 }, size = { 0.1, 0.16 }, grow = 1.8,
  speed = { 0.7, 1.1 }, spread = { 65, 90 }, drag = 4, upright = true }
fx.stars = preset { shape = "star", color = { c.gold, c.white, c.lamp }, glow = 0.3, burst = 14, life = { 0.6, 1 },
  size = { 0.1, 0.2 }, speed = { 1.2, 2.2 }, spread = 65, drag = 3, gravity = 0.8, spin = 200, upright = true }
fx.ring = preset { shape = "ring", color = c.white, flat = true, burst = 1, life = 0.6, size = 0.3, grow = 5 }
fx.coins = preset { mesh = { s.cylinder { 0.5, 0.18, c.gold, segments = 8, center = true, glow = 0.5 } }, burst = 8,
  life = { 0.6, 0.8 }, size = { 0.08, 0.1 }, speed = { 1.6, 2.3 }, spread = 25, gravity = 5.5, spin = 600,
  upright = true }
fx.confetti = preset { shape = "chip", color = { c.red, c.gold, c.blue, c.green, c.pink, c.white }, burst = 60,
  life = { 1.2, 1.9 }, size = { 0.05, 0.09 }, speed = { 2.5, 4.5 }, spread = 40, drag = 2.5, gravity = 2.2, spin = 500,
  upright = true }

return fx

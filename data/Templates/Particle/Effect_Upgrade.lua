-- Plays over an area that has just been upgraded.

local s = require("solids")
local c = require("palette")
local fx = require("effects")

local chevron = { { -0.5, -0.3 }, { 0, 0.05 }, { 0.5, -0.3 }, { 0.5, 0.05 }, { 0, 0.4 }, { -0.5, 0.05 } }

return { "Effect_Upgrade", Particles = fx.stars { burst = 22, size = { 0.16, 0.3 }, speed = { 2, 3.6 } },
  { "Ring", pos = { 0, -0.3, 0 }, Particles = fx.ring { size = 0.6, color = c.lamp } },
  { "Flash", Particles = { shape = "glow", color = c.alpha(c.lamp, 0.45), glow = 0.4, burst = 1, life = 0.25,
    size = 0.7,
    grow = 2 } },
  { "Chevrons", Particles = { mesh = { s.extrude { chevron, 0.2, "#5BE84A", axis = "z", glow = 0.8 } }, rate = 24,
    duration = 0.35, life = { 0.5, 0.7 }, size = { 0.16, 0.26 }, speed = { 1.4, 2.2 }, area = { 0.55, 0.1, 0.55 } } },
}

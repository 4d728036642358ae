-- The gem truck. Its origin is under the middle of its bed, which is where a loader tips.
local s, c, v, gems = require("solids"), require("palette"), require("common.vehicles"), require("common.gems")

local function axle(name, z)
  return { name, pos = { 0, 0.085, z }, RotateProxy = { speed = { 400, 0, 0 }, enabled = false },
    Mesh = { v.axle { 0.085, 0.07, 0.33, bar = true } } }
end

return { "Truck_Mining",
  { "Model",
    Mesh = {
      s.box { 0.24, 0.07, 0.72, c.steel, pos = { 0, 0.07, 0.1 } },
      s.block { 0.34, 0.14, 0.24, c.purple, pos = { 0, 0.12, 0.36 } },
      v.cab { 0.3, 0.15, 0.19, c.purple, roof = c.white, pos = { 0, 0.26, 0.35 } },
      v.beacon { 0.025, pos = { 0, 0.41, 0.35 } },
      v.lights { 0.055, 0.23, pos = { 0, 0.19, 0.48 } },
      s.pane { 0.13, 0.07, c.steel, yaw = 180, pos = { 0, 0.19, 0.482 } },
      s.block { 0.36, 0.045, 0.05, c.chrome, pos = { 0, 0.08, 0.48 } },
      s.box { 0.36, 0.04, 0.46, c.dark(c.gold, 0.4), pos = { 0, 0.17, 0 } },
      s.ribbon { s.rect(-0.17, -0.22, 0.17, 0.22), 0.035, c.gold, height = 0.12, closed = true, pos = { 0, 0.18, 0 } },
    },
    axle("Wheel_12A_F.L", 0.33), axle("Wheel_12A_R.R", -0.1),
    { "car03_Sand", pos = { 0, 0.23, 0 }, { "gembox", gems.stack({ 2, 3, 2 }, 0.075) } },
  },
}

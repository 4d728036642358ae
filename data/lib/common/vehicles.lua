-- Parts that vehicles share, as solids. A vehicle faces +z and stands on y = 0; each part takes `pos`.

local s = require("solids")
local c = require("palette")

local v = {}

-- { radius, width }: centred, on an axle along x. The bar on its hub shows it turning.
function v.wheel(args)
  local radius, width = args[1], args[2]
  return { pos = args.pos,
    s.cylinder { radius, width, c.tyre, axis = "x", segments = 10 },
    s.cylinder { radius * 0.56, width * 1.12, args.hub or c.chrome, axis = "x", segments = 6, paint = args.paint },
    args.bar and s.box { width * 1.2, radius * 0.24, radius * 0.8, c.steel, center = true } or false,
  }
end

-- { radius, width, track }: two wheels `track` apart, centred on their axle.
function v.axle(args)
  return { pos = args.pos, s.mirror(v.wheel(s.with(args, { pos = { args[3] / 2, 0, 0 } }))) }
end

-- { length, height, width, track }: a pair of crawler tracks with their rollers.
function v.tracks(args)
  local length, height, width = args[1], args[2], args[3]
  local outline = s.rounded(s.rect(-length / 2, 0, length / 2, height), height / 2, true, 2)
  local roller = s.cylinder { height * 0.3, width * 1.12, args.hub or c.chrome, axis = "x", segments = 6 }
  return { pos = args.pos,
    s.mirror(s.at(args[4] / 2, 0, 0,
      s.extrude { outline, width, c.tyre, axis = "x" },
      s.at(0, height / 2, 0, s.row(3, { 0, 0, (length - height) / 2 }, roller)))),
  }
end

-- { width, height, depth, colour }: glass all round between corner posts, under a roof.
function v.cab(args)
  local width, height, depth, color = args[1], args[2], args[3], args[4]
  local post, roof = width * 0.11, height * 0.2
  local x, z = (width - post) / 2, (depth - post) / 2
  return { pos = args.pos,
    s.box { width - post / 2, height - roof, depth - post / 2, c.mix(c.glass, c.blue, 0.5), to = c.light(c.glass, 0.4),
      glow = 0.35, drop = { "top", "bottom" } },
    s.mirror(s.mirrorZ(
      s.box { post, height - roof, post, color, paint = args.paint, pos = { x, 0, z }, drop = { "top", "bottom" } })),
    s.block { width * 1.1, roof, depth * 1.1, args.roof or color, paint = args.paint and not args.roof,
      pos = { 0, height - roof, 0 }, drop = "bottom" },
  }
end

-- { size, apart, colour }: a pair of lit lamps.
function v.lights(args)
  local size = args[1]
  return { pos = args.pos,
    s.mirror(s.box { size, size * 0.75, size * 0.4, args[3] or c.lamp, glow = 1, center = true,
      pos = { args[2] / 2, 0, 0 } }),
  }
end

-- { radius }: an amber roof light.
function v.beacon(args)
  return s.cylinder { args[1], args[1] * 1.5, c.orange, topRadius = args[1] * 0.7, segments = 6, glow = 0.8,
    drop = "bottom", pos = args.pos }
end

-- { height }: a seated worker from the waist up. The hard hat takes a material's paint.
function v.driver(args)
  return { pos = args.pos, scale = args[1],
    s.cylinder { 0.27, 0.48, args.vest or c.orange, topRadius = 0.2, segments = 6, drop = "bottom" },
    s.sphere { 0.22, c.skin, segments = 6, pos = { 0, 0.64, 0 } },
    s.lathe { { { 0.3, 0 }, { 0.23, 0.05 }, { 0.18, 0.2 }, { 0, 0.28 } }, args.hat or c.white, paint = true,
      segments = 7,
      pos = { 0, 0.72, 0.01 } },
    s.mirror(s.beam { { 0.24, 0.38, 0 }, { 0.14, 0.26, 0.38 }, 0.12, args.vest or c.orange }),
  }
end

return v

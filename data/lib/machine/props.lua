-- What stands about on the machine's slab and in the yard. Each takes `pos` and `rot`.

local s = require("solids")
local c = require("palette")
local v = require("common.vehicles")
local bricks = require("common.bricks")
local parts = require("machine.parts")

local props = {}

local function prop(make)
  return function(spec) return { pos = spec.pos, rot = spec.rot, make(table.unpack(spec)) } end
end

props.cone = prop(function()
  return parts.box { 0.1, 0.015, 0.1, c.orange },
    s.cylinder { 0.038, 0.13, c.orange, topRadius = 0.01, segments = 6, drop = "bottom" },
    s.cylinder { 0.029, 0.03, c.white, topRadius = 0.022, segments = 6, drop = { "top", "bottom" },
      pos = { 0, 0.055, 0 } }
end)

props.barrels = prop(function(color)
  return s.around(3, s.at(0.1, 0, 0,
    parts.drum { 0.078, 0.2, color, segments = 7, foot = 0.15 },
    s.cylinder { 0.082, 0.04, c.white, segments = 7, drop = { "top", "bottom" }, pos = { 0, 0.085, 0 } }))
end)

props.crate = prop(function(size)
  return parts.box { size, size, size, c.wood, foot = 0.15 },
    parts.box { size * 1.04, size * 1.02, size * 0.16, c.dark(c.wood) },
    parts.box { size * 0.16, size * 1.03, size * 1.04, c.dark(c.wood) }
end)

props.sacks = prop(function(color)
  local sack = parts.block { 0.17, 0.07, 0.28, color, bevel = 0.028 }
  return parts.pallet { 0.42, 0.34 },
    s.at(0, parts.palletTop, 0, s.row(2, { 0.18, 0, 0 }, sack), s.at(0, 0.065, 0, sack))
end)

props.bricks = prop(function(kind)
  return parts.pallet { 0.4, 0.27 }, s.at(0, parts.palletTop, 0, bricks.stack(kind, 2, 2, 2))
end)

props.tubes = prop(function(color)
  local function tube(x, y)
    return s.at(x, y, 0, s.cylinder { 0.07, 0.6, color, axis = "z", segments = 8 },
      s.disc { 0.05, c.steel, segments = 8, rot = { -90, 0, 0 }, pos = { 0, 0, -0.302 } })
  end
  return tube(-0.075, 0.07), tube(0.075, 0.07), tube(0, 0.19)
end)

props.lamp = prop(function()
  return parts.box { 0.07, 0.08, 0.07, c.steel }, parts.box { 0.03, 0.8, 0.03, c.steel },
    parts.box { 0.09, 0.035, 0.2, c.steel, pos = { 0, 0.8, -0.06 } },
    s.box { 0.07, 0.025, 0.12, c.lamp, glow = 1, pos = { 0, 0.777, -0.09 } }
end)

-- What tells the three worlds apart: one large thing and one small.
local LOCAL_COLOR = {
  valley = {
    large = prop(function()
      return parts.block { 0.44, 0.34, 0.66, c.green, foot = 0.15 },
        s.gable { 0.52, 0.14, 0.74, c.cream, pos = { 0, 0.4, 0 } },
        parts.box { 0.46, 0.07, 0.68, c.cream, pos = { 0, 0.33, 0 } },
        s.pane { 0.15, 0.25, c.wood, pos = { 0, 0.13, -0.332 } },
        s.at(-0.222, 0.2, 0, s.row(2, { 0, 0, 0.28 }, s.pane { 0.17, 0.12, c.glass, yaw = 90, glow = 0.4 }))
    end),
    small = prop(function()
      return parts.box { 0.24, 0.08, 0.24, c.cream },
        s.sphere { 0.14, c.leaves, to = c.grass, segments = 6, rough = 0.015, flat = true, pos = { 0, 0.17, 0 } }
    end),
  },
  harbour = {
    large = prop(function()
      return parts.box { 0.38, 0.36, 0.8, c.teal, foot = 0.15 },
        s.row(6, { 0, 0, 0.13 }, parts.box { 0.4, 0.37, 0.04, c.dark(c.teal, 0.12) }),
        s.mirror(s.pane { 0.015, 0.3, c.white, pos = { 0.05, 0.18, -0.402 } })
    end),
    small = prop(function()
      return s.lathe { { { 0.13, 0 }, { 0.13, 0.08 }, { 0.05, 0.14 } }, c.red, segments = 8 },
        parts.drum { 0.05, 0.14, c.white, topRadius = 0.03, segments = 6, pos = { 0, 0.14, 0 } },
        parts.drum { 0.04, 0.05, c.gold, glow = 0.6, segments = 6, pos = { 0, 0.28, 0 } }
    end),
  },
  desert = {
    large = prop(function()
      return s.mirror(s.mirrorZ(parts.box { 0.03, 0.38, 0.03, c.wood, pos = { 0.21, 0, 0.3 } })),
        s.at(0, 0.4, 0, s.times(5, function(index)
          return s.gable { 0.52, 0.12, 0.14, index % 2 == 0 and c.white or c.red, pos = { 0, 0, (index - 3) * 0.14 } }
        end)),
        props.crate { 0.18, pos = { -0.05, 0, -0.14 } }
    end),
    small = prop(function()
      return parts.drum { 0.08, 0.09, c.brick, topRadius = 0.11, segments = 7 },
        s.cylinder { 0.045, 0.3, c.leaves, segments = 6, bevel = 0.02, pos = { 0, 0.08, 0 } },
        s.pipe { { { -0.1, 0.31, 0 }, { -0.09, 0.2, 0 }, { 0.09, 0.17, 0 }, { 0.1, 0.27, 0 } }, 0.026, c.leaves,
          segments = 5 }
    end),
  },
}

function props.large(theme, spec) return LOCAL_COLOR[theme.props].large(spec) end
function props.small(theme, spec) return LOCAL_COLOR[theme.props].small(spec) end

-- What is kept on the spare ground of production line `index`, about x = 0, until that line is marked out.
local function stock(theme, index)
  if index == 3 then
    return { props.sacks { c.cream, pos = { 0.05, 0, -4.1 } }, props.small(theme, { pos = { 0.2, 0, -4.9 } }),
      props.barrels { theme.body, pos = { 0.1, 0, -5.6 } },
      s.heap { 0.36, 0.3, c.sand, to = c.light(c.sand, 0.4), rough = 0.03, flat = true, pos = { 0.03, 0, -6.55 } } }
  elseif index == 4 then
    return { props.tubes { theme.trim, pos = { 0, 0, -4.2 } }, props.small(theme, { pos = { 0.15, 0, -5 } }),
      props.crate { 0.26, pos = { -0.12, 0, -5.7 } },
      props.crate { 0.18, pos = { 0.18, 0, -5.85 }, rot = { 0, 25, 0 } },
      props.bricks { 1, pos = { 0, 0, -6.6 } } }
  end
  return { props.large(theme, { pos = { 0, 0, -4.4 } }), props.small(theme, { pos = { -0.1, 0, -5.2 } }),
    props.bricks { 1, pos = { 0, 0, -5.8 } }, props.tubes { c.stone, pos = { 0, 0, -6.6 }, rot = { 0, 90, 0 } } }
end

function props.spareGround(theme, index)
  local outline = s.rounded(s.rect(-0.5, -7.12, 0.5, -3.68), 0.16, true, 2)
  return { s.polygon { outline, theme.spare, pos = { 0, 0.008, 0 } },
    s.ribbon { outline, 0.045, c.white, closed = true, height = 0.025 }, stock(theme, index) }
end

-- A worker in a hard hat, as a node that looks about.
function props.worker(theme, pos, yaw)
  return { "Worker", pos = pos, rot = { 0, yaw, 0 },
    Mesh = { s.mirror(parts.box { 0.045, 0.11, 0.055, c.dark(theme.body, 0.4), pos = { 0.03, 0, 0 } }),
      v.driver { 0.25, hat = c.yellow, pos = { 0, 0.1, 0 } } },
    Animator = { clip = { loop = true, ease = "InOutSine",
      { turn = { { 0, 0 }, { 1.5, 0 }, { 2, { 0, 60, 0 } }, { 3.2, { 0, 60, 0 } }, { 3.7, 0 } } } },
      phase = yaw / 360 },
  }
end

return props

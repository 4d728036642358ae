-- Solids that recur around the machine.

local s = require("solids")
local c = require("palette")
local belts = require("common.belts")
local layout = require("machine.layout")

local parts = {}

-- A plain box on something: nobody sees its underside.
function parts.box(args) return s.box(s.with({ drop = "bottom" }, args)) end
function parts.block(args) return s.block(s.with({ drop = "bottom" }, args)) end
function parts.drum(args) return s.cylinder(s.with({ drop = "bottom" }, args)) end

-- { x1, z1, x2, z2, colour }: paint on the ground; a higher `layer` lies on top.
function parts.paint(args)
  return s.polygon { s.rect(table.unpack(args, 1, 4)), args[5], pos = { 0, 0.003 * (args.layer or 1), 0 } }
end

-- { length, height }: an upright band of warning stripes, centred and facing -z.
function parts.hazard(args)
  local count = math.floor(args[1] / 0.07 + 0.5) | 1
  local width = args[1] / count
  return { pos = args.pos, rot = args.rot, s.pane { args[1], args[2], c.yellow },
    s.at(0, 0, -0.002, s.row(count // 2, { 2 * width, 0, 0 }, s.pane { width, args[2], c.tyre })) }
end

-- { radius }: a dial facing -z.
function parts.gauge(args)
  local radius = args[1]
  return { pos = args.pos, rot = { -90, args.yaw or 0, 0 },
    s.disc { radius, c.steel, segments = 8 },
    s.disc { radius * 0.78, c.white, segments = 8, glow = 0.6, pos = { 0, 0.002, 0 } },
    { rot = { 0, 40, 0 }, s.patch { radius * 0.2, radius * 0.7, c.red, pos = { 0, 0.004, radius * 0.25 } } } }
end

-- { height }: rungs up a wall that faces -z.
function parts.ladder(args)
  local height = args[1]
  return { pos = args.pos, rot = args.rot,
    s.mirror(s.pane { 0.016, height, c.steel, pos = { 0.05, height / 2, 0 } }),
    s.at(0, height / 2, 0, s.row(math.floor(height / 0.09), { 0, 0.09, 0 }, s.pane { 0.1, 0.014, c.steel })) }
end

-- The rails and legs of a conveyor along z.
function parts.conveyor(width, fromZ, toZ, color)
  local top = layout.beltY
  return { belts.frame({ 0, top, fromZ }, { 0, top, toZ }, width, color),
    s.cylinder { 0.04, width + 0.1, c.chrome, axis = "x", segments = 6, pos = { 0, top - 0.042, toZ } } }
end

-- The running surface of one, which moves `pace` units in a second of its animator.
function parts.belt(name, width, fromZ, toZ, pace, x)
  local surface = belts.surface(name, { { 0, fromZ }, { 0, toZ } }, width, pace)
  return s.with(surface, { pos = { x or 0, layout.beltY, 0 } })
end

return parts

-- What floats over the scene's areas and vehicles. Each takes a table written like a node: a name in place of the one
-- given here, then fields such as pos, and children.

local s = require("solids")
local c = require("palette")
local anim = require("anim")
local fx = require("effects")
local ui = require("widgets")

local markers = {}

local CAMERA_ROT, OUTLINE = { 45, 35, 0 }, "#2B3350"

local function node(name, args, ...)
  local made = s.with({ name }, args)
  for _, child in ipairs { ... } do made[#made + 1] = child end
  return made
end

-- "Arrow", for an ArrowProxy: a badge over its origin. The cog takes the colour and turns, and the arrow on it stays
-- upright. It stands well towards the camera, so that nothing reaches in front of it.
function markers.arrow(args)
  local TEETH, TOOTH = 10, { 0.205, 0.24, 0.24, 0.205 }
  local cog = s.times(TEETH * #TOOTH, function(index)
    local angle, radius = 2 * math.pi * index / (TEETH * #TOOTH), TOOTH[(index - 1) % #TOOTH + 1]
    return { radius * math.cos(angle), radius * math.sin(angle) }
  end)
  return node("Arrow", s.with({ rot = CAMERA_ROT }, args), { "Arrow", pos = { 0, 0.2, -2 },
    Mesh = { material = "Material/Arrow", shadow = false, { rot = { -90, 0, 0 }, glow = 1,
      s.polygon { cog, OUTLINE, scale = 1.1 },
      s.polygon { cog, c.white, pos = { 0, 0.01, 0 } },
      s.disc { 0.175, c.white, segments = 24, paint = true, pos = { 0, 0.02, 0 } },
    } },
    Animator = { clip = anim.bob(0.12, 0.9) },
    RotateProxy = { speed = { 0, 0, -70 } },
    ui.world { w = 54, h = 54, scale = 0.005, ui.icon { sprite = "upgrade_arrow", size = 54 } },
  })
end

-- "Unlock", for an UpgradeUnlockUI: a bubble that points at its origin, with what it buys, the icon `sprite`,
-- over its price. All of the bubble takes the tap.
function markers.unlock(args)
  local own = s.with({}, args)
  own.sprite = nil
  local face = { left = 8, right = 8, bottom = 14, h = 62 }
  return node("Unlock", own, ui.world { w = 160, h = 340, scale = 0.0056,
    ui.bubble { "Image", w = 156, h = 160, y = 16, pivot = { 0.5, 0 }, Animator = { clip = anim.pulse(1.06, 0.9) },
      ui.icon { sprite = args and args.sprite or "UI/Icon_up", size = 80, x = -14, top = 5 },
      ui.number { "Plus", text = "+", font = 54, color = ui.green, outline = true, wrap = false,
        x = 46, top = 6, w = 44 },
      ui.node { "Btn", Button = { reach = 8 }, ui.plate(face), ui.tooDear(face) },
      ui.icon { "Coin", sprite = "UI/Icon_gold", left = 16, bottom = 33, size = 34 },
      ui.number { "Text_money", text = "0", font = 30, outline = true, wrap = false,
        left = 50, right = 14, bottom = 29 },
      ui.node { "Btn_Free", active = false, Button = { reach = 8 },
        ui.plate(ui.with(face, { color = ui.orange })),
        ui.icon { "Play", sprite = "play", w = 50, h = 40, bottom = 30 },
      },
    },
  })
end

-- "car_slider": a vehicle's progress bar, with "Canvas/imgFill". It takes a `color`.
function markers.bar(args)
  local own = s.with({}, args)
  own.color = nil
  return node("car_slider", own, ui.worldBar { w = 64, h = 18, scale = 0.005, color = args and args.color })
end

-- "coinCount": the gold of a sale, which rises whenever it is shown. Its label is "Canvas/Row/Text".
function markers.income(args)
  local rise = { { move = { { 0, { 0, 0, 0 } }, { 1, { 0, 50, 0 }, "OutQuad" } },
    grow = { { 0, 0.3 }, { 0.25, 1, "OutBack" }, { 0.85, 1 }, { 1, 0, "InQuad" } } } }
  return node("coinCount", args, ui.world { w = 300, h = 60, scale = 0.005,
    ui.row { "Row", h = 60, w = 300, gap = 4, Animator = { clip = rise },
      ui.icon { sprite = "UI/Icon_gold", size = 42 },
      ui.number { text = "0", font = 38, color = "#FFE45C", outline = true, fit = 250 },
    },
  })
end

-- "Green01": the burst that greets a new vehicle, when its particles are played.
function markers.spawnFx(args)
  local green = { "#7DFF6B", "#C9FFB0", c.white }
  return node("Green01", s.with({ Particles = fx.stars { auto = false, color = green, burst = 18 } }, args),
    { "Ring", pos = { 0, 0.02, 0 }, Particles = fx.ring { auto = false, color = green[1] } },
    { "Rays", Particles = { auto = false, shape = "streak", color = green, glow = 0.5, rate = 36, duration = 0.6,
      life = 0.5, size = { 0.14, 0.24 }, speed = { 1, 1.8 }, area = { 0.2, 0, 0.2 }, upright = true } })
end

-- "Trails": two streaks behind a boosted vehicle, hidden at first. It takes a `color`, and how far `apart` they are.
function markers.trails(args)
  local own = s.with({ active = false }, args)
  local streak, x = fx.trail { color = own.color, perUnit = 45 }, (own.apart or 0.18) / 2
  own.color, own.apart = nil, nil
  return node("Trails", own,
    { "Left", pos = { -x, 0, 0 }, Particles = streak },
    { "Right", pos = { x, 0, 0 }, Particles = streak },
    { "Sparks", Particles = fx.sparkle { rate = 10, area = 0.12, life = { 0.3, 0.5 }, size = { 0.06, 0.11 } } })
end

return markers

-- What the windows that offer a reward have in common.

local anim = require("anim")
local ui = require("widgets")

local offers = { night = "#31479B", violet = "#8A4BE8", margin = 36 }

local STAGE_TOP = ui.bandHeight + 26
-- Each is x, y as a share of the stage's height, and size.
local SPARKS = { { -218, 0.26, 44 }, { 208, 0.3, 34 }, { -168, -0.16, 26 }, { 236, -0.1, 48 } }

-- The root of a window that closes by its own buttons only, because closing it gives something up.
function offers.window(class, dialog)
  return ui.window { class, WindowInfo = { closeOnEmpty = false }, ui.node { "Root", ui.dialog(dialog) } }
end

-- A star that twinkles.
function offers.spark(args)
  local node = ui.with(args, { "Spark", sprite = "Offers/Spark", loose = true })
  node.Animator, node.phase = { clip = anim.pulse(0.35, 1.5), phase = node.phase }, nil
  return ui.icon(node)
end

-- A coloured backdrop under the title band, with turning rays and sparks, for a reward to stand before: color, h.
function offers.stage(args)
  local node = ui.with(args, { "Stage", color = offers.night, h = 320, radius = 28,
    left = offers.margin, right = offers.margin, top = STAGE_TOP })
  local decor = {
    ui.node { "Rays", inset = 8, RectMask = {}, ui.sunburst { size = 660, color = ui.shade(node.color, 1.3) } },
  }
  for i, spark in ipairs(SPARKS) do
    decor[i + 1] = offers.spark { x = spark[1], y = spark[2] * node.h, size = spark[3], phase = i * 0.37 % 1 }
  end
  table.insert(node, 2, decor)
  return ui.box(ui.with(node, { Shadow = { color = ui.shade(node.color, 0.65), offset = { 0, -6 } } }))
end

-- A picture that floats before a stage of the usual height: sprite.
function offers.picture(args)
  return ui.icon(ui.with(args, { "imgIcon", top = STAGE_TOP + 22, w = 400, h = 260,
    Animator = { clip = anim.bob(10, 2.2) } }))
end

-- A taller stage with its picture, and room under that for `offers.prizeAmount`: color, sprite.
function offers.prize(args)
  return { offers.stage { color = args.color, h = 364 }, offers.picture { sprite = args.sprite, h = 244 } }
end

-- A number with its currency to its left, the [icon] "Image", which belongs to the label: sprite, font, fit.
function offers.amount(args)
  local node = ui.with(args, { "txtCount", text = "0", font = 60, outline = true, fit = 320, icon = "Image" })
  local size = node.font * 1.3
  table.insert(node, ui.icon { node.icon, sprite = node.sprite, size = size, left = -size * 1.12 })
  node.x = (node.x or 0) + size * 0.56
  node.sprite, node.icon = nil, nil
  return ui.number(node)
end

-- The amount of an `offers.prize`: sprite.
function offers.prizeAmount(args) return offers.amount(ui.with(args, { font = 56, top = STAGE_TOP + 276 })) end

-- How long a reward lasts, on a pill with a clock.
function offers.duration(args)
  return ui.counter(ui.with(args, { sprite = "UI/Icon_clock", color = ui.navy, font = 34, h = 60, top = 420,
    icon = { w = 76, h = 76 } }))
end

-- "txtDesc", the sentence between the stage and the button. The game writes a part of it in bright green, which needs
-- a dark ground.
function offers.description()
  return {
    ui.box { "Slate", color = ui.navy, radius = 28, left = offers.margin, right = offers.margin, top = 512, h = 104 },
    ui.label { "txtDesc", font = 34, color = ui.white, left = 52, right = 52, top = 515, h = 98 },
  }
end

-- The window's main button, which starts its advert: text.
function offers.adButton(args)
  return ui.adButton(ui.with(args, { "Btn_ADS", text = "Free", w = 380, h = 112, font = 40, bottom = 54 }))
end

-- The two ways to take a reward, side by side: as it is, by the button `name`, or doubled for an advert.
function offers.plainOrDouble(name, bottom)
  return {
    ui.button { name, text = "Collect", w = 268, h = 104, left = offers.margin, bottom = bottom },
    offers.adButton { text = "Double", w = 296, h = 104, font = 36, right = offers.margin, bottom = bottom,
      ui.badge { value = "x2", w = 76, h = 44, font = 28, right = -10, top = -18, rot = { 0, 0, -10 } } },
  }
end

return offers

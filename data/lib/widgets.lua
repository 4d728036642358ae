-- The interface kit. Every widget takes one table, written like a node, and returns that node. docs/content.md tells
-- how to place widgets and how to rename, restyle or drop their inner parts, which are given here in [brackets].

local place = require("ui.place")

local ui = {
  white = "#FFFFFF", cream = "#FFF6E5", sand = "#F6E4C1", sky = "#DDEEFF",
  ink = "#2A3F6B", muted = "#6C7B9C", navy = "#1D3A6E", smoke = "#14264AB8",
  green = "#52DA00", blue = "#0090FF", deepBlue = "#0065F2", orange = "#FF9A14", yellow = "#FFD500",
  red = "#FF5252", purple = "#A95CFF", grey = "#BFBFBF",
  -- From the top of a dialog or sheet to the lower edge of its title band.
  bandHeight = 104,
}

local KIT = "Atlas/Kit/"
local ROUND_RADIUS = 32 -- of the sprite "round"
local PILL_RADIUS = 200
local BUTTON_LIP = 13
local WORLD_SCALE = 0.006 -- as large as the interface while the camera's size is 4

-- Building widgets ----------------------------------------------------------------------------------------------------

local rivals = {
  left = { "right", "x", "inset" }, right = { "left", "x", "inset" },
  top = { "bottom", "y", "inset" }, bottom = { "top", "y", "inset" },
  inset = { "size", "w", "h" },
}

-- Whether `args` places itself in a way that leaves no room for a default `key`.
local function displaces(args, key)
  for _, rival in ipairs(rivals[key] or {}) do
    if args[rival] then return true end
  end
  return false
end

-- A copy of `args` with `defaults` for the fields and the name that it lacks. Components are merged value by value.
local function with(args, defaults)
  local node = {}
  for key, value in pairs(args) do node[key] = value end
  if type(node[1]) ~= "string" and type(defaults[1]) == "string" then table.insert(node, 1, defaults[1]) end
  for key, value in pairs(defaults) do
    if type(key) == "string" and not displaces(args, key) then
      if node[key] == nil then
        node[key] = value
      elseif key:find("^%u") and node[key] and value then
        node[key] = with(node[key], value)
      end
    end
  end
  return node
end

-- Moves the named fields out of `node`, into the table that it returns.
local function take(node, ...)
  local taken = {}
  for _, key in ipairs({ ... }) do taken[key], node[key] = node[key], nil end
  return taken
end

-- An inner part, as its owner's caller wants it: false drops it, a text names it, a table overrides its defaults.
local function part(widget, wanted, defaults)
  if wanted == false then return false end
  return widget(with(type(wanted) == "string" and { wanted } or wanted or {}, defaults))
end

-- Puts a widget's own parts behind the children that its caller gave.
local function behind(node, ...)
  table.insert(node, 2, { ... })
  return node
end

ui.with = with

-- `color` darker (below 1) or nearer to white (from 1 to 2).
function ui.shade(color, factor)
  local function channel(at)
    local value = tonumber(color:sub(at, at + 1), 16)
    return math.floor(factor <= 1 and value * factor or value + (255 - value) * (factor - 1))
  end
  return ("#%02X%02X%02X"):format(channel(2), channel(4), channel(6))
end

-- Shapes and pictures -------------------------------------------------------------------------------------------------

-- A bare rectangle.
function ui.node(args) return place(with(args, { "Root" })) end

-- sprite (a path below Atlas/; a bare name is one of the kit's), color, hit.
function ui.image(args)
  local node = with(args, { "Image" })
  local image = take(node, "sprite", "color", "hit")
  if image.sprite then image.sprite = (image.sprite:find("/") and "Atlas/" or KIT) .. image.sprite end
  return ui.node(with(node, { Image = image }))
end

-- An image that keeps its shape.
function ui.icon(args) return ui.image(with(args, { "Icon", w = 64, h = 64, Image = { keepAspect = true } })) end

-- A flat rounded rectangle: radius.
function ui.box(args)
  local node = with(args, { "bg", sprite = "round", radius = 20 })
  local radius = take(node, "radius").radius
  return ui.image(with(node, { Image = { cornerScale = radius / ROUND_RADIUS } }))
end

-- Round ends; dark and see-through unless coloured. As a square it is a disc.
function ui.pill(args) return ui.box(with(args, { h = 52, radius = PILL_RADIUS, color = ui.smoke })) end

-- A raised tile with an edge and a lip 9 high.
function ui.card(args) return ui.image(with(args, { "bg", sprite = "card" })) end

-- A sunken area, to hold a list or set off a picture.
function ui.well(args) return ui.image(with(args, { "Well", sprite = "well", color = ui.sand })) end

-- A card with a [tail] that points down.
function ui.bubble(args)
  local node = with(args, { "bg" })
  local tail = part(ui.image, take(node, "tail").tail,
    { "Tail", sprite = "tail", color = node.color, bottom = -16, w = 44, h = 26, loose = true })
  return ui.card(behind(node, tail))
end

-- Labels --------------------------------------------------------------------------------------------------------------

-- Text that is shown as it stands: text, font (its size), color, align, valign, wrap, outline (a colour, or true),
-- fit (as wide as its text, up to this width).
function ui.number(args)
  local node = with(args, { "Text", font = 30, color = args.outline and ui.white or ui.ink })
  local text = take(node, "text", "color", "align", "valign", "wrap", "outline")
  local own = take(node, "font", "fit")
  text.size = own.font
  if text.outline == true then text.outline = ui.navy end
  text.outline = text.outline or nil
  text.shadow = text.outline
  if text.wrap == nil then text.wrap = not own.fit end
  return ui.node(with(node, {
    h = math.ceil(own.font * 1.4),
    Text = text,
    SizeFitter = own.fit and { width = true, max = { own.fit, 10000 } },
  }))
end

-- The same, in the player's language when it has a text.
function ui.label(args) return ui.number(with(args, { LangProxy = (args.text or "") ~= "" and {} or nil })) end

-- White with a dark outline, for titles and for whatever lies over the scene or a picture.
function ui.outlined(args) return ui.label(with(args, { outline = true })) end

-- The [label] of a widget that takes `text` (translated) or `value` (not), or false when it has neither.
local function caption(node, defaults)
  local own = take(node, "text", "value", "label")
  if not (own.text or own.value or own.label) then return false end
  return part(own.value and ui.number or ui.label, own.label, with({ text = own.text or own.value }, defaults))
end

-- Rows, columns and lists ---------------------------------------------------------------------------------------------

local alignments = {
  center = { 0.5, 0.5 }, left = { 0, 0.5 }, right = { 1, 0.5 }, top = { 0.5, 1 }, bottom = { 0.5, 0 },
  topLeft = { 0, 1 }, topRight = { 1, 1 },
}

-- gap, padding, align (a name above), fit (true: as long as its children need).
local function group(component, grows, align)
  return function(args)
    local node = with(args, { "layout", gap = 12, align = align })
    local layout = take(node, "padding", "cell", "columns")
    local own = take(node, "gap", "align", "fit")
    layout.spacing = own.gap
    layout.align = alignments[own.align] or error("unknown alignment " .. own.align)
    return ui.node(with(node, { [component] = layout, SizeFitter = own.fit and { [grows] = true } }))
  end
end

ui.row = group("HorizontalLayout", "width", "center")
ui.column = group("VerticalLayout", "height", "top")
-- Also cell = { w, h } and columns.
ui.grid = group("GridLayout", "height", "top")

-- Scrolls its first child, like ui.column { "List", top = 0, fit = true }: horizontal.
function ui.scroll(args)
  local node = with(args, { "Scroll" })
  local view = take(node, "horizontal")
  return ui.node(with(node, { ScrollView = view }))
end

-- Buttons -------------------------------------------------------------------------------------------------------------

-- The look of a button without its behaviour, with a [gloss]: color.
function ui.plate(args)
  local node = with(args, { "bg", sprite = "button", color = ui.blue })
  local gloss = part(ui.image, take(node, "gloss").gloss, { "Gloss", sprite = "gloss", top = 0, h = 88, loose = true })
  return ui.image(behind(node, gloss))
end

-- color, text or value, font, sprite (of its icon). Its parts are [label] "Text" or, with an icon, [row] "layout" that
-- holds [icon] "Image" and the label. With row = false those two are the button's own children.
function ui.button(args)
  local node = with(args, { "Button", w = 260, h = 96, color = ui.green, font = 34, Button = {} })
  local own = take(node, "font", "sprite", "icon", "row")
  local style = { font = own.font, outline = ui.shade(node.color, 0.42) }
  if not (own.sprite or own.icon) then
    return ui.plate(behind(node, caption(node, with(style, { left = 16, right = 16, top = 6, bottom = BUTTON_LIP + 4 }))))
  end

  local width = type(node.size) == "table" and node.size[1] or node.size or node.w
  local icon = part(ui.icon, own.icon, { "Image", sprite = own.sprite, w = own.font * 1.5, h = own.font * 1.5 })
  local label = caption(node, with(style, { fit = width - icon.Rect.size[1] - 40 }))
  local line = { padding = { 0, 0, 0, BUTTON_LIP - 2 }, spacing = 8 }
  if own.row == false then return ui.plate(behind(with(node, { HorizontalLayout = line }), icon, label)) end
  local row = part(ui.node, own.row, { "layout", HorizontalLayout = line })
  return ui.plate(behind(node, behind(row, icon, label)))
end

-- The quiet way to turn an offer down.
function ui.declineButton(args) return ui.button(with(args, { text = "No, thanks", color = "#9FB2D6", font = 30 })) end

-- "bg_gray", the cover of a button, which the game shows while its price is out of reach.
function ui.tooDear(args) return ui.plate(with(args, { "bg_gray", color = "#C9D2E2" })) end

-- Blue, with a coin unless given another sprite.
function ui.priceButton(args)
  return ui.button(with(args, { color = ui.blue, sprite = "UI/Icon_gold", value = not args.text and "0" or nil }))
end

-- Orange, with a play mark that follows the player's advert tickets (unless row = false). adType names a placement
-- with a daily cap, at which the button counts down to midnight.
function ui.adButton(args)
  local node = with(args, { "Button", color = ui.orange, sprite = "play", ADBtnProxy = args.row ~= false and {} or nil })
  local adType = take(node, "adType").adType
  if adType then
    node.ADBtnProxy = { adType = adType, txtTime = "txtTime", hideList = { "layout" } }
    table.insert(node, ui.number { "txtTime", font = 34, outline = ui.shade(node.color, 0.42), inset = 12, top = 2 })
  end
  return ui.button(node)
end

-- A square button with a large [icon] "Icon" (sprite) and a [label] on its lip, clear of the icon (text).
function ui.iconButton(args)
  local node = with(args, { "Button", w = 92, h = 96, Button = { reach = 8 } })
  local own = take(node, "sprite", "icon")
  local icon = part(ui.icon, own.icon, { sprite = own.sprite, left = 10, right = 10, top = 9, bottom = BUTTON_LIP + 8 })
  local label = caption(node, { font = 24, outline = true, wrap = false, left = -18, right = -18, bottom = -17 })
  return ui.plate(behind(node, icon, label))
end

-- Sits at the right end of a title band, be it a child of the band or of the panel.
function ui.close(args)
  return ui.iconButton(with(args, { "Btn_closed", color = ui.red, w = 80, h = 80, right = 22, top = 13,
    sprite = "cross", icon = { left = 20, right = 20, top = 14, bottom = 26 }, Button = { reach = 14 } }))
end

-- text, selected; [label] "Text". The game swaps the two colours when the choice changes.
function ui.tab(args)
  local node = with(args, { "Tab", w = 240, h = 80, Button = { sink = 0.97 } })
  local selected = take(node, "selected").selected
  local label = caption(node, { color = selected and ui.deepBlue or ui.white, inset = 12, top = 4 })
  return ui.card(behind(with(node, { color = selected and ui.white or ui.deepBlue }), label))
end

-- A switch whose two looks are [on] "On" and [off] "Off"; the game shows one of them.
function ui.toggle(args)
  local node = with(args, { "Toggle", w = 140, h = 80, Button = { reach = 10 } })
  local own = take(node, "on", "off")
  local function look(wanted, name, color, side, mark)
    local track = part(ui.pill, wanted, { name, inset = 6, color = ui.shade(color, 0.6) })
    return behind(track, ui.image { "Track", sprite = "bar", color = color, inset = 4, Image = { cornerScale = 2 } },
      mark, ui.image { "Knob", sprite = "knob", w = 68, h = 73, y = -1, [side] = 0 })
  end
  return ui.node(behind(node, look(own.off, "Off", "#B4BED0", "left", false),
    look(own.on, "On", ui.green, "right", ui.icon { "Check", sprite = "check", size = 34, left = 17 })))
end

-- Bars and marks ------------------------------------------------------------------------------------------------------

-- A trough with a [fill] "imgFill" and, given text or value, a [label] "Text": color, trough (a colour), amount, font,
-- slider (true: it carries a Slider).
function ui.bar(args)
  local node = with(args, { "Slider", h = 40, color = ui.green, trough = ui.navy, amount = 0.5, font = 24 })
  local own = take(node, "color", "trough", "amount", "font", "fill", "slider")
  local fill = part(ui.image, own.fill,
    { "imgFill", sprite = "bar", color = own.color, inset = 4, Image = { fillAmount = own.amount, cornerScale = 2 } })
  local label = caption(node, { font = own.font, outline = true, wrap = false, left = 10, right = 10, y = 1 })
  local slider = own.slider and { fill = fill[1], value = own.amount }
  return ui.pill(behind(with(node, { color = own.trough, Slider = slider }), fill, label))
end

-- An amount on a pill, with an [icon] "Icon" over its left end and a [label] "Text": sprite, value or text, font.
function ui.counter(args)
  local node = with(args, { "Counter", w = 200, font = 30, value = not args.text and "0" or nil })
  local own = take(node, "sprite", "icon", "font")
  local icon = part(ui.icon, own.icon, { sprite = own.sprite, left = -14, w = 68, h = 68 })
  local label = caption(node, { font = own.font, color = ui.white, wrap = false, left = 58, right = 16 })
  return ui.pill(behind(node, icon, label))
end

-- A small coloured tag with a [label]: color, text or value, font.
function ui.badge(args)
  local node = with(args, { "Badge", w = 96, h = 40, color = ui.red, font = 24 })
  local font = take(node, "font").font
  local label = caption(node, { font = font, outline = ui.shade(node.color, 0.5), wrap = false, left = 10, right = 10 })
  return ui.pill(behind(with(node, { Shadow = { color = ui.shade(node.color, 0.6), offset = { 0, -3 } } }), label))
end

-- Calls for attention from the top right corner of its parent.
function ui.dot(args)
  return ui.image(with(args, { "tip", sprite = "dot", w = 40, h = 40, right = -10, top = -10, loose = true,
    ScaleProxy = { minScale = 0.92, maxScale = 1.1, speed = 0.4 } }))
end

-- An empty place for a star, whose first child is the [mark] "Fill" that fills it.
function ui.star(args)
  local node = with(args, { "Star", sprite = "star_slot", color = "#C9D2E2", w = 32, h = 32 })
  table.insert(node, 2, part(ui.image, take(node, "mark").mark, { "Fill", sprite = "star" }))
  return ui.image(node)
end

-- A heading on a banner, with a [label] "Text": color, text, font.
function ui.ribbon(args)
  local node = with(args, { "Title", sprite = "ribbon", w = 560, h = 104, color = ui.orange, font = 42 })
  local font = take(node, "font").font
  local label = caption(node,
    { font = font, outline = ui.shade(node.color, 0.45), left = 62, right = 62, top = 6, bottom = 30 })
  return ui.image(behind(node, label))
end

-- Slowly turning rays, to stand behind a reward: color.
function ui.sunburst(args)
  local node = with(args, { "Sunburst", sprite = "sunburst", w = 420, h = 420, color = "#FFD23E", loose = true,
    RotateProxy = { speed = { 0, 0, -18 } } })
  return ui.image(behind(node, ui.image { "Glow", sprite = "glow", color = ui.shade(node.color, 1.55) }))
end

-- A hand that taps at the node's own position, from the lower right and over the rest of its window; turn it with rot.
function ui.finger(args)
  local tap = { loop = true, length = 1,
    { "Hand",
      move = { { 0, { 16, -26, 0 } }, { 0.3, 0, "InQuad" }, { 0.45, 0 }, { 1, { 16, -26, 0 }, "InOutSine" } },
      grow = { { 0, 1.05 }, { 0.3, 0.9, "InQuad" }, { 0.45, 0.9 }, { 1, 1.05, "InOutSine" } } },
    { "Ring",
      grow = { { 0.3, 0.3 }, { 0.9, 1.3, "OutQuad" } },
      alpha = { { 0.28, 0 }, { 0.32, 1 }, { 0.9, 0, "InQuad" } } },
  }
  return ui.node(behind(with(args, { "Click", w = 0, h = 0, loose = true, Foreground = {}, Animator = { clip = tap } }),
    ui.image { "Ring", sprite = "ring", size = 96 },
    ui.image { "Hand", sprite = "finger", w = 112, h = 137, pivot = { 0.37, 0.95 }, rot = { 0, 0, 28 } }))
end

-- Windows -------------------------------------------------------------------------------------------------------------

local windowStyles = {
  dialog = { windowType = "Modal", openAnimType = "ScaleAndAlpha", closeAnimType = "ScaleAndAlpha", animTime = 0.18,
    mask = true, closeOnEmpty = true },
  sheet = { windowType = "Modal", openAnimType = "Position", closeAnimType = "Position", animTime = 0.25,
    defaultPos = { 0, -1100, 0 }, closeOnEmpty = true },
  page = { windowType = "Modal", openAnimType = "Alpha", closeAnimType = "Alpha", animTime = 0.15, mask = true },
  overlay = {},
}

-- The root of a window's template, named by the window's class: style (a name above), WindowInfo (values of its own).
function ui.window(args)
  local node = with(args, { style = "dialog", [args[1]] = {} })
  local style = take(node, "style").style
  node[1] = "Win_" .. node[1]
  return ui.node(with(node, { WindowInfo = windowStyles[style] or error("unknown window style " .. style) }))
end

-- A plain cream panel that stops the pointer. Its frame takes 5 units, and 26 at the bottom.
function ui.panel(args) return ui.image(with(args, { "bg", sprite = "panel", color = ui.cream, hit = true })) end

-- The [band] "Title" with its [label] "Text", and [close] "Btn_closed" beside the band.
local function heading(node)
  local own = take(node, "title", "label", "band", "close")
  local band = part(ui.image, own.band,
    { "Title", sprite = "band", color = "#1E96FF", left = 5, right = 5, top = 5, h = ui.bandHeight + 1 })
  local label = part(ui.outlined, own.label, { text = own.title, font = 42, left = 104, right = 104, top = 8, bottom = 20 })
  return band and behind(band, ui.image { "Gloss", sprite = "band_gloss", top = 0, h = 60 }, label),
    part(ui.close, own.close, {})
end

-- A centred panel under a heading: title. Up to 700 x 1040 fits every screen.
function ui.dialog(args)
  local node = with(args, { "bg", w = 640, h = 720 })
  return ui.panel(behind(node, heading(node)))
end

-- A panel under a heading that stands on the bottom edge: title. Its [back] runs on below, for when it is lifted.
function ui.sheet(args)
  local node = with(args, { "bg", w = 750, h = 720, bottom = 0 })
  local back = part(ui.panel, take(node, "back").back, { "Back", top = 0, bottom = -400 })
  return ui.node(behind(node, back, heading(node)))
end

-- In the scene --------------------------------------------------------------------------------------------------------

-- A canvas that faces the camera and is drawn on top, placed like any node of the scene: pos, scale, w, h.
function ui.world(args)
  local node = with(args, { "Canvas", w = 200, h = 80, scale = WORLD_SCALE,
    Canvas = { world = true, faceCamera = true, onTop = true } })
  local own = take(node, "w", "h")
  return with(node, { Rect = { size = { own.w, own.h } } })
end

-- A world canvas that is a small bar, with its [fill] "imgFill": color.
function ui.worldBar(args)
  local node = with(args, { "Canvas", w = 84, h = 22, color = ui.green })
  local own = take(node, "color", "fill")
  local fill = part(ui.image, own.fill, { "imgFill", sprite = "bar", color = own.color, inset = 3 })
  return ui.world(behind(node, ui.pill { "bg", color = ui.navy, inset = 0 }, fill))
end

return ui

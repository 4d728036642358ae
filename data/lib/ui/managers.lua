-- The pieces that the manager windows and the chest window share. Each is placed like any widget.

local ui = require("widgets")

local managers = {}

local CELL = { 208, 300 }

-- A face, "Icon", in the frame of its rarity.
function managers.portrait(args)
  local node = ui.with(args, { "ManagerIcon", sprite = "UI/charIconBg/charIconBg01" })
  table.insert(node, 2, ui.image { "Icon", sprite = "UI/charIcon/new/manager_bolo", Image = { keepAspect = true },
    Rect = { anchor = { 0.06, 0.06, 0.94, 0.94 } } })
  return ui.image(node)
end

-- Shows the manager large, from the top right corner of a portrait.
function managers.magnifier()
  return ui.icon { "magnifier", sprite = "UI/Icon_magnifier", size = 54, right = -12, top = -10,
    Button = { reach = 12 } }
end

-- The bar of a card's pieces, with its level on a tag at the left end.
function managers.levelBar(args)
  local node = ui.with(args, { "Slider", h = 36, value = "0/4", color = ui.green,
    fill = { left = 60, right = 4, top = 4, bottom = 4 }, label = { left = 76, right = 8 } })
  table.insert(node, ui.badge { "Lv", value = "", color = ui.orange, left = -4, w = 78, h = 40, y = 1,
    label = { left = 6, right = 6 } })
  return ui.bar(node)
end

local function skill(name)
  return ui.pill { name, color = "#FFFFFFB0", size = 58, ui.icon { "Image", sprite = "UI/Icon_up", size = 50 } }
end

local function position()
  return ui.node { "Manager01", size = CELL, Button = { sink = 0.96 },
    ui.card { "bg", color = "#98EEC4" },
    managers.portrait { size = 168, top = 14, managers.magnifier() },
    managers.levelBar { left = 14, right = 12, top = 184 },
    ui.row { "Skills", bottom = 17, h = 58, skill("Skill1"), skill("Skill2") },
    ui.node { "Add",
      ui.icon { sprite = "UI/manager_vacant", size = 164, top = 30 },
      ui.outlined { text = "Hire", font = 36, left = 14, right = 14, bottom = 34 },
    },
  }
end

local function extra()
  return ui.well { "Extra", size = CELL,
    ui.icon { sprite = "UI/manager_chair", size = 128, top = 16 },
    ui.label { "Label", text = "New position", font = 24, left = 10, right = 10, top = 144, h = 52 },
    ui.box { "Btn_unlock", color = "#00E584", radius = 22, left = 16, right = 16, bottom = 22, h = 80,
      Button = { reach = 8 }, Shadow = { color = "#00B906", offset = { 0, -9 } },
      ui.icon { sprite = "UI/diamond_11", size = 52, left = 14 },
      ui.number { text = "0", font = 34, outline = true, wrap = false, left = 68, right = 14 },
    },
  }
end

-- A scrolling grid of positions that ends with the offer of one more: what a ManagerPanel fills.
function managers.panel(args)
  local node = ui.with(args, { "Box_Managers" })
  table.insert(node, 2, ui.grid { "list", top = 0, w = 3 * CELL[1] + 24, fit = true, cell = CELL, columns = 3,
    gap = { 12, 14 }, padding = { 0, 14, 0, 14 }, align = "topLeft", position(), extra() })
  return ui.scroll(node)
end

return managers

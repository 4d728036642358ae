-- The template of an upgrade window: class, title, icon (a sprite), rows (how many the area has), tiers (false: the area
-- has neither tiers nor managers).

local anim = require("anim")
local managers = require("ui.managers")
local ui = require("widgets")

local ROW_HEIGHT, ROW_GAP, LIST_PADDING = 116, 6, 10
-- More would hide the area. The part of a row shows that the list goes on.
local MOST_ROWS = 3.6
local TIER_HEIGHT = 72
local STAR_COUNT = 5
local TEXT_LEFT, TEXT_RIGHT = 122, 216

local function stars()
  local row = ui.row { "StarRoot", right = TEXT_RIGHT, top = 47, w = 150, h = 30, gap = 0, align = "right" }
  for _ = 1, STAR_COUNT do table.insert(row, ui.star { size = 29 }) end
  return row
end

local function row()
  local button = { w = 190, h = 88, right = 14, y = 4, font = 32, row = false }
  return ui.card { "Up01", left = 12, right = 12, h = ROW_HEIGHT,
    ui.box { "Plate", color = ui.sky, radius = 16, left = 10, y = 4, w = 100, h = 90 },
    ui.icon { left = 14, y = 5, size = 92 },
    ui.label { "txtDesc", font = 27, align = "left", wrap = false, left = TEXT_LEFT, right = TEXT_RIGHT - 6, top = 8 },
    ui.label { "txtLv", font = 24, color = ui.muted, align = "left", wrap = false, left = TEXT_LEFT, w = 216, top = 45 },
    stars(),
    ui.bar { left = TEXT_LEFT, right = TEXT_RIGHT, top = 80, h = 18, trough = "#D3DCEB", fill = { inset = 1 } },
    ui.priceButton(ui.with({ "Btn_upgrade", label = { "gold", outline = ui.navy } }, button)),
    ui.adButton(ui.with({ "Btn_free", text = "Free", active = false }, button)),
  }
end

local function tierBar()
  return ui.node { "AreaLv", left = 24, right = 34, top = ui.bandHeight + 6, h = TIER_HEIGHT,
    ui.icon { sprite = "UI/Icon_star", size = 50, left = 4 },
    ui.label { "txtLv", font = 30, align = "left", wrap = false, left = 62, w = 250 },
    ui.bar { left = 320, right = 0, color = ui.yellow, value = "0%", label = "txtSlider" },
    ui.badge { "Max", text = "Max", color = ui.orange, font = 28, right = 0, w = 190, h = 46 },
    ui.button { "btnUpgrade", text = "Level up!", sprite = "UI/Icon_up", font = 32, left = 316, right = -4, w = 380, h = 80,
      row = { Animator = { clip = anim.pulse(1.08, 0.8) } } },
  }
end

local function tabs()
  return {
    ui.tab { "Upgrade", text = "Upgrade", selected = true, right = 270, top = -76 },
    ui.tab { "Manager", text = "Managers", right = 24, top = -76 },
  }
end

return function(args)
  local hasTiers = args.tiers ~= false
  local listTop = ui.bandHeight + 6 + (hasTiers and TIER_HEIGHT or LIST_PADDING)
  local listHeight = math.min(args.rows, MOST_ROWS) * (ROW_HEIGHT + ROW_GAP) - ROW_GAP + 2 * LIST_PADDING
  local page = { left = 8, right = 8, top = listTop, bottom = 0 }

  return ui.window { args.class, style = "sheet",
    ui.node { "Root", BannerLift = {},
      ui.sheet { title = args.title, left = 0, right = 0, h = math.ceil(listTop + listHeight),
        ui.icon { "Emblem", sprite = args.icon, size = 124, left = 22, top = -30 },
        ui.node { "MissionTip", right = 14, top = -6, size = 0 },
        ui.scroll(ui.with({ "Box_Upgrade",
          ui.column { "list", top = 0, fit = true, gap = ROW_GAP, padding = { 0, LIST_PADDING, 0, LIST_PADDING }, row() },
        }, page)),
        hasTiers and { tierBar(), tabs(), managers.panel(page) },
      },
    },
    ui.finger { "Tutorial" },
  }
end

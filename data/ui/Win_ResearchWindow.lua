local anim = require("anim")
local tile = require("ui.research")
local ui = require("widgets")

local TABS_TOP = ui.bandHeight + 20
local SQUARE = 74

local function cell()
  return tile {
    ui.icon { "Icon_tip", sprite = "UI/Icon_Check", size = 54, right = -14, y = -20 },
    ui.icon { "lock", sprite = "UI/lock_white", size = 58, right = -14, y = -20,
      Animator = { enabled = false, clip = { anim.shake(24, 1.2)[1], anim.pop(1.8, 1.2)[1] } } },
    ui.node { "Slider", left = 2, right = 2, bottom = -18, h = 36,
      ui.bar { "Slider_bg", h = 36, fill = "Slider" },
      ui.number { "Time", font = 24, outline = true, wrap = false, y = 1 },
    },
  }
end

local function graphPaper()
  local lines = {}
  for i = 1, 9 do table.insert(lines, ui.image { "Line", color = "#FFFFFF12", left = i * SQUARE, w = 2 }) end
  for i = 2, 20 do table.insert(lines, ui.image { "Line", color = "#FFFFFF12", top = i * SQUARE, h = 2 }) end
  return lines
end

local function tab(name, text, sprite, place)
  return ui.tab(ui.with({ name, text = text, top = TABS_TOP, w = 340, h = 88,
    label = { font = 32, left = 92, right = 20, top = 4, bottom = 12 },
    ui.icon { sprite = sprite, size = 60, left = 24, y = 4 },
  }, place))
end

return ui.window { "ResearchWindow", style = "sheet", WindowInfo = { mask = true, defaultPos = { 0, -1700, 0 } },
  ui.node { "Root", BannerLift = {},
    ui.sheet { title = "Research", top = 230, bottom = 0,
      ui.image { "Blueprint", color = "#24488C", left = 5, right = 5, top = ui.bandHeight + 6, bottom = -400,
        RectMask = {},
        graphPaper(),
      },
      ui.image { "Shelf", color = "#17306A", left = 5, right = 5, top = ui.bandHeight, h = 120 },
      tab("Sand", "Sand", "UI/Icon_excavator", { left = 28 }),
      tab("Factory", "Factory", "UI/Icon_machine", { right = 28 }),
      ui.scroll { "Box_Study01", left = 5, right = 5, top = ui.bandHeight + 120, bottom = 0, QelUILoopList = {},
        ui.column { "List", top = 0, fit = true, gap = 76, padding = { 0, 30, 0, 44 },
          ui.node { "Links", loose = true },
          ui.row { "Step", h = 216, gap = 32, cell() },
        },
      },
    },
  },
}

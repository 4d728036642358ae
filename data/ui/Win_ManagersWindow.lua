local managers = require("ui.managers")
local ui = require("widgets")

local FOOTER_HEIGHT = 128
-- The last card scrolls clear of the footer while a banner lifts that.
local BANNER_ROOM = 140

local function skills()
  return ui.node { "Skills", left = 214, right = 18, top = 14, bottom = 22,
    ui.box { "Inlay", color = "#FFFFFFC8", top = 56, bottom = 0 },
    ui.pill { "Tag", color = ui.smoke, right = 0, top = 4, w = 180, h = 42 },
    ui.number { "txtTitle", font = 24, color = ui.white, wrap = false, right = 12, top = 7, w = 156 },
    ui.number { "txtDesc", font = 28, align = "left", left = 16, right = 12, top = 60, h = 62 },
    ui.number { "txtCur", font = 36, align = "left", wrap = false, left = 16, w = 104, bottom = 18 },
    ui.number { "txtNext", font = 26, color = "#2E9E00", align = "left", wrap = false, left = 160, w = 90,
      bottom = 23,
      ui.icon { "Arrow", sprite = "UI/Icon_up", size = 32, left = -36 },
    },
  }
end

local function card()
  return ui.node { "Card", w = 690, h = 250,
    ui.card { "bg" },
    managers.portrait { size = 176, left = 18, top = 14,
      managers.magnifier(),
      ui.pill { "tip", color = ui.white, size = 62, right = -14, bottom = 0, Shadow = { color = "#14264A50" },
        ui.icon { "Image", sprite = "UI/Icon_up", size = 52 },
      },
    },
    managers.levelBar { left = 20, w = 180, bottom = 20 },
    ui.outlined { "Name", font = 38, align = "left", wrap = false, left = 220, w = 250, top = 12 },
    skills(),
    ui.button { "Btn_Hire", text = "Hire", color = ui.purple, font = 32, w = 190, h = 84, right = 26, bottom = 28,
      label = { outline = "#3A1D5E" } },
    ui.box { "mask", color = "#22305260", radius = 26,
      ui.icon { sprite = "UI/Icon_lock", size = 76, left = 68, top = 70 },
    },
  }
end

return ui.window { "ManagersWindow", style = "sheet", WindowInfo = { mask = true, defaultPos = { 0, -1700, 0 } },
  ui.node { "Root",
    ui.sheet { title = "Choose a manager", top = 120, bottom = 0, close = false,
      band = { ui.close { right = 17, top = 8 } },
      ui.scroll { "Box_Managers", left = 8, right = 8, top = ui.bandHeight + 4, bottom = FOOTER_HEIGHT,
        QelUILoopList = {},
        ui.column { "list", top = 0, fit = true, padding = { 0, 16, 0, BANNER_ROOM }, card() },
      },
      ui.node { "Getmanager", left = 5, right = 5, bottom = 0, h = FOOTER_HEIGHT, BannerLift = {},
        ui.image { "Back", color = ui.sand, hit = true, top = 0, bottom = -400 },
        ui.image { "Edge", color = ui.shade(ui.sand, 0.88), top = 0, h = 5 },
        ui.button { "Btn", text = "Get managers", sprite = "UI/chest_epic", icon = { size = 72 }, w = 460, y = -2 },
      },
    },
  },
  ui.finger { "Tutorial" },
}

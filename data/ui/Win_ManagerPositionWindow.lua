local managers = require("ui.managers")
local ui = require("widgets")

return ui.window { "ManagerPositionWindow",
  ui.node { "Root",
    ui.dialog { title = "Managers", w = 700, h = 900, close = false, band = { ui.close { right = 17, top = 8 } },
      ui.label { "Hint", text = "Hired managers boost their area.", font = 28, color = ui.muted,
        left = 30, right = 30, top = ui.bandHeight + 14, h = 52 },
      managers.panel { left = 8, right = 8, top = ui.bandHeight + 68, bottom = 28, QelUILoopList = {} },
    },
  },
  ui.finger { "Tutorial" },
}

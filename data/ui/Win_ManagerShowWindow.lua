local anim = require("anim")
local ui = require("widgets")

local FIGURE = "Char/manager_bolo_1"

return ui.window { "ManagerShowWindow",
  ui.node { "Root",
    ui.panel { w = 600, h = 900,
      ui.box { "show_manager", color = "#4DB8FF", radius = 28, left = 28, right = 28, top = 64, h = 540, RectMask = {},
        ui.sunburst { size = 900, y = 30, color = "#B8E8FF" },
        ui.icon { "icon_shadow", sprite = FIGURE, color = "#0A2A6040", w = 480, h = 540, x = 14, bottom = -26,
          Animator = { clip = anim.bob(8, 2.4) },
          ui.icon { "icon", sprite = FIGURE, w = 480, h = 540, x = -14, y = 6 },
        },
      },
      ui.ribbon { top = -34, label = { "txtName", text = "" } },
      ui.bar { "Level", left = 60, right = 50, top = 636, h = 56, font = 32, value = "0/4",
        fill = { "slider", left = 110, right = 5, top = 5, bottom = 5 }, label = { "txtCount", left = 130, right = 10 },
        ui.badge { "levelbg", value = "", color = ui.orange, font = 34, left = -10, w = 136, h = 64, y = 2,
          label = "txtLevel" },
      },
      ui.button { "Btn_great", text = "Great!", font = 40, w = 340, h = 108, bottom = 62 },
    },
  },
}

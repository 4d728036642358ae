local anim = require("anim")
local ui = require("widgets")

return { "OrderBuildingUI",
  { "No_bld", pos = { 0, 0.15, 0 },
    ui.world { w = 120, h = 120,
      ui.node { "bg", w = 116, h = 120, y = 76, Animator = { clip = anim.bob(10, 1.3) },
        ui.image { "Tail", sprite = "tail", color = ui.shade(ui.yellow, 0.8), bottom = -17, w = 44, h = 26 },
        ui.iconButton { "btn", color = ui.yellow, sprite = "UI/Icon_build", inset = 0 },
      },
    },
  },
}

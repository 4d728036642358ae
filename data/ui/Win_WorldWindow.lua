local ui = require("widgets")

local ROW_WIDTH = 628
local TEXT_LEFT = 292

local function action(args) return ui.with(args, { font = 32, w = 300, h = 84, right = 24, bottom = 24 }) end

local row = ui.card { "01", w = ROW_WIDTH, h = 248,
  ui.node { "bg", left = 16, w = 260, h = 208, y = 4, ui.image { "icon" } },
  ui.label { "Text_tittle", font = 34, color = ui.deepBlue, align = "left", wrap = false,
    left = TEXT_LEFT, right = 16, top = 14 },
  ui.label { font = 24, color = ui.muted, align = "left", left = TEXT_LEFT, right = 16, top = 60, h = 76 },
  ui.button(action { "Btn_go", text = "GO" }),
  ui.pill { "Btn_now", color = ui.sky, w = 300, h = 68, right = 24, bottom = 32,
    ui.icon { sprite = "Offers/Pin", size = 56, left = 14 },
    ui.label { text = "You are here", font = 28, color = ui.deepBlue, wrap = false, left = 72, right = 20 },
  },
  ui.priceButton(action { "Btn_money", row = false,
    ui.icon { "imgLock", sprite = "UI/Icon_lock", size = 56, right = -12, top = -14, loose = true },
  }),
}

local comingSoon = ui.card { "03", color = "#DCE4F2", w = ROW_WIDTH, h = 150,
  ui.icon { sprite = "UI/Icon_map", size = 96, left = 98, y = 4 },
  ui.label { text = "Coming soon", font = 34, color = ui.muted, align = "left",
    left = TEXT_LEFT, right = 16, h = 100, y = 4 },
}

return ui.window { "WorldWindow",
  ui.node { "Root",
    ui.dialog { title = "Worlds", w = 700, h = 1030,
      ui.scroll { left = 20, right = 20, top = ui.bandHeight + 8, bottom = 30,
        ui.column { "Content", top = 0, fit = true, padding = { 0, 16, 0, 16 }, row, comingSoon },
      },
    },
  },
}

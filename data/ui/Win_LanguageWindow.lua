local ui = require("widgets")

return ui.window { "LanguageWindow",
  ui.node { "Root",
    ui.dialog { "BG", title = "Language", close = "btnClose", w = 680, h = 1000,
      ui.well { "Bg", left = 26, right = 26, top = ui.bandHeight + 26, bottom = 46,
        ui.grid { "Layout", cell = { 292, 90 }, columns = 2, gap = 10, align = "center",
          ui.button { value = "English", color = ui.white, font = 30,
            label = { color = ui.ink, outline = false, wrap = false } },
        },
      },
    },
  },
}

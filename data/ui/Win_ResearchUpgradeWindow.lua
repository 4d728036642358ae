local offers = require("ui.offers")
local tile = require("ui.research")
local ui = require("widgets")

-- A button with a word above its price.
local function priced(args, text, sprite)
  local outline = ui.shade(args.color, 0.42)
  return ui.plate(ui.with({ h = 124, bottom = 0, Button = {},
    HorizontalLayout = { spacing = 8, padding = { 0, 34, 0, 0 } },
    ui.label { "Label", text = text, font = 28, outline = outline, wrap = false, left = 14, right = 14, top = 10,
      loose = true },
    ui.icon { sprite = sprite, size = 50 },
    ui.number { "txtCost", font = 36, outline = outline, fit = 180 },
  }, args))
end

return ui.window { "ResearchUpgradeWindow",
  ui.node { "Root",
    ui.dialog { title = "Research", w = 660, h = 900,
      offers.stage { color = "#2C5AA8", left = 32, right = 32, h = 280 },
      tile { top = ui.bandHeight + 58, scale = 1.18 },
      ui.node { "Content", left = 32, right = 32, top = 426, h = 214,
        ui.card { "bg",
          ui.number { font = 36, color = ui.deepBlue, wrap = false, left = 20, right = 20, top = 12 },
          ui.number { "txtDesc", font = 28, left = 24, right = 24, top = 62, h = 76 },
          ui.bar { "Slider_bg", value = "0%", fill = "Slider", left = 28, right = 28, bottom = 28 },
        },
      },
      ui.node { "Accept", left = 32, right = 32, bottom = 50, h = 196,
        ui.counter { "Time", sprite = "UI/Icon_clock", value = "00:00:00", color = ui.navy, w = 230, top = 4,
          icon = { size = 60 } },
        priced({ "Btn_Research", color = ui.blue, w = 340 }, "Research", "UI/Icon_gold"),
        priced({ "Btn_FinishNow", color = ui.blue, w = 288, left = 0 }, "Finish now", "UI/diamond_11"),
        ui.adButton { "Btn_Reduce", text = "-3 min", w = 288, h = 124, right = 0, bottom = 0,
          adType = "ResearchReduceTime" },
        ui.button { "Btn_finished", text = "Finished", sprite = "check", font = 38, w = 360, h = 112, bottom = 36 },
        ui.well { "Locked", h = 112, bottom = 4,
          ui.icon { sprite = "UI/Icon_lock", size = 68, left = 26 },
          ui.label { text = "Finish the research above it first.", font = 28, left = 108, right = 20, h = 92 },
        },
      },
    },
  },
}

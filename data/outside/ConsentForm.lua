-- The privacy question, shown where the settings say that consent is required.

local ui = require("widgets")

return { "ConsentForm", Rect = {}, Canvas = { order = 1020 },
  ui.image { "Dim", color = ui.smoke, hit = true },
  ui.dialog { "Panel", title = "Your privacy", close = false, w = 640, h = 680,
    ui.icon { sprite = "UI/Icon_lock", size = 140, top = 134 },
    ui.label { text = "May Pebblor keep notes on how you play and which adverts you see?", font = 32,
      w = 460, h = 140, top = 284 },
    ui.label { text = "They never leave this device.", font = 26, color = ui.muted, w = 540, top = 436 },
    ui.button { "Btn_refuse", text = "No, thanks", color = ui.blue, x = -144, bottom = 56 },
    ui.button { "Btn_agree", text = "Agree", x = 144, bottom = 56 },
  },
}

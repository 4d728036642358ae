local ui = require("widgets")

local ROW_HEIGHT = 124

local function rowTop(index) return ui.bandHeight + 32 + index * (ROW_HEIGHT + 16) end

local function row(name, index, icon, text, control)
  return ui.card { name, left = 32, right = 32, top = rowTop(index), h = ROW_HEIGHT,
    ui.icon { sprite = "Settings/" .. icon, size = 80, left = 22, y = 4 },
    ui.label { "Label", text = text, font = 34, align = "left", left = 118, w = control and 200 or 300, h = 90, y = 4 },
    control,
  }
end

local function toggle(name, index)
  return ui.toggle { name, on = name .. "_on", off = name .. "_off", right = 52, top = rowTop(index) + 18 }
end

return ui.window { "SettingWindow",
  ui.node { "Root",
    ui.dialog { title = "Settings", w = 660, h = 596,
      row("SoundRow", 0, "Sound", "Sound", false),
      toggle("sound", 0),
      row("VibrateRow", 1, "Vibrate", "Vibration", false),
      toggle("virate", 1),
      row("Language", 2, "Globe", "Language",
        ui.button { value = "English", color = ui.blue, font = 30, w = 250, h = 88, right = 20, y = 4,
          label = { wrap = false } }),
    },
  },
}

local ui = require("widgets")

local function line(name, top, text)
  return ui.number { name, text = text, font = 40, color = "#00FF00", outline = true, align = "left", wrap = false,
    left = 40, top = top }
end

return { "DeveloperOverlay", Rect = {}, Canvas = { order = 1030 },
  line("Mark", 0, "Dev Test"),
  line("FrameRate", 60, ""),
  line("Age", 120, ""),
}

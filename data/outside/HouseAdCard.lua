-- The full-screen house advert.

local ui = require("widgets")

local function loop(track, keys, ease)
  return { clip = { loop = true, ease = ease or "InOutSine", { [track] = keys } } }
end

local function cloud(x, y, size)
  return ui.image { "Cloud", sprite = "Loading/Cloud", x = x, y = y, w = 240 * size, h = 110 * size,
    Animator = loop("move", { { 0, { 0, 0 } }, { 4, { 40 * size, 0 } }, { 8, { 0, 0 } } }) }
end

-- One link of the production chain. The three hop in turn.
local function step(index, sprite, text, color)
  local start = index * 0.3
  local hop = { { 0, { 0, 0 } }, { start + 0.01, { 0, 0 } }, { start + 0.25, { 0, 22 } }, { start + 0.5, { 0, 0 } },
    { 1.6, { 0, 0 } } }
  return ui.card { "Step", x = (index - 1) * 216, y = -296, w = 196, h = 206, color = ui.cream,
    Animator = loop("move", hop),
    ui.icon { sprite = sprite, size = 132, top = 14 },
    ui.badge { text = text, color = color, font = 32, w = 156, h = 54, bottom = -14 },
  }
end

return { "HouseAdCard", Rect = {}, Canvas = { order = 1010 },
  ui.image { "Sky", sprite = "Loading/Sky", hit = true },
  ui.image { "Rays", sprite = "Loading/Rays", y = 60, size = 1300,
    Animator = loop("turn", { { 0, { 0, 0, 0 } }, { 30, { 0, 0, -180 } } }, "Linear") },
  cloud(-290, 120, 0.8),
  cloud(280, 170, 0.6),
  cloud(-170, 510, 0.9),
  ui.image { "Hills", sprite = "Outside/Hills", y = -500, w = 1040, h = 900 },
  ui.node { "Picture", w = 700, h = 820, y = 10, Button = { sink = 0.98 },
    ui.image { "Logo", sprite = "Loading/Logo", y = 290, w = 580, h = 240,
      Animator = loop("grow", { { 0, 1 }, { 0.9, 1.04 }, { 1.8, 1 } }) },
    ui.image { "Street", sprite = "Outside/Street", y = 0, w = 640, h = 330 },
    step(0, "UI/Icon_excavator", "Dig", ui.orange),
    step(1, "UI/Icon_machine", "Press", ui.blue),
    step(2, "UI/Icon_forklift", "Build", ui.red),
  },

  ui.badge { "Mark", text = "Ad", color = ui.navy, w = 132, left = 24, top = 44 },
  ui.pill { "RewardNote", w = 600, h = 72, y = -474,
    ui.icon { sprite = "UI/Icon_gold", size = 84, left = -10 },
    ui.label { text = "Watch to the end for your reward", color = ui.white, wrap = false, left = 84, right = 24 },
  },
  ui.pill { "Countdown", size = 84, right = 124, top = 22, color = ui.navy,
    ui.image { "Ring", sprite = "ring", inset = 4, color = ui.yellow, Image = { fill = "radial" } },
    ui.number { "Seconds", text = "5", font = 36, color = ui.white, wrap = false },
  },
  ui.close { "Btn_close", right = 24, top = 24 },
}

local anim = require("anim")
local managers = require("ui.managers")
local ui = require("widgets")

local CHEST_Y = -230
local SPARK_COUNT = 14
-- Seconds after a tap: the chest crouches, then its lid flies open.
local LID_TIME = 0.12

local function sparkName(i) return "Spark" .. i end

local function sparks()
  local nodes = {}
  for i = 1, SPARK_COUNT do
    nodes[i] = ui.icon { sparkName(i), sprite = "UI/sparkle", size = 44 + i * 17 % 40, y = 20, active = false,
      color = i % 3 == 0 and ui.white or "#FFE259" }
  end
  return nodes
end

local function burst()
  local clip = { length = 0.9,
    { grow = { { 0, 1 }, { LID_TIME, { 1.18, 0.78, 1 }, "OutQuad" }, { 0.24, { 0.92, 1.16, 1 }, "OutQuad" },
      { 0.55, 1, "OutBack" } },
      alpha = { { 0, 1 }, { LID_TIME, 1 }, { LID_TIME + 0.01, 0 } } },
    { "Open", active = { { 0, false }, { LID_TIME, true } } },
    { "Flash", active = { { 0, false }, { LID_TIME, true } }, grow = { { LID_TIME, 0.3 }, { 0.6, 2.4, "OutQuad" } },
      alpha = { { LID_TIME, 1 }, { 0.6, 0, "OutQuad" } } },
  }
  for i = 1, SPARK_COUNT do
    local angle, reach = math.rad(-15 + 210 * (i - 1) / (SPARK_COUNT - 1)), 280 + i * 53 % 170
    table.insert(clip, { sparkName(i), active = { { 0, false }, { LID_TIME, true } },
      move = { { LID_TIME, 0 }, { 0.9, { reach * math.cos(angle), reach * math.sin(angle), 0 }, "OutQuad" } },
      turn = { { LID_TIME, 0 }, { 0.9, { 0, 0, 140 } } },
      grow = { { 0.5, 1 }, { 0.9, 0, "InQuad" } } })
  end
  return clip
end

local function standingOpen(height)
  local clip = anim.bob(height, 2)
  clip[1].alpha = { { 0, 0 } }
  table.insert(clip, { "Open", active = { { 0, true } } })
  return clip
end

local function chest()
  return ui.node { "imgIcon", size = 380, y = CHEST_Y,
    ui.image { "Shade", sprite = "glow", color = "#060C28", w = 520, h = 120, y = -160 },
    ui.icon { sprite = "UI/chest_free", size = 380, pivot = { 0.5, 0.1 }, y = -152,
      Animator = {
        clips = { Idle = anim.shake(6, 0.6, 0.8), Burst = burst(), Open = standingOpen(8), Empty = standingOpen(0) },
        transitions = { { "*", "Burst", trigger = "Click" }, { "*", "Empty", trigger = "Stop" }, { "Burst", "Open" } },
      },
      ui.icon { "Open", sprite = "UI/chest_free_open", size = 380, active = false },
      ui.image { "Flash", sprite = "glow", color = "#FFF6C8", size = 420, y = 20, active = false },
      sparks(),
    },
    ui.badge { "tip", value = "3", font = 42, size = 76, right = -30, y = 30 },
  }
end

local function star() return ui.icon { sprite = "UI/Icon_star", size = 38 } end

-- It grows out of the chest.
local function revealCard()
  return ui.node { "Info", size = 0, y = CHEST_Y + 40,
    ui.node { "item", w = 380, h = 500, y = 440,
      ui.sunburst { size = 760, color = "#C9F1FF" },
      ui.card { "bg", Image = { cornerScale = 1.4 } },
      ui.outlined { "txtName", font = 46, wrap = false, left = 20, right = 20, top = 10 },
      managers.portrait { "iconBG", size = 270, top = 78 },
      ui.row { "Reward", bottom = 82, h = 64, gap = 8,
        ui.icon { "imgIcon", sprite = "UI/cardIcon", size = 60 },
        ui.number { "txtCount", text = "x1", font = 48, outline = true, fit = 260 },
      },
      -- Seen on a card of gold, which has no level bar to cover them.
      ui.row { "Stars", bottom = 35, h = 38, gap = 10, star(), star(), star() },
      ui.bar { left = 110, right = 28, bottom = 32, h = 44, font = 28, value = "0/4", label = "txtExp",
        fill = { left = 16, right = 4, top = 4, bottom = 4 } },
      ui.badge { "Lv", value = "", color = ui.orange, font = 28, left = 26, w = 112, h = 48, bottom = 32,
        label = "txtLv" },
    },
  }
end

local function summary()
  return ui.grid { "panel", w = 720, h = 480, y = 240, cell = { 168, 222 }, gap = { 10, 14 }, align = "center",
    ui.node { "item", w = 168, h = 222, Animator = { clip = anim.pop(1.15, 0.35) },
      ui.card { "bg",
        ui.row { "Reward", bottom = 18, h = 46, gap = 4,
          ui.icon { "imgIcon", sprite = "UI/cardIcon", size = 40 },
          ui.number { text = "1", font = 32, outline = true, fit = 104 },
        },
      },
      managers.portrait { "iconBG", size = 140, top = 14 },
    },
  }
end

return ui.window { "ChestWindow", style = "page",
  ui.image { "btnClose", color = "#1B2A6B", Button = { sink = 1 } },
  ui.image { "Halo", sprite = "glow", color = "#4E7BFF", size = 1500, y = -120 },
  ui.sunburst { size = 900, y = CHEST_Y, color = "#7FA6FF" },
  chest(),
  revealCard(),
  summary(),
  ui.outlined { "Hint", text = "Tap to continue", font = 34, w = 640, y = CHEST_Y - 240,
    Animator = { clip = anim.pulse(1.06, 1.2) } },
}

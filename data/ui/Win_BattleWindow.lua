local anim = require("anim")
local panels = require("ui.hud_panels")
local ui = require("widgets")
local wallet = require("ui.wallet")

local MARGIN = 22
local BOTTOM = 28
local BAR_HEIGHT = 100 -- of the buttons along the bottom edge

local research = {
  clips = { Idle = {}, Running = anim.shake(8, 1.2, 0.8, "Icon"), Done = anim.pulse(1.15, 0.7, "Icon") },
  transitions = {
    { "Idle", "Running", when = "InResearch" },
    { "Running", "Done", when = "ResearchComplete" },
    { "Done", "Running", unless = "ResearchComplete" },
  },
}

local function top()
  return ui.node { "Top", top = 0, h = 0,
    wallet { left = MARGIN + 14, top = 30 },
    ui.column { "TopLayout", left = MARGIN, top = 104, w = 560, h = 400, gap = 10, align = "topLeft",
      ui.node { "Income", w = 280, h = 44,
        ui.pill { "Image", inset = 0, ui.label { color = ui.white, font = 26, wrap = false, left = 16, right = 16 } },
      },
      panels.adUp(),
    },
    ui.iconButton { "Btn_settings", sprite = "UI/Icon_gear", right = MARGIN, top = 18, w = 92, h = 84 },
    ui.iconButton { "Btn_map", sprite = "UI/Icon_map", text = "Worlds", right = MARGIN, top = 114 },
    ui.iconButton { "Btn_study", sprite = "UI/Icon_research", text = "Research", right = MARGIN, top = 236,
      Animator = research,
      ui.icon { "Icon_finish", sprite = "UI/Icon_Check", size = 48, left = -16, top = -14 },
      ui.pill { "Time", w = 128, h = 36, bottom = -54,
        ui.number { font = 24, color = ui.white, wrap = false, inset = 2 },
      },
    },
  }
end

local function bigButton(args) return ui.iconButton(ui.with(args, { w = BAR_HEIGHT, h = BAR_HEIGHT })) end

local function doubleIncome()
  return ui.plate { "btnDoubleRV", color = ui.orange, right = MARGIN, bottom = BOTTOM, w = 168, h = BAR_HEIGHT,
    Button = { reach = 8 },
    ui.icon { "manager", sprite = "Hud/Expert", size = 84, left = 12, top = -80 },
    ui.icon { sprite = "Hud/Coins", size = 68, left = 14, y = 7, Animator = { clip = anim.shake(7, 0.7, 4) } },
    ui.number { "Factor", text = "x2", font = 50, outline = ui.shade(ui.orange, 0.42), left = 82, right = 10, y = 9 },
    ui.outlined { "Caption", text = "Income", font = 24, wrap = false, bottom = -17 },
    ui.icon { "Ad", sprite = "play", w = 44, h = 36, left = -14, top = -10 },
    ui.bar { "TimeSlider", left = 6, right = 6, bottom = -18, h = 36, fill = "slider", value = "00:00" },
  }
end

local function rightButtons()
  return ui.column { "BtnsRight", right = MARGIN, bottom = BOTTOM + BAR_HEIGHT + 30, w = 92, h = 260, gap = 26,
    align = "bottom",
    ui.iconButton { "BtnChest", color = ui.green, sprite = "UI/chest_manager", text = "Free",
      icon = { Animator = { clip = anim.shake(10, 0.6, 1.2) } } },
    ui.node { "BtnManagers", w = 92, h = 96, Button = { reach = 8 },
      ui.iconButton { "bg", color = ui.purple, sprite = "UI/Icon_managers", text = "Managers", Button = false, ui.dot {} },
    },
    ui.finger { "Tutorial", rot = { 0, 0, -90 } },
  }
end

local function bottom()
  return ui.node { "Bottom", bottom = 0, h = 0, BannerLift = {},
    ui.row { "Btns", left = MARGIN, bottom = BOTTOM, w = 280, h = BAR_HEIGHT, gap = 28, align = "left",
      ui.node { "BtnAchievement", size = BAR_HEIGHT,
        bigButton { "Achievement", sprite = "UI/Icon_missions", text = "Missions", ui.dot {} },
        panels.missionTip { left = 0, bottom = BAR_HEIGHT + 20, tail = { left = 22 } },
        ui.finger { x = 190, y = 110 },
      },
      ui.node { "BtnShop", size = BAR_HEIGHT, bigButton { "Shop", sprite = "UI/Icon_shop", text = "Shop" } },
    },
    doubleIncome(),
    rightButtons(),
  }
end

return ui.window { "BattleWindow", style = "overlay", ui.node { "Root", top(), bottom(), panels.flyReward() } }

local anim = require("anim")
local panels = require("ui.hud_panels")
local ui = require("widgets")
local wallet = require("ui.wallet")

local MARGIN = 20
local BOTTOM = 30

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
    ui.iconButton { "Btn_settings", sprite = "UI/Icon_gear", right = MARGIN, top = 18, w = 84, h = 88 },
    ui.iconButton { "Btn_map", sprite = "UI/Icon_map", text = "Worlds", right = MARGIN, top = 124 },
    ui.iconButton { "Btn_study", sprite = "UI/Icon_research", text = "Research", right = MARGIN, top = 258,
      Animator = research,
      ui.icon { "Icon_finish", sprite = "UI/Icon_Check", size = 48, left = -16, top = -14 },
      ui.pill { "Time", w = 128, h = 36, bottom = -50, ui.number { font = 24, color = ui.white, wrap = false, inset = 2 } },
    },
  }
end

local function bigButton(spec) return ui.iconButton(ui.with(spec, { w = 124, h = 124, label = { font = 26 } })) end

local function doubleIncome()
  return ui.plate { "btnDoubleRV", color = ui.orange, right = MARGIN, bottom = BOTTOM, w = 216, h = 124, Button = {},
    ui.icon { "manager", sprite = "Hud/Expert", size = 104, right = 0, top = -98 },
    ui.icon { sprite = "Hud/Coins", size = 96, left = 12, y = 9, Animator = { clip = anim.shake(7, 0.7, 4) } },
    ui.number { "Factor", text = "x2", font = 62, outline = ui.shade(ui.orange, 0.42), left = 104, right = 10, y = 12 },
    ui.outlined { "Caption", text = "Income", font = 26, wrap = false, bottom = -12 },
    ui.icon { "Ad", sprite = "UI/Icon_ad", size = 52, left = -16, top = -18, rot = { 0, 0, 10 } },
    ui.bar { "TimeSlider", left = 6, right = 6, bottom = -16, fill = "slider", value = "00:00" },
  }
end

local function rightButtons()
  return ui.column { "BtnsRight", right = MARGIN, bottom = BOTTOM + 152, w = 104, h = 260, gap = 28, align = "bottom",
    ui.iconButton { "BtnChest", color = ui.green, sprite = "UI/chest_manager", text = "Free",
      icon = { Animator = { clip = anim.shake(10, 0.6, 1.2) } } },
    ui.node { "BtnManagers", w = 104, h = 108, Button = { reach = 6 },
      ui.iconButton { "bg", color = ui.purple, sprite = "UI/Icon_managers", text = "Managers", Button = false, ui.dot {} },
    },
    ui.finger { "Tutorial", rot = { 0, 0, -90 } },
  }
end

local function bottom()
  return ui.node { "Bottom", bottom = 0, h = 0, BannerLift = {},
    ui.row { "Btns", left = MARGIN, bottom = BOTTOM, w = 280, h = 124, gap = 22, align = "left",
      ui.node { "BtnAchievement", size = 124,
        bigButton { "Achievement", sprite = "UI/Icon_missions", text = "Missions", ui.dot {} },
        panels.missionTip { left = 0, bottom = 148, tail = { left = 40 } },
        ui.finger { x = 210, y = 130 },
      },
      ui.node { "BtnShop", size = 124, bigButton { "Shop", sprite = "UI/Icon_shop", text = "Shop" } },
    },
    doubleIncome(),
    rightButtons(),
  }
end

return ui.window { "BattleWindow", style = "overlay", ui.node { "Root", top(), bottom(), panels.flyReward() } }

local anim = require("anim")
local ui = require("widgets")

local popIn = { { grow = { { 0, 0.6 }, { 0.3, 1, "OutBack" } } } }

-- The forewoman and what she says. A page takes the tap that closes it, unless that tap is for the scene.
local function page(name, icon, text, tapsScene)
  return ui.image { name, active = false, color = "#00000000", hit = not tapsScene,
    ui.node { "Talk", w = 700, h = 250, bottom = 124, Animator = { clip = popIn },
      ui.icon { "Guide", sprite = "Hud/Forewoman", w = 230, h = 250, left = 6, top = -226,
        Animator = { clip = anim.bob(-6, 2) } },
      ui.panel { inset = 0,
        ui.well { left = 28, y = 10, size = 156, ui.icon { sprite = icon, size = 128 } },
        ui.label { text = text, font = 34, align = "left", left = 208, right = 28, top = 20, bottom = 42 },
      },
      not tapsScene and ui.badge { "Next", text = "Tap to continue", color = ui.green, font = 28, w = 360, h = 52,
        label = { left = 18, right = 50 }, right = 76, bottom = -16, ui.finger { x = 168, y = -8, scale = 0.8 } },
    },
  }
end

return ui.window { "GuideWindow", style = "overlay",
  ui.node { "Root",
    ui.bar { "SpeedSlider", w = 300, h = 32, bottom = 270, color = ui.yellow, fill = "slider", amount = 0 },
    ui.button { "Btn_AddSpeed", text = "Hold to speed up", sprite = "UI/Icon_bolt", font = 38, w = 480, h = 128,
      bottom = 130, Button = false, PointerTrigger = {}, ui.finger { x = 170, y = -30 } },
    ui.node { "Hints",
      page("Welcome", "UI/Icon_ship", "Welcome to your brick works, boss! First we need sand. Here comes the ship!"),
      page("SandUpgraded", "UI/Icon_up", "Well done! Upgrades make your crew work faster."),
      page("BucketFull", "UI/Icon_excavator", "The digger is full. That sand has to get to the brick machine."),
      page("TruckComes", "UI/Icon_truck", "That's a job for the truck. Let's load it up!"),
      page("Crane", "UI/Icon_machine", "The crane tips the sand into the machine. Watch what comes out!"),
      page("FirstBrick", "UI/Icon_brick", "Your very first brick! We'll need room for many more."),
      page("TapMachine", "UI/Icon_machine", "Tap the machine to upgrade it. This one is on me!", true),
      page("TapOffice", "Hud/Office", "Every brick earns gold. Let's get a better price at the office."),
      page("Farewell", "UI/Icon_missions", "You're ready, boss! Follow the missions and watch your town grow."),
    },
    ui.finger { ui.badge { text = "Tap here", color = ui.orange, font = 30, w = 200, h = 52, x = 30, y = -184 } },
  },
}

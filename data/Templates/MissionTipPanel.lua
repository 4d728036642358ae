local panels = require("ui.hud_panels")
local ui = require("widgets")

return ui.node { "MissionTipPanel", size = 0, panels.missionTip { right = 0, bottom = 0, tail = false } }

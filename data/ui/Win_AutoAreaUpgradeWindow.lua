return require("ui.upgrade_sheet") { class = "AutoAreaUpgradeWindow", title = "Drilling Rig", icon = "Hud/Rig", rows = 2 }

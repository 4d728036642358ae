return require("upgrade_sheet") { class = "AutoAreaUpgradeWindow", title = "Drilling Rig", icon = "Hud/Rig", rows = 2 }

return require("ui.upgrade_sheet") { class = "SandUpgradeWindow", title = "Sand Pit", icon = "UI/Icon_sand", rows = 4 }

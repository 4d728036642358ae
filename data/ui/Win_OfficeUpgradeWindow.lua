return require("ui.upgrade_sheet") { class = "OfficeUpgradeWindow", title = "Office", icon = "Hud/Office", rows = 3 }

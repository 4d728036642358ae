return require("ui.upgrade_sheet") { class = "MachineUpgradeWindow", title = "Brick Machine", icon = "UI/Icon_machine", rows = 5 }

return require("ui.upgrade_sheet") { class = "MiningUpgradeWindow", title = "Gem Factory", icon = "Hud/Gems", rows = 4,
  tiers = false }

return require("town.houses").pieces(12)

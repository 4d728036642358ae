return require("town.houses").pieces(8)

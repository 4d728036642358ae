return require("town.houses").pieces(6)

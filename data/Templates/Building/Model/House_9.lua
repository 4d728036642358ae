return require("town.houses").pieces(9)

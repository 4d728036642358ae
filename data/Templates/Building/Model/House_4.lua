return require("town.houses").pieces(4)

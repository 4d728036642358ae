return require("town.houses").pieces(7)

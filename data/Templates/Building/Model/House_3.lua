return require("town.houses").pieces(3)

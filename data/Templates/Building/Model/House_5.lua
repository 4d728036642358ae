return require("town.houses").pieces(5)

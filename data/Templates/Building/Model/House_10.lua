return require("town.houses").pieces(10)

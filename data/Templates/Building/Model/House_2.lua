return require("town.houses").pieces(2)

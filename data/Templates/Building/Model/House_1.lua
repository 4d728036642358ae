return require("town.houses").pieces(1)

return require("town.houses").pieces(11)

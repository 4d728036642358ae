return require("town.houses").finished(9)

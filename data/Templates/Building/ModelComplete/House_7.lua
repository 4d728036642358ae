return require("town.houses").finished(7)

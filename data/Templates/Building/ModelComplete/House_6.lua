return require("town.houses").finished(6)

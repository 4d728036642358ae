return require("town.houses").finished(5)

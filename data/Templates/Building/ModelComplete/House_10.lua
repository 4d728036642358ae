return require("town.houses").finished(10)

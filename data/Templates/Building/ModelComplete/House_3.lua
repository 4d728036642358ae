return require("town.houses").finished(3)

return require("town.houses").finished(2)

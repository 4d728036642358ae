return require("town.houses").finished(4)

return require("town.houses").finished(1)

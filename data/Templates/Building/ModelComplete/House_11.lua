return require("town.houses").finished(11)

return require("town.houses").finished(8)

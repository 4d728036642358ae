return require("town.houses").finished(12)

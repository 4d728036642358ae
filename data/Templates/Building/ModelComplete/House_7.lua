return require("houses").finished(7)

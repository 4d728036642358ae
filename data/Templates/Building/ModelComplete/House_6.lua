return require("houses").finished(6)

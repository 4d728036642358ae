return require("houses").finished(9)

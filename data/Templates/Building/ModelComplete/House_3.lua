return require("houses").finished(3)

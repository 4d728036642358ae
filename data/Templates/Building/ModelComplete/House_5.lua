return require("houses").finished(5)

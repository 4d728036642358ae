return require("houses").finished(2)

return require("houses").finished(10)

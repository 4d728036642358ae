return require("houses").finished(1)

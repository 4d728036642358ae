return require("houses").finished(4)

return require("houses").finished(11)

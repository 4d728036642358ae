return require("houses").finished(8)

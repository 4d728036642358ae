return require("houses").finished(12)

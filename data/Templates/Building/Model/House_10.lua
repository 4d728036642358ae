return require("houses").pieces(10)

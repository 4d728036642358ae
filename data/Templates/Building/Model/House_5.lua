return require("houses").pieces(5)

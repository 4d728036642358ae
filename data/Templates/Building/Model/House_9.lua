return require("houses").pieces(9)

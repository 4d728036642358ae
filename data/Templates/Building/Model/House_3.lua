return require("houses").pieces(3)

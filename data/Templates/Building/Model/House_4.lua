return require("houses").pieces(4)

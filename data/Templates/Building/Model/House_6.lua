return require("houses").pieces(6)

return require("houses").pieces(7)

return require("houses").pieces(2)

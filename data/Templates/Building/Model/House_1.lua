return require("houses").pieces(1)

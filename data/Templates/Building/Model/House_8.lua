return require("houses").pieces(8)

return require("houses").pieces(11)

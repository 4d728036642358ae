return require("houses").pieces(12)

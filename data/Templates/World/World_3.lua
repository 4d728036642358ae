return require("world")(3)

return require("world")(1)

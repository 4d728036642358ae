return require("world")(2)

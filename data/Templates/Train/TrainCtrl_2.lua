return require("world.railway")(2)

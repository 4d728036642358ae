return require("world.railway")(1)

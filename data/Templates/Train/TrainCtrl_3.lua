return require("world.railway")(3)

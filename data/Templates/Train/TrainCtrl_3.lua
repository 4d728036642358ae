return require("railway")(3)

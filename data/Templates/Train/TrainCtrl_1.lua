return require("railway")(1)

return require("railway")(2)

return require("auto_area")(2)

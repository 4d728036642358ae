return require("auto_area")(1)

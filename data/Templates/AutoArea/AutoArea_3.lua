return require("auto_area")(3)

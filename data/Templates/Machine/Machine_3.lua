return require("machine.area")(3)

return require("machine.area")(1)

return require("machine.area")(2)

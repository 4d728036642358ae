return require("machine.auto_area")(1)

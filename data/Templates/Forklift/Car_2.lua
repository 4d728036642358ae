return require("machine.forklift")(2)

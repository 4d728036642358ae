return require("machine.forklift")(1)

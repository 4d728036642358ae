return require("machine.forklift")(3)

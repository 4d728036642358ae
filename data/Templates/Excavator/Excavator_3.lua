return require("transport.excavator")(3)

return require("transport.excavator")(1)

return require("transport.pit")(1)

return require("transport.pit")(3)

return require("transport.yard")(3)

return require("transport.yard")(1)

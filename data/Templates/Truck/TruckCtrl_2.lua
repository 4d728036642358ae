return require("transport.yard")(2)

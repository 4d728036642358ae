return require("transport.truck").model(3, true)

return require("transport.truck").model(3)

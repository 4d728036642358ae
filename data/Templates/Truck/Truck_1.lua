return require("transport.truck").model(1)

return require("transport.boats").lanes()

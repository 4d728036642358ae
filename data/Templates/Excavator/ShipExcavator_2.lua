return require("transport.boats").dredger()

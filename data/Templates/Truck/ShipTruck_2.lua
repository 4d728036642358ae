return require("transport.boats").sandShip()

return require("transport.boats").lump()

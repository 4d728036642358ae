return require("bricks").load(4)

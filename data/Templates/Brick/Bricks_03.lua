return require("bricks").load(3)

return require("bricks").load(5)

return require("bricks").load(1)

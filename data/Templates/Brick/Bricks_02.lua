return require("bricks").load(2)

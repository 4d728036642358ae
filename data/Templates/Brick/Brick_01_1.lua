return require("bricks").template(1, 1)

return require("bricks").template(4, 1)

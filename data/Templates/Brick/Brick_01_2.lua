return require("bricks").template(1, 2)

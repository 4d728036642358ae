return require("bricks").template(3, 1)

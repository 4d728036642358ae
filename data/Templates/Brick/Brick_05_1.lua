return require("bricks").template(5, 1)

return require("bricks").template(2, 2)

return require("common.bricks").template(1, 2)

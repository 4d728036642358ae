return require("common.bricks").template(1, 1)

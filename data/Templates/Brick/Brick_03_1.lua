return require("common.bricks").template(3, 1)

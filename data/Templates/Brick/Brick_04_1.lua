return require("common.bricks").template(4, 1)

return require("common.bricks").template(3, 2)

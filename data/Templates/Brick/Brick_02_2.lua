return require("common.bricks").template(2, 2)

return require("common.bricks").template(5, 2)

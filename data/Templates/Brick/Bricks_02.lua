return require("common.bricks").load(2)

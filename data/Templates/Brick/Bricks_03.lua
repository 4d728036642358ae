return require("common.bricks").load(3)

return require("common.bricks").load(5)

return require("common.bricks").load(4)

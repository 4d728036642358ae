return require("common.bricks").load(1)

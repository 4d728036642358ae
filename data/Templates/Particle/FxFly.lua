-- One of the icons that fly from a reward to the wallet.

local ui = require("widgets")

return ui.node { "FxFly", size = 64, ui.icon { "imgIcon", sprite = "UI/Icon_gold", size = 64 } }

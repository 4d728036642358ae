-- The one scene of a run. Everything else is made from templates while the game plays.

local saveNotice = require("ui.save_notice")

local function layer(name, order, ...)
  return { name, Rect = {}, Canvas = { order = order }, CanvasAdapt = {}, ... }
end

return { "Main",
  { "Main Camera", pos = { -4.25, 10, -10.9 }, rot = { 45, 35, 0 }, Camera = { size = 4 }, CameraCtrl = {} },
  { "UIRoot", UIRootTwoD = {},
    layer("NormalPanel", 0),
    layer("ModalPanel", 10),
    layer("TipsPanel", 20),
    layer("SystemPanel", 30, saveNotice()),
  },
  { "Launch", Launch = {} },
}

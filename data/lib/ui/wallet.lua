-- The wallet bar that a TopPanel fills, placed like any widget:
--
--   wallet { top = 24, left = 32 }

local ui = require("widgets")

local TROUGH = ui.navy .. "F0"

return function(args)
  local node = ui.with(args, { "TopPanel", w = 440, h = 56 })
  table.insert(node, {
    ui.counter { "Money", sprite = "UI/Icon_gold", left = 0, w = 224, h = 56, font = 34, color = TROUGH },
    ui.counter { "Diamond", sprite = "UI/diamond_11", right = 0, w = 184, h = 56, font = 34, color = TROUGH },
  })
  return ui.node(node)
end

-- A research's tile, as the tree and the research's own window show it. Placed like any widget.

local ui = require("widgets")

return function(args)
  local node = ui.with(args, { "Up01", w = 196, h = 216 })
  table.insert(node, 2, {
    ui.box { "bg", color = ui.yellow, radius = 28, bottom = 8, Shadow = { color = "#FFA400", offset = { 0, -8 } },
      ui.box { "Inlay", color = "#FFFFFFD8", radius = 21, inset = 8 },
    },
    ui.icon { sprite = "UI/World_1/Study/research_dig", size = 104, y = -6, Button = { reach = 48 },
      ui.node { "Top", w = 170, h = 52, top = -53, ui.number { font = 24, inset = 0 } },
      ui.pill { "Buttom", color = ui.navy, w = 112, h = 34, bottom = -29,
        ui.number { font = 24, color = ui.white, wrap = false, left = 8, right = 8, y = 1 },
      },
    },
  })
  return ui.node(node)
end

local ui = require("widgets")

return ui.node { "ResearchLink", size = 0,
  ui.image { "out", size = 10 },
  ui.image { "line", size = 10 },
  ui.image { "in", size = 10 },
}

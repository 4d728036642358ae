return { pattern = "water", accent = "#FFFFFF", tile = 1, scroll = 0.08 }

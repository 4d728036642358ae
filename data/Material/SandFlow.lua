return { pattern = "stripes", accent = "#C99A5B", tile = 0.22, stripes = 1, scroll = 1.5 }

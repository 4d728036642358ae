return { pattern = "stripes", accent = "#3D4659", tile = 0.3, stripes = 1, scroll = 1.2 }

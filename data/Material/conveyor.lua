return { color = "#3D4659", pattern = "stripes", accent = "#6B7488", tile = 0.35, stripes = 3 }

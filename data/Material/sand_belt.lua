return { color = "#3D4659", pattern = "chevrons", accent = "#6B7488", tile = 0.24 }

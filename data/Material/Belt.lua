return { color = "#3A4256", accent = "#556079", pattern = "stripes", tile = 0.2, stripes = 2 }
